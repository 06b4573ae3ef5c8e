# Debian has GoogleTest for mingw and emscripten only as its source package
# (googletest): built here with the cross compiler, it is what
# find_package(GTest) finds.
set(googletest /usr/src/googletest)
if(NOT EXISTS ${googletest}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest source at ${googletest}: run tools/setup.sh win32 (or web)")
endif()
include(FetchContent)
FetchContent_Declare(GTest SOURCE_DIR ${googletest} OVERRIDE_FIND_PACKAGE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
FetchContent_MakeAvailable(GTest)

# Listing a test program's tests needs Wine or a browser: done when ctest
# runs them, not when they are built.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
