# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64:
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The -posix compilers, since the -win32 ones have no std::thread or
# std::mutex; everything linked statically, so the programs need no DLL of
# the compiler's beside them; no link time in their headers, so that the
# same sources give the same programs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZTX_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZTX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZTX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZTX_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZTX_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
