# Flags every build takes, so that a release is what Debian's packagers
# and a second build of the same sources expect.

# The folders the sources and the build sit in leave no trace in the
# program (debug information, file names): built anywhere, it is the same
# file.  The build's own map comes last, so that it wins where the build
# sits inside the sources.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
                    $<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)

# The Linux program takes the hardening Debian builds its packages with
# (stack protector, fortified functions, read-only relocations bound at
# start), from dpkg-buildflags where it is; the build type keeps choosing
# the optimisation and debug information, and the sanitizers want neither.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS AND NOT WIN32 AND NOT EMSCRIPTEN AND NOT MRWUZZET_SANITIZE)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-O.*|-g.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
    if(kind STREQUAL LDFLAGS)
      add_link_options(${flags})
    else()
      add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${flags}>")
    endif()
  endforeach()
endif()
