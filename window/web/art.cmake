# Writes the page's script of the art the program carries, each picture
# in its two renditions (1 and 2: the design's size and twice it) as an
# address of its own bytes, so that an image shows it at once:
#   cmake -DASSETS=DIR -DOUT=art.js -P art.cmake
set(js "// Made from the game's assets as the program is built.\nPage.artwork = {\n")
foreach(entry "startup|image/bmp|startup|bmp" "heart|image/x-icon|heart|ico")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 type)
  list(GET entry 2 file)
  list(GET entry 3 extension)
  string(APPEND js "  ${name}: {\n")
  foreach(rendition 1 2)
    set(suffix "")
    if(rendition EQUAL 2)
      set(suffix "@2x")
    endif()
    execute_process(COMMAND base64 -w0 ${ASSETS}/${file}${suffix}.${extension} OUTPUT_VARIABLE bytes COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND js "    ${rendition}: 'data:${type};base64,${bytes}',\n")
  endforeach()
  string(APPEND js "  },\n")
endforeach()
string(APPEND js "};\n")
file(WRITE ${OUT} "${js}")
