# Layers the build enforces. A target may be forbidden headers: for each one the build writes a
# stand-in of the same name that stops the compile with the reason, into a folder searched before
# every other, so an include of a forbidden header fails where it is written.
#
#   gamenight_forbid(<target> <set> <why> <root> <header>...)   headers named relative to <root>
# <set> names the group of headers (one folder of stand-ins each).

function(gamenight_forbid target set why root)
  set(dir ${CMAKE_BINARY_DIR}/forbidden/${target}/${set})
  set(wanted)
  foreach(header IN LISTS ARGN)
    file(RELATIVE_PATH name ${root} ${header})
    list(APPEND wanted ${dir}/${name})
    file(CONFIGURE OUTPUT ${dir}/${name}
         CONTENT "#error \"${target} may not include ${name}: ${why}\"\n" @ONLY)
  endforeach()
  # Stand-ins of headers that have since gone would hide a real header of the same name later on.
  file(GLOB_RECURSE present ${dir}/*)
  foreach(file IN LISTS present)
    if(NOT file IN_LIST wanted)
      file(REMOVE ${file})
    endif()
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${dir})
endfunction()

# Every header under <dir> (recursively), for gamenight_forbid.
function(gamenight_headers out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.hpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A static library linked whole into whoever links <alias>, so that the types and bots each file
# registers from a static initialiser are kept by the linker.
function(gamenight_whole_library target alias)
  add_library(${target}_whole INTERFACE)
  target_link_libraries(${target}_whole INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  add_library(${alias} ALIAS ${target}_whole)
endfunction()
