# In the Linux build: the Windows program under Wine, cross-compiled into
# build-win32/ on the way, in the real-window scenarios the Linux program
# plays; and the cross build's own tests.  `make test SKIP=wine` leaves
# them out.  Each runs on a display and in a Wine prefix of its own
# (run.sh), side by side with the others:
#   add_wine_test(NAME SCENARIO [ARGS...])   run.sh SCENARIO ARGS
# A scenario that cannot run its case here says why and exits 77: skipped.
# Each needs wine_tree, which builds build-win32/ and makes its prepared
# prefixes once; ctest runs it first, even for one test (ctest -R).
add_test(NAME wine_tree COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh tree)
set_tests_properties(wine_tree PROPERTIES LABELS wine TIMEOUT 1800 FIXTURES_SETUP wine_tree)
function(add_wine_test name)
  add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS wine TIMEOUT 1800 SKIP_RETURN_CODE 77 FIXTURES_REQUIRED wine_tree)
endfunction()

# The cross build's unit tests, suite by suite as it lists them (run.sh
# list, which tools/test.sh runs before ctest): wine.SUITE, whose tests the
# summary tells by name.  Where they are not listed yet, all of them as one
# test, in its own ctest.
set(wine_unit_tests ${PROJECT_SOURCE_DIR}/build-win32/unit_tests.cmake)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/wine_unit_tests.cmake "\
if(EXISTS [==[${wine_unit_tests}]==])
  include([==[${wine_unit_tests}]==])
else()
  add_test(wine_unit [==[${CMAKE_CURRENT_LIST_DIR}/run.sh]==] unit)
  # The window's change of dpi on a desktop of 192 too: back at 192, it is
  # the window that opened there.
  add_test(wine_unit_192 [==[${CMAKE_CURRENT_LIST_DIR}/run.sh]==] unit 192)
  set_tests_properties(wine_unit wine_unit_192 PROPERTIES LABELS wine TIMEOUT 1800 FIXTURES_REQUIRED wine_tree)
endif()
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/wine_unit_tests.cmake)

add_wine_test(wine_spine spine)
add_wine_test(wine_play play)
include(${PROJECT_SOURCE_DIR}/tests/xvfb/bad_pictures.cmake)
add_wine_test(wine_keys keys)
foreach(picture nowuzzet wuzzet win)
  foreach(case ${bad_picture_cases})
    add_wine_test(wine_bad_${picture}_${case} bad_pictures ${picture}.bmp ${case})
  endforeach()
endforeach()
foreach(kind rows runs)
  add_wine_test(wine_limit_${kind} limit_pictures ${kind})
  set_property(TEST wine_limit_${kind} APPEND PROPERTY ENVIRONMENT LIMITS=$<TARGET_FILE:write_limit_picture>)
endforeach()
# Desktops of other dpi: 192, and one with the bitmap MS Sans Serif.
add_wine_test(wine_dense_desktop dense_desktop)
foreach(dpi 96 144 192)
  add_wine_test(wine_density_${dpi} density ${dpi})
endforeach()
# The release as a player gets it: the program file, the portable zip and
# the installer, and the installer's last page.
foreach(part exe zip installer finish_page)
  add_wine_test(wine_release_${part} release/${part})
endforeach()
