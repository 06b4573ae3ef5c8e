# The Windows program on the native backend, cross-compiled
# (cmake/mingw-i686.cmake), with its release and its benchmarks' programs.
# Its tests run under Wine (tests/wine/).
add_subdirectory(app/win32)
add_subdirectory(bench/wine)
add_subdirectory(data/windows)
if(BUILD_TESTING)
  # zlib (libz-mingw-w64-dev), linked in, makes the art test's own PNG files.
  set(ZLIB_USE_STATIC_LIBS ON)
  find_package(ZLIB REQUIRED)
  add_subdirectory(tests)
endif()
