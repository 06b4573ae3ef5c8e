# Windows, cross-built (cmake/mingw-i686.cmake): the native backend
# (window/win32/) on the system's files and texts, and the program on it
# with its release and its benchmarks' programs.  Its tests run under Wine
# from the Linux tree (tests/wine/).
set(PLATFORM_PICTURE_FILES picture_file_windows.cpp utf16.cpp)
set(PLATFORM_DEFINITIONS UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
set(PLATFORM_TESTS_RUN wine)

add_subdirectory(window/win32)
add_subdirectory(app/win32)
add_subdirectory(bench/wine)
add_subdirectory(data/windows)
if(BUILD_TESTING)
  # zlib (libz-mingw-w64-dev), linked in, makes the art test's own PNG files.
  set(ZLIB_USE_STATIC_LIBS ON)
  find_package(ZLIB REQUIRED)
  add_subdirectory(tests)
  add_subdirectory(tests/wine)
endif()
