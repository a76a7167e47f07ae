# Writes the site's service worker from web/sw.js: its version is a hash of
# every file it keeps, so that each new build of the site is a new worker.
# Run as: cmake -DSITE=<site folder> -DTEMPLATE=<sw.js> -DFILES=a,b,... -P web_service_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(hashes "")
set(names "")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  list(APPEND names "'${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 version)
list(JOIN names ", " names)
file(READ ${TEMPLATE} worker)
string(REPLACE "__VERSION__" "${version}" worker "${worker}")
string(REPLACE "__FILES__" "${names}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
