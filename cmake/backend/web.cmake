# The game in a web page on the web backend (window/web/): the program and
# its site, the page's benchmarks, and the conformance suite's own page.
# The Linux build plays them in headless Chromium (tests/web/).
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "The web backend is built with emscripten: emcmake cmake (make web)")
endif()
add_subdirectory(window/web)
include(window/web/site.cmake)
include(window/web/offline.cmake)

# mrwuzzet.js and .wasm in the site's folder.
add_executable(mrwuzzet app/main_web.cpp)
target_link_libraries(mrwuzzet PRIVATE game forms_web)
set_target_properties(mrwuzzet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/site)
web_site(site ${PROJECT_BINARY_DIR}/site)
web_offline(site_keeper ${PROJECT_BINARY_DIR}/site site mrwuzzet)

add_subdirectory(bench/web)
if(BUILD_TESTING)
  include(tests/googletest.cmake)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_subdirectory(tests/web)
endif()
