# The Windows program on the native backend (window/win32/), cross-compiled
# (cmake/mingw-i686.cmake), with its release and its benchmarks' programs.
# Its tests run under Wine (tests/wine/).
if(NOT WIN32)
  message(FATAL_ERROR "The win32 backend is cross-built: -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake (make win32)")
endif()
add_subdirectory(window/win32)
add_subdirectory(app/win32)
add_subdirectory(bench/wine)
add_subdirectory(data/windows)

if(BUILD_TESTING)
  include(tests/googletest.cmake)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_subdirectory(tests)
  add_subdirectory(tests/wine)
endif()
