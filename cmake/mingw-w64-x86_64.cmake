# Cross-building for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix: GCC with
# POSIX threads, so std::thread and std::mutex are there). The programs are linked statically:
# no libstdc++, libgcc or libwinpthread DLL beside them, only the DLLs every Windows has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZUB_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZUB_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZUB_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZUB_MINGW_TRIPLET}-windres)

# Headers and libraries from the mingw-w64 tree only; programs (rsvg-convert, wixl) from the
# build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ZUB_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Shipped programs carry no symbols.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -s)
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT -s)
