# Writes the site's keeper from its template: the site's files as the
# folder holds them now, but the keeper itself, and their digest:
#   cmake -DFOLDER=site -DTEMPLATE=keeper.js.in -P keeper.cmake
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM files keeper.js)
list(FILTER files EXCLUDE REGEX "(^|/)\\.")
list(SORT files)
# The keeper's own code is part of the version too.
file(SHA256 ${TEMPLATE} digests)
set(names "")
foreach(f ${files})
  file(SHA256 ${FOLDER}/${f} sum)
  string(APPEND digests "${f} ${sum}\n")
  string(APPEND names "'${f}', ")
endforeach()
string(SHA256 whole "${digests}")
string(SUBSTRING ${whole} 0 16 DIGEST)
string(REGEX REPLACE ", $" "" FILES "${names}")
configure_file(${TEMPLATE} ${FOLDER}/keeper.js @ONLY)
