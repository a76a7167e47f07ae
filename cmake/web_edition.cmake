# The web edition's build settings, read by the top-level CMakeLists.txt
# under emcmake (Debian's emscripten). The program throws, so exceptions stay
# on at compile and link time, as emscripten's JavaScript-based ones: this
# emscripten's ASYNCIFY (the program's waits) cannot transform a wasm that
# uses wasm exceptions. The wasm is built for size first, since its bytes are
# most of what a first visit downloads: -Oz, link-time optimisation across the
# program and its libraries, and emscripten's small allocator.
# em++'s link step runs node, which must find the JavaScript packages Debian
# keeps in /usr/share/nodejs.
# The program asks no type of an object at run time (no dynamic_cast or
# typeid), so the wasm carries no type information but what exceptions
# need.
add_compile_options(-fexceptions -flto -fno-rtti)
add_link_options(-fexceptions -flto -sMALLOC=emmalloc -sWASM_BIGINT)
# The program catches in one place, where a run ends (kit/console/edition.cpp:
# run_program and the failure's words); only those two functions get code to
# catch, so a throw anywhere unwinds straight to them. That is a fifth of the
# wasm: every other call that may throw would otherwise go out to JavaScript
# and back. The names are the functions' linker names; a catch anywhere else
# in the program would catch nothing here, which tests/web/catches.cmake
# refuses, and tests/web's failure probe shows these two still catch.
set(ORBITRY_WEB_CATCHING
  _ZN7orbitry3kit11run_programERKNSt3__28functionIFRNS0_6DeviceEvEEERKNS2_IFvvEEERKNS2_IFiRNS0_7ConsoleEEEE
  _ZN7orbitry3kit15failure_messageEv)
list(JOIN ORBITRY_WEB_CATCHING "," catching)
add_link_options("-sEXCEPTION_CATCHING_ALLOWED=[${catching}]")
foreach(flags CMAKE_CXX_FLAGS_RELEASE CMAKE_CXX_FLAGS_MINSIZEREL)
  string(REGEX REPLACE "-O[0-9sz]" "-Oz" ${flags} "${${flags}}")
endforeach()
if(NOT DEFINED ENV{NODE_PATH} AND EXISTS /usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
