# The Linux program on the Qt backend (window/qt/), with its install, its
# package and its benchmarks.  Its tests drive the other backends' builds
# too: the Windows program under Wine, the page in headless Chromium.
add_subdirectory(window/qt)

find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(mrwuzzet app/main.cpp app/desktop_session.cpp)
target_link_libraries(mrwuzzet PRIVATE game forms_qt)
include(GNUInstallDirs)
file(RELATIVE_PATH pictures_from_program /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR}/mrwuzzet)
target_compile_definitions(mrwuzzet PRIVATE PICTURES_FROM_PROGRAM="${pictures_from_program}")
# At the top of the build tree, where `make run` starts it.
set_target_properties(mrwuzzet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_subdirectory(assets/draw)
add_subdirectory(bench)
add_subdirectory(data)
include(cmake/packaging.cmake)

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_subdirectory(tests)
  add_subdirectory(tests/install)
  # The art, beside the program that draws it.
  add_subdirectory(assets/draw/tests ${PROJECT_BINARY_DIR}/tests/art)
  add_subdirectory(tests/qt)
  add_subdirectory(tests/xvfb)
  include(tests/wine/under_wine.cmake)
  include(tests/web/in_chromium.cmake)
endif()
