# Cross build for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads
# compilers of g++-mingw-w64-x86-64-posix). The runtime (libgcc, libstdc++,
# winpthread) is linked statically, so each .exe runs on its own; the tests
# run under Wine when it is installed.
#
#   cmake --preset windows-cross
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(karvelo_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${karvelo_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${karvelo_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${karvelo_mingw}-windres)

# Headers and libraries come from the mingw tree only, never from the host's
# /usr/include or /usr/lib; programs (the tools of the build) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${karvelo_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest (and the listing of each test program's cases) starts the programs
# through Wine.
find_program(KARVELO_WINE wine)
if(KARVELO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KARVELO_WINE})
endif()
