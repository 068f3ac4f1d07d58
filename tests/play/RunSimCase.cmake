# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one `ztx sim` script in a fresh copy of the test screens and compares
# what it prints, and its exit status, with the expected text. ZTX is the
# program, or a command that runs it (Wine and the program's path). The home
# folder shows as $HOME. A first line "# args: ..." gives extra options.
# With ZTX_UPDATE_EXPECTED set in the environment the expected file is
# rewritten instead.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${SCREENS}/" DESTINATION "${WORK}")

file(STRINGS "${SCRIPT}" first REGEX "^# args: " LIMIT_COUNT 1)
set(args "")
if(first MATCHES "^# args: (.*)$")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()

execute_process(
  COMMAND ${ZTX} sim --home "${WORK}" ${args}
  INPUT_FILE "${SCRIPT}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)
set(actual "${out}${err}exit ${status}\n")
string(REPLACE "${WORK}" "$HOME" actual "${actual}")

if(DEFINED ENV{ZTX_UPDATE_EXPECTED})
  file(WRITE "${EXPECTED}" "${actual}")
  return()
endif()
file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${WORK}/actual.txt" "${actual}")
  message(FATAL_ERROR "Output differs from ${EXPECTED}\n--- got:\n${actual}--- diff: diff ${EXPECTED} ${WORK}/actual.txt")
endif()
