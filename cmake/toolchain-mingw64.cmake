# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (g++-mingw-w64-x86-64-posix:
# the posix thread model, which std::thread and std::mutex need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUINTAREL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUINTAREL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUINTAREL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUINTAREL_MINGW_TRIPLET}-windres)

# Libraries and headers come from the target's tree only; programs run on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${QUINTAREL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# GCC 12 warns of an overlapping copy in std::string's operator+ once it inlines it (-O2 and
# up), where there is none; with warnings as errors that would stop the build.
set(CMAKE_CXX_FLAGS_INIT -Wno-restrict)

# The C++ runtime and winpthreads linked in, so that an .exe runs alone, without MinGW's DLLs
# beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Building needs no wine: the test programs are listed when ctest runs, through wine where one
# is installed.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
find_program(QUINTAREL_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(QUINTAREL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUINTAREL_WINE})
endif()
