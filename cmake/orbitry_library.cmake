# Every layer and every device is one folder and one static library: the
# folder's sources are the library and the folder is its include directory.
# A target sees the headers of the libraries it links and no others, so an
# include that runs back up a layer names a file the compiler cannot find.

# The language standard and the warnings every target of the program builds
# with; each library links it, so its users get them too.
add_library(orbitry_flags INTERFACE)
target_compile_features(orbitry_flags INTERFACE cxx_std_20)
target_compile_options(orbitry_flags INTERFACE -Wall -Wextra -Wpedantic
                       $<$<BOOL:${ORBITRY_WERROR}>:-Werror>)

# orbitry_library(<name> [LINKS <libraries below it>] [EXCLUDE <sources>])
# makes the static library <name> of the calling folder's *.cpp files (less
# EXCLUDE), with that folder as its public include directory.
function(orbitry_library name)
  cmake_parse_arguments(PARSE_ARGV 1 LIB "" "" "LINKS;EXCLUDE")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${LIB_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.hpp)
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC orbitry_flags ${LIB_LINKS})
endfunction()
