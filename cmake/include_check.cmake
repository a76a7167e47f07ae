# Run at build time for one layer (cmake -P): every quoted include in the
# layer's files must name its folder ("kit/console.hpp", not "console.hpp").
# A bare name would find a neighbour in the same folder whatever its layer,
# past the include roots that keep each layer to the headers below it.
#   -DFILES=<files separated by |>  -DSTAMP=<file written when all pass>
string(REPLACE "|" ";" files "${FILES}")
set(bad "")
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    if(line MATCHES "\"([^\"/]*)\"")
      string(APPEND bad "\n  ${file}: #include \"${CMAKE_MATCH_1}\" names no folder")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "includes must name their folder, as in \"kit/console.hpp\":${bad}")
endif()
file(TOUCH ${STAMP})
