# Cross-building Morvane for 64-bit Windows, the program shipped, with
# Debian's mingw-w64 (posix thread model: the win32 one has no std::thread)
# on the Windows backend. Programs link statically, so they need no
# runtime DLLs; CTest runs them under wine64.
#   cmake -S . -B build/windows-x86_64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake
set(MORVANE_MINGW_TRIPLET x86_64-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake")

find_program(MORVANE_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(MORVANE_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${MORVANE_WINE64}")
endif()
