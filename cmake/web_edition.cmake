# The web edition's build settings, read by the top-level CMakeLists.txt
# under emcmake (Debian's emscripten): the program throws, so exceptions stay
# on at compile and link time; the wasm is built for size; and em++'s link
# step runs node, which must find the JavaScript packages Debian keeps in
# /usr/share/nodejs.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
foreach(flags CMAKE_CXX_FLAGS_RELEASE CMAKE_CXX_FLAGS_MINSIZEREL)
  string(REGEX REPLACE "-O[0-9s]" "-Os" ${flags} "${${flags}}")
endforeach()
if(NOT DEFINED ENV{NODE_PATH} AND EXISTS /usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
