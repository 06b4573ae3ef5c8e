# Writes the page's script of the art the program carries, each picture
# as an address of its own bytes, so that an image shows it at once:
#   cmake -DASSETS=DIR -DOUT=art.js -P art.cmake
set(js "// Made from the game's assets as the program is built.\nPage.artwork = {\n")
foreach(entry "startup|image/bmp|startup.bmp" "heart|image/x-icon|heart.ico")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 type)
  list(GET entry 2 file)
  execute_process(COMMAND base64 -w0 ${ASSETS}/${file} OUTPUT_VARIABLE bytes COMMAND_ERROR_IS_FATAL ANY)
  string(APPEND js "  ${name}: 'data:${type};base64,${bytes}',\n")
endforeach()
string(APPEND js "};\n")
file(WRITE ${OUT} "${js}")
