# In the Linux build: the Windows program under Wine, cross-compiled into
# build-win32/ on the way, in the real-window scenarios the Linux program
# plays; and the cross build's own tests.  `make test SKIP=wine` leaves
# them out.  One at a time: they share the build and the Wine prefix.
function(add_wine_test name)
  add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_LIST_DIR}/run.sh ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS wine TIMEOUT 1800 RESOURCE_LOCK "wine;display")
endfunction()
add_wine_test(wine_unit unit)
# The window's change of dpi on a desktop of 192 too: back at 192, it is
# the window that opened there.
add_wine_test(wine_unit_192 unit 192)
add_wine_test(wine_spine spine)
add_wine_test(wine_play play)
add_wine_test(wine_keys keys)
foreach(picture nowuzzet wuzzet win)
  add_wine_test(wine_bad_${picture} bad_pictures ${picture}.bmp)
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
