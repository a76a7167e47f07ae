# Writes the single-file page: index.html with the stylesheet, the program
# (its wasm inside) and the page's two scripts written into it, so that it opens
# from file://, where a browser loads nothing beside the page.
# The manifest and the touch icon are left out (a page from a file is not
# installed) and the favicon is written in as a data: URL.
# Run as: cmake -DWEB=<web folder> -DPROGRAM=<orbitry js> -DSCRIPTS=<folder of the page's scripts>
#   -DFAVICON=<data URL file> -DOUT=<html>
#   -P web_single_file.cmake
file(READ ${WEB}/index.html html)
file(READ ${WEB}/style.css css)
file(READ ${PROGRAM} program)
file(READ ${SCRIPTS}/orbitry-early.js early)
file(READ ${SCRIPTS}/orbitry-page.js module)
file(READ ${FAVICON} favicon)
string(STRIP "${favicon}" favicon)
foreach(part program early module)
  string(FIND "${${part}}" "</script" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${part} holds </script and cannot be written into the page")
  endif()
endforeach()

# Replaces, in html, the tag that begins with start and ends with the first
# end after it by text. Positions, not patterns: the texts are long and full
# of characters a pattern would read.
function(splice start end text)
  string(FIND "${html}" "${start}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "index.html lacks ${start}")
  endif()
  string(SUBSTRING "${html}" 0 ${at} head)
  string(SUBSTRING "${html}" ${at} -1 rest)
  string(FIND "${rest}" "${end}" stop)
  string(LENGTH "${end}" end_length)
  math(EXPR stop "${stop} + ${end_length}")
  string(SUBSTRING "${rest}" ${stop} -1 tail)
  set(html "${head}${text}${tail}" PARENT_SCOPE)
endfunction()

splice("<link rel=\"manifest\"" ">\n" "")
splice("<link rel=\"apple-touch-icon\"" ">\n" "")
splice("<link rel=\"icon\"" ">" "<link rel=\"icon\" href=\"${favicon}\" type=\"image/png\">")
splice("<link rel=\"stylesheet\" href=\"style.css\"" ">" "<style>\n${css}</style>")
splice("<script src=\"orbitry-early.js\"" "</script>" "<script>\n${early}</script>")
splice("<script src=\"orbitry.js\"" "</script>" "<script>\n${program}</script>")
splice("<script type=\"module\" src=\"orbitry-page.js\"" "</script>" "<script type=\"module\">\n${module}</script>")
file(WRITE ${OUT} "${html}")
