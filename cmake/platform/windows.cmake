# Windows, cross-built: the native backend, the system's files and texts
# (window/pictures/).
if(NOT WIN32)
  message(FATAL_ERROR "Windows is cross-built: -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake (make win32)")
endif()
set(PLATFORM_BACKEND win32)
set(PLATFORM_PICTURE_FILES picture_file_windows.cpp utf16.cpp)
set(PLATFORM_DEFINITIONS UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
# zlib linked in (libz-mingw-w64-dev), so that the program needs no DLL of it.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
set(PLATFORM_INFLATE inflate_zlib.cpp)
set(PLATFORM_INFLATE_LIBRARIES ZLIB::ZLIB)
set(PLATFORM_TESTS_RUN wine)
set(PLATFORM_PRODUCT ${CMAKE_CURRENT_LIST_DIR}/../product/windows.cmake)
