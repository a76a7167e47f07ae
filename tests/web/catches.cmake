# The web edition's wasm catches C++ exceptions only in run_program and
# failure_message (kit/console/edition.cpp; cmake/web_edition.cmake names
# them to emscripten): a catch anywhere else in what the web program is
# made of would catch nothing there. This finds any.
#
# cmake -DSOURCE=PROJECT_SOURCE_DIR -P catches.cmake
cmake_minimum_required(VERSION 3.20)
set(allowed kit/console/edition.cpp)
set(found)
foreach(dir kit calc shell devices/web devices/common)
  file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/${dir}/*.cpp ${SOURCE}/${dir}/*.hpp)
  foreach(file ${files})
    if(file IN_LIST allowed OR file MATCHES "_test\\.cpp$")
      continue()
    endif()
    file(STRINGS ${SOURCE}/${file} lines REGEX "(^|[^A-Za-z0-9_])catch[ \t]*\\(")
    foreach(line ${lines})
      list(APPEND found "${file}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "a catch outside ${allowed}, which the web edition would not run:\n  ${found}")
endif()
message(STATUS "no catch outside ${allowed}")
