# The Windows program on the native backend, cross-compiled
# (cmake/mingw-i686.cmake), with its release and its benchmarks' programs.
# Its tests run under Wine (tests/wine/).
add_subdirectory(app/win32)
add_subdirectory(bench/wine)
add_subdirectory(data/windows)
if(BUILD_TESTING)
  add_subdirectory(tests)
endif()
