# Linux: the Qt backend (window/qt/) on POSIX files, and the program on
# it with its install, its package, its benchmarks and the art program.
# Its tests drive the other platforms' builds too: the Windows program
# under Wine, the page in headless Chromium.
set(PLATFORM_PICTURE_FILES picture_file_posix.cpp picture_folder_posix.cpp)
set(PLATFORM_DEFINITIONS "")
set(PLATFORM_TESTS_RUN native)

# The Qt backend and its tests, on Qt's offscreen platform.  Found here,
# for the whole tree: the program links it too.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_subdirectory(window/qt)
if(BUILD_TESTING)
  add_subdirectory(tests/qt)
endif()

add_executable(mrwuzzet app/main.cpp app/command_line.cpp app/desktop_session.cpp app/pictures_folder.cpp)
target_link_libraries(mrwuzzet PRIVATE game forms_qt)
include(${PROJECT_SOURCE_DIR}/cmake/install_dirs.cmake)
include(${PROJECT_SOURCE_DIR}/data/app.cmake)
file(RELATIVE_PATH pictures_from_program /${GAME_INSTALL_DIR} /${PICTURES_INSTALL_DIR})
target_compile_definitions(mrwuzzet PRIVATE PICTURES_FROM_PROGRAM="${pictures_from_program}"
                                            MRWUZZET_VERSION="${PROJECT_VERSION}" APP_ID="${APP_ID}"
                                            APP_NAME="${APP_NAME}" APP_SUMMARY_PHRASE="${APP_SUMMARY_PHRASE}")
# At the top of the build tree, where `make run` starts it.
set_target_properties(mrwuzzet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The art program writes its PNGs through zlib, as its tests read them.
find_package(ZLIB REQUIRED)
add_subdirectory(assets/draw)
add_subdirectory(bench)
add_subdirectory(data)
include(cmake/packaging.cmake)

if(BUILD_TESTING)
  add_subdirectory(tests)
  add_subdirectory(tests/install)
  add_subdirectory(tools/tests)
  # The art, beside the program that draws it.
  add_subdirectory(assets/draw/tests ${PROJECT_BINARY_DIR}/tests/art)
  add_subdirectory(tests/xvfb)
  include(tests/wine/under_wine.cmake)
  include(tests/web/in_chromium.cmake)
  # The null backend of the web's tree, under node; the Windows tree's runs
  # among that tree's own tests under Wine.
  add_test(NAME null.web COMMAND ${PROJECT_SOURCE_DIR}/tests/null/on_node.sh)
  set_tests_properties(null.web PROPERTIES LABELS web TIMEOUT 900)
endif()
