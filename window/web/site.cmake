# The site around the program: the page, the globe as its icon, the three
# pictures as plain files, and the two faces from Debian's font packages,
# cut down to the letters of Western text.  A static folder, site/.
set(site ${PROJECT_BINARY_DIR}/site)
set(art ${PROJECT_SOURCE_DIR}/assets)
set(files index.html globe.ico nowuzzet.bmp wuzzet.bmp win.bmp)
set(outputs)
foreach(f ${files})
  if(f STREQUAL index.html)
    set(from ${CMAKE_CURRENT_LIST_DIR}/index.html)
  else()
    set(from ${art}/${f})
  endif()
  add_custom_command(OUTPUT ${site}/${f} COMMAND ${CMAKE_COMMAND} -E copy ${from} ${site}/${f} DEPENDS ${from})
  list(APPEND outputs ${site}/${f})
endforeach()

find_program(PYFTSUBSET pyftsubset REQUIRED)
set(faces
  ComicNeue-Regular /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
  LiberationSans-Regular /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
  LiberationSans-Bold /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf)
while(faces)
  list(POP_FRONT faces name from)
  set(to ${site}/fonts/${name}.woff2)
  add_custom_command(OUTPUT ${to}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/fonts
    COMMAND ${PYFTSUBSET} ${from} --output-file=${to} --flavor=woff2 --unicodes=U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2026,U+2715
      --layout-features=* --no-hinting
    DEPENDS ${from})
  list(APPEND outputs ${to})
endwhile()
add_custom_target(site ALL DEPENDS ${outputs})
