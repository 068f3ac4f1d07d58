# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Levels folder the `ztx sim` scripts play in: every map drawn by
# `ztx map` under its own name, copied under each letter LETTERS gives it
# ("A=name;B=name..."), and the screen files kept as they are.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/Levels")
file(GLOB maps "${SCREENS}/*.txt")
execute_process(COMMAND "${ZTX}" map ${maps} -o "${OUT}/Levels" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ztx map failed on the test screens")
endif()
foreach(pair ${LETTERS})
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 letter)
  list(GET pair 1 map)
  file(COPY_FILE "${OUT}/Levels/${map}.ztx" "${OUT}/Levels/${letter}.ztx")
endforeach()
file(GLOB kept "${SCREENS}/*.ztx")
file(COPY ${kept} DESTINATION "${OUT}/Levels")
