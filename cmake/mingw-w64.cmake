# Cross-compiling for 64-bit Windows with Debian's MinGW-w64. The posix
# thread model: the win32 one has no std::thread in GCC 12.
#
# 64-bit because the tests run the program under Wine, and a 32-bit program
# needs Wine's 32-bit half, which the machines that build and test it cannot
# run (their kernels start no 32-bit Linux programs).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MOLVIK_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${MOLVIK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MOLVIK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MOLVIK_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${MOLVIK_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${MOLVIK_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# MOLVIK_WINDOWS_DEPS: the prefix of the cross-built wxWidgets and SDL
# (scripts/windows-deps.sh prints it).
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MOLVIK_WINDOWS_DEPS)

# Look for libraries and headers only in the target's own trees (the
# MinGW sysroot and the prefix of the cross-built dependencies), programs
# only on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${MOLVIK_MINGW_TRIPLE} ${MOLVIK_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
