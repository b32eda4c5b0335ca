# The posix-thread variant of the 32-bit MinGW compilers, for the 32-bit
# test build: GoogleTest needs std::mutex, which the win32-thread C++ library
# lacks. Its programs are never shipped; the deliverables they test come
# from the product build (mingw-i686-w64-mingw32.cmake).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLE i686-w64-mingw32)
set(MINGW_THREADS posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
