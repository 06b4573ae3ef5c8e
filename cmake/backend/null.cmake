# The null backend (window/null/): no toolkit, its pixels in memory, a
# clock the test drives; and the conformance suite on it, tests named
# "null.", in every tree.
add_subdirectory(window/null)
if(BUILD_TESTING)
  add_subdirectory(tests/null)
endif()
