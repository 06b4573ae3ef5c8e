# The web: the page's backend (window/web/); the pictures' files in the
# file system of node's programs and the suite's page, where the game's
# page reads the files it fetched instead (web_game_page); the program
# with its site (data/web/), and the page's benchmarks.  The Linux tree
# plays them in headless Chromium (tests/web/).
set(PLATFORM_PICTURE_FILES picture_file_posix.cpp picture_folder_posix.cpp)
set(PLATFORM_DEFINITIONS "")
set(PLATFORM_TESTS_RUN node)

# The page's program starts while the player waits, on a phone's
# processor too: its code is compiled for speed (-O2 in the place of -Os,
# since emcc goes on compiling for size with -O2 after -Os), then linked
# whole with the library's at the build type's size, with the smaller
# allocator, so that it stays small to fetch.
string(REPLACE -Os -O2 CMAKE_CXX_FLAGS_MINSIZEREL "${CMAKE_CXX_FLAGS_MINSIZEREL}")
add_compile_options(-flto)
add_link_options($<$<CONFIG:MinSizeRel>:-Os> -flto -sMALLOC=emmalloc)

add_subdirectory(window/web)
include(data/web/site.cmake)
include(data/web/offline.cmake)
if(BUILD_TESTING)
  add_subdirectory(tests/web)
endif()

add_executable(mrwuzzet app/main_web.cpp)
target_link_libraries(mrwuzzet PRIVATE game forms_web)
web_unwinding(mrwuzzet)
web_game_page(mrwuzzet)
set_target_properties(mrwuzzet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/site)
web_site(site ${PROJECT_BINARY_DIR}/site)
web_offline(site_keeper ${PROJECT_BINARY_DIR}/site site mrwuzzet)
add_subdirectory(bench/web)
