# Read by CPack for each package it makes in the cross build: the Windows
# zip is the exe, the README and the licence as they stand, so the Debian
# layout step does not run for it.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PRE_BUILD_SCRIPTS "")
endif()
