# The web page's backend (window/web/), the site it makes, and the
# conformance suite's own page, played in headless Chromium from the Linux
# tree (tests/web/).
add_subdirectory(window/web)
include(data/web/site.cmake)
include(data/web/offline.cmake)
if(BUILD_TESTING)
  add_subdirectory(tests/web)
endif()
