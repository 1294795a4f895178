# Cross-building Morvane for 32-bit Windows, the original target, with
# Debian's mingw-w64 (posix thread model) on the Windows backend. Built but
# not run: there is no 32-bit Wine here.
#   cmake -S . -B build/windows-i686 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw32.cmake
set(MORVANE_MINGW_TRIPLET i686-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake")
