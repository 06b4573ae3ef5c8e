# GoogleTest for the tree's test programs: Debian's own on Linux; built
# from its source where the tests run under Wine or node.
if(PLATFORM_TESTS_RUN STREQUAL native)
  find_package(GTest REQUIRED)
else()
  include(${PROJECT_SOURCE_DIR}/tests/googletest.cmake)
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
