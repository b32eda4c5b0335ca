# The posix-thread variant of the MinGW compilers: its C++ library has
# std::mutex and friends (GoogleTest needs them); winpthread is linked
# statically like the rest of the runtime.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
set(MINGW_THREADS posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
