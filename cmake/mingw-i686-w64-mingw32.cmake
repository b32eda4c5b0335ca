# The win32-thread variant of the MinGW compilers, for the product build: the
# deliverables use no C++ threads, and the posix variant would link
# winpthread, whose GetTickCount64 import stops a deliverable from loading on
# Windows XP.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLE i686-w64-mingw32)
set(MINGW_THREADS win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
