# The tests of the web build (included from tests/CMakeLists.txt):
#   the unit tests built for wasm and run under node, on the host's own files (-sNODERAWFS);
#   a seeded headless run of the wasm game under node, line for line like the desktop build's;
#   the page in headless Chromium, played by touch (web/test/browser-test.mjs).

target_link_options(gamenight_tests PRIVATE ${GAMENIGHT_WEB_LINK_OPTIONS} -sNODERAWFS=1 -sENVIRONMENT=node)
# The crash-point library preloads into a native process; its tests are among the skipped below.
target_compile_definitions(gamenight_tests PRIVATE GAMENIGHT_CRASHPOINT_LIB="")

# What cannot run in wasm under node, by reason. Each reason is a CTest test of its own that is
# reported as skipped, so that the run says what it left out and why.
set(web_skips
  "runs the gamenight executable as a process, which wasm under node cannot start"
  "*RunTest.*:*BinaryTest.*:CommandLineTest.*:*/BadOptionTest.*"
  "needs a window and an OpenGL context, which node has not"
  "*ScreenshotTest.*:*WindowTest.*:GlRendererTest.*:PaintRenderTest.*:PlayerViewTest.*:CameraTransitionRenderTest.*"
  "needs a second thread, which the web build has not (the foreign-thread fault calls back on the main thread)"
  "AdMediationSdkTest.TheFaultsActOnTheEventThatEndsAShow"
  "reads the store's file through a second connection while the store holds it, which the web build's store refuses (its log's index lives in its own memory: one game per folder)"
  "PreferenceStoreTest.KeysAndValuesAreStoredVerbatim:PreferenceStoreTest.AFramesWritesReachTheFileTogetherAfterItsEnd:PreferenceStoreTest.FileWrittenByTheStorePassesTheIntegrityCheck:PreferenceStoreTest.DamagedFileIsMovedAsideLoggedAndReplaced:PreferenceStoreTest.ABatchCommitsItsWritesTogetherOrNotAtAll:PreferenceStoreTest.DamagedNamesCountUpAndAStaleLogIsNotReplayed"
  "needs file locks between holders, which emscripten's file systems do not keep (the page holds a browser lock per player's folder instead)"
  "DataDirLockTest.*")
set(filter "")
list(LENGTH web_skips n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET web_skips ${i} why)
  list(GET web_skips ${j} patterns)
  if(NOT patterns)
    continue()
  endif()
  string(APPEND filter ":${patterns}")
  add_test(NAME "web skips ${patterns}: ${why}" COMMAND ${CMAKE_COMMAND} -E false)
  set_tests_properties("web skips ${patterns}: ${why}" PROPERTIES SKIP_RETURN_CODE 1)
endforeach()
string(SUBSTRING "${filter}" 1 -1 filter)
gtest_discover_tests(gamenight_tests DISCOVERY_TIMEOUT 120 TEST_FILTER "-${filter}"
                     PROPERTIES TIMEOUT 300)

# The wasm game under node plays the desktop build's seeded run (CI builds the desktop first).
set(GAMENIGHT_NATIVE_BINARY "${CMAKE_SOURCE_DIR}/build/release/app/gamenight" CACHE FILEPATH
    "The desktop build's gamenight, which the wasm run is compared with")
add_test(NAME WebReplaysTheDesktopRun
         COMMAND ${CMAKE_SOURCE_DIR}/web/test/replay-test ${GAMENIGHT_NATIVE_BINARY} $<TARGET_FILE:gamenight>)
set_tests_properties(WebReplaysTheDesktopRun PROPERTIES TIMEOUT 600)

# The page in headless Chromium, played by touch; alone, so that its frame times are the page's own.
add_test(NAME WebPageInChromium
         COMMAND node ${CMAKE_SOURCE_DIR}/web/test/browser-test.js $<TARGET_FILE_DIR:gamenight>
                 ${CMAKE_BINARY_DIR}/web-test)
set_tests_properties(WebPageInChromium PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/web-test)
