# The libraries of the web build (WebAssembly + WebGL 2), under the target names the desktop build
# finds through pkg-config and find_package, so that the rest of the build is the same.
#   the wasm libraries scripts/web-deps builds: SDL2, Bullet, SQLite, Dear ImGui (GLES 3.0 backend)
#   the installed Debian headers of the header-only ones: glm, nlohmann-json, CLI11, stb, spdlog, fmt
#   GoogleTest from the sources Debian installs under /usr/src/googletest
# The desktop's GL loader is replaced by the browser's GLES 3.0 (cmake/web/include/epoxy/gl.h).

set(GAMENIGHT_WEB_CACHE "$ENV{XDG_CACHE_HOME}")
if(NOT GAMENIGHT_WEB_CACHE)
  set(GAMENIGHT_WEB_CACHE "$ENV{HOME}/.cache")
endif()
set(GAMENIGHT_WEB_SYSROOT "${GAMENIGHT_WEB_CACHE}/gamenight/web/sysroot" CACHE PATH
    "The wasm libraries scripts/web-deps builds")
foreach(lib SDL2 bullet sqlite3 imgui)
  if(NOT EXISTS "${GAMENIGHT_WEB_SYSROOT}/lib/lib${lib}.a")
    message(FATAL_ERROR "${GAMENIGHT_WEB_SYSROOT}/lib/lib${lib}.a is missing: run scripts/web-deps first")
  endif()
endforeach()

# Only the header-only libraries of the system's include folder are seen: its C library headers
# are the host's, not emscripten's.
set(web_headers ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(dir nlohmann glm CLI spdlog fmt gtest gmock)
  file(CREATE_LINK /usr/include/${dir} ${web_headers}/${dir} SYMBOLIC)
endforeach()
foreach(header stb_image_write.h stb_image.h)
  file(CREATE_LINK /usr/include/stb/${header} ${web_headers}/${header} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${web_headers})

# C++20 coroutines come from this libc++'s experimental header; routines rely on symmetric transfer,
# which needs tail calls. The game reports errors by exceptions.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/include)

# The layers are static libraries linked whole (cmake/Layers.cmake); wasm-ld links them so too.
foreach(lang C CXX)
  set(CMAKE_${lang}_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
  set(CMAKE_${lang}_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
endforeach()

function(gamenight_web_library name)
  cmake_parse_arguments(L "" "" "INCLUDE;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDE}"
                        INTERFACE_LINK_LIBRARIES "${L_LIBS}" INTERFACE_COMPILE_DEFINITIONS "${L_DEFINES}")
endfunction()

set(S ${GAMENIGHT_WEB_SYSROOT})
gamenight_web_library(PkgConfig::BULLET INCLUDE ${S}/include/bullet LIBS ${S}/lib/libbullet.a)
gamenight_web_library(SDL2::SDL2 INCLUDE ${S}/include/SDL2 LIBS ${S}/lib/libSDL2.a)
gamenight_web_library(SQLite::SQLite3 INCLUDE ${S}/include LIBS ${S}/lib/libsqlite3.a)
gamenight_web_library(PkgConfig::IMGUI INCLUDE ${S}/include/imgui LIBS ${S}/lib/libimgui.a
                      DEFINES IMGUI_IMPL_OPENGL_ES3)
gamenight_web_library(PkgConfig::EPOXY)
gamenight_web_library(nlohmann_json::nlohmann_json)
gamenight_web_library(CLI11::CLI11)
gamenight_web_library(spdlog::spdlog DEFINES SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
gamenight_web_library(Threads::Threads)

# stb's image code, which the desktop takes from Debian's libstb.
add_library(gn_web_stb STATIC ${CMAKE_SOURCE_DIR}/cmake/web/StbImage.c)
target_link_libraries(SDL2::SDL2 INTERFACE gn_web_stb)

# GoogleTest, built here from Debian's sources.
set(gtest_src /usr/src/googletest)
add_library(gn_web_gtest STATIC ${gtest_src}/googletest/src/gtest-all.cc ${gtest_src}/googlemock/src/gmock-all.cc)
target_include_directories(gn_web_gtest PRIVATE ${gtest_src}/googletest ${gtest_src}/googlemock)
add_library(gn_web_gtest_main STATIC ${gtest_src}/googletest/src/gtest_main.cc)
target_link_libraries(gn_web_gtest_main PUBLIC gn_web_gtest)
add_library(GTest::gtest_main ALIAS gn_web_gtest_main)
add_library(GTest::gmock ALIAS gn_web_gtest)

# What every wasm program links with: WebGL 2 only, a heap that grows, the file system the page
# mounts the player's store on, SDL's audio resumed on the first touch.
set(GAMENIGHT_WEB_LINK_OPTIONS
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=1 -lidbfs.js -lnodefs.js
    # SDL's audio needs these of emscripten's library (a file: their names begin with a dollar)
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web/library-funcs.json
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain']")
