# SPDX-License-Identifier: GPL-3.0-or-later
# The values of the game's layout table and picture list that files outside
# C++ need (the page's head, style and manifest, the Windows manifest), read
# from the headers so that they are written once. Sets, in the caller's scope:
# ZTX_WINDOW_WIDTH, ZTX_WINDOW_HEIGHT, ZTX_WINDOW_CAPTION, ZTX_WOOD_PICTURE and
# ZTX_ICON_PICTURE. A change to either header configures the build again.
set(layout_header ${PROJECT_SOURCE_DIR}/src/frontend/Layout.h)
set(pictures_header ${PROJECT_SOURCE_DIR}/src/frontend/PictureNames.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layout_header} ${pictures_header})

# The first match of `pattern` in `header`, as `variable`; its groups in
# CMAKE_MATCH_n.
function(ztx_read_constant header pattern)
  file(STRINGS ${header} lines REGEX "${pattern}")
  list(LENGTH lines found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "${header}: no one line matches ${pattern}")
  endif()
  string(REGEX MATCH "${pattern}" matched "${lines}")
  foreach(group 1 2)
    set(CMAKE_MATCH_${group} "${CMAKE_MATCH_${group}}" PARENT_SCOPE)
  endforeach()
endfunction()

ztx_read_constant(${layout_header} "Size kWindowSize{([0-9]+), ([0-9]+)}")
set(ZTX_WINDOW_WIDTH ${CMAKE_MATCH_1})
set(ZTX_WINDOW_HEIGHT ${CMAKE_MATCH_2})
ztx_read_constant(${layout_header} "kWindowCaption = \"([^\"]+)\"")
set(ZTX_WINDOW_CAPTION ${CMAKE_MATCH_1})
ztx_read_constant(${pictures_header} "kWood = \"([^\"]+)\"")
set(ZTX_WOOD_PICTURE ${CMAKE_MATCH_1})
ztx_read_constant(${pictures_header} "kIcon = \"([^\"]+)\"")
set(ZTX_ICON_PICTURE ${CMAKE_MATCH_1})
