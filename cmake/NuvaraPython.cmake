# nuvara_find_python(<variable> MODULE <module> PACKAGE <package> FOR <what>)
#   Sets <variable> to a python3 that imports <module>: Debian's interpreter
#   first, where the python3-* packages install, as another python3 may come
#   first on the PATH (pyenv's, without them); then the PATH's. Configuring
#   stops without one, naming the Debian package <package> that <what> needs.
function(nuvara_find_python variable)
    cmake_parse_arguments(ARG "" "MODULE;PACKAGE;FOR" "" ${ARGN})
    find_program(NUVARA_DEBIAN_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
    find_program(NUVARA_PATH_PYTHON NAMES python3)
    foreach(candidate IN ITEMS ${NUVARA_DEBIAN_PYTHON} ${NUVARA_PATH_PYTHON})
        if(candidate)
            execute_process(COMMAND ${candidate} -c "import ${ARG_MODULE}"
                            RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
            if(missing EQUAL 0)
                set(${variable} ${candidate} PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    message(FATAL_ERROR "${ARG_FOR} needs python3 with ${ARG_MODULE} (${ARG_PACKAGE}): run scripts/install-deps")
endfunction()
