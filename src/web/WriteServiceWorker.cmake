# SPDX-License-Identifier: GPL-3.0-or-later
# Writes PAGE/sw.js from TEMPLATE: the page's FILES (a comma-separated
# list, relative to PAGE) and a version: the game's, RELEASE, and one taken
# from their contents. A file of an older build that is not among them is
# removed, so that the folder holds the page and nothing a test or a zip
# would take for part of it.
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...) in a script
string(REPLACE "," ";" FILES "${FILES}")
file(GLOB_RECURSE present RELATIVE ${PAGE} ${PAGE}/*)
foreach(name IN LISTS present)
  if(NOT name IN_LIST FILES AND NOT name STREQUAL "sw.js")
    file(REMOVE ${PAGE}/${name})
  endif()
endforeach()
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
