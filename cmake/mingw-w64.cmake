# Cross-building the Windows console edition with Debian's mingw-w64
# (g++-mingw-w64-x86-64), POSIX thread model for std::thread. Programs are
# linked statically and stripped, so orbitry.exe needs nothing beside it;
# where Debian's wine64 is installed, CTest runs the test programs under it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s")

find_program(ORBITRY_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT ORBITRY_WINE64)
  find_program(ORBITRY_WINE64 NAMES wine64)
endif()
if(ORBITRY_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORBITRY_WINE64})
endif()
