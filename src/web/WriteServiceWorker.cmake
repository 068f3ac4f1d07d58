# SPDX-License-Identifier: GPL-3.0-or-later
# Writes PAGE/sw.js from TEMPLATE: the page's FILES (a comma-separated
# list, relative to PAGE) and a version: the game's, RELEASE, and one taken
# from their contents.
string(REPLACE "," ";" FILES "${FILES}")
set(hashes "")
foreach(name IN LISTS FILES)
  if(NOT name STREQUAL "./")
    file(SHA256 ${PAGE}/${name} hash)
    string(APPEND hashes "${name} ${hash}\n")
  endif()
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 version)
set(ZTX_PAGE_VERSION "${RELEASE} ${version}")
list(TRANSFORM FILES PREPEND "'")
list(TRANSFORM FILES APPEND "'")
list(JOIN FILES ", " ZTX_PAGE_FILES)
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)
