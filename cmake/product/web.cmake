# The game in a web page: the program and its site, and the page's
# benchmarks.  The Linux build plays them in headless Chromium (tests/web/).
# mrwuzzet.js and .wasm in the site's folder.
add_executable(mrwuzzet app/main_web.cpp)
target_link_libraries(mrwuzzet PRIVATE game forms_web)
web_unwinding(mrwuzzet)
set_target_properties(mrwuzzet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/site)
web_site(site ${PROJECT_BINARY_DIR}/site)
web_offline(site_keeper ${PROJECT_BINARY_DIR}/site site mrwuzzet)
add_subdirectory(bench/web)
