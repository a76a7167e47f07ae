# The hardening a Debian package of the program is built with, in every
# optimized build (Release, the default, RelWithDebInfo, MinSizeRel) for a
# GNU/Linux-like system: the flags dpkg-buildflags gives with
# hardening=+all on Debian 12, so that `make`, `cmake --install` and
# `cpack -G DEB` as the README says make a package lintian finds nothing in.
# A distributor's own CXXFLAGS (dpkg-buildflags' CPPFLAGS among them) come
# first and win: a _FORTIFY_SOURCE they set is not set again.
#
# Left out of the sanitizer and fuzzer builds (which bring instrumentation
# of their own), the Windows and web editions, and Debug (fortification
# needs the optimizer).
option(ORBITRY_HARDEN "Build the optimized program with Debian's hardening flags" ON)

if(ORBITRY_HARDEN AND NOT EMSCRIPTEN AND NOT WIN32 AND NOT ORBITRY_SANITIZE AND NOT ORBITRY_FUZZ
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(_orbitry_optimized "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  target_compile_options(orbitry_flags INTERFACE
    "$<${_orbitry_optimized}:-fstack-protector-strong;-Wformat;-Werror=format-security>")
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    target_compile_definitions(orbitry_flags INTERFACE "$<${_orbitry_optimized}:_FORTIFY_SOURCE=2>")
  endif()
  # Relocations read-only after start (relro) and every symbol bound at
  # start (now), so the tables they live in can be made read-only.
  add_link_options("$<${_orbitry_optimized}:LINKER:-z,relro;LINKER:-z,now>")
endif()
