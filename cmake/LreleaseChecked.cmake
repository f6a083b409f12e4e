# cmake -DLRELEASE=<lrelease> -DQM=<catalogue.qm> "-DTS=<a.ts;b.ts>" -P LreleaseChecked.cmake
# Compiles the translation sources with lrelease and warns, in the build's
# output, when a catalogue holds unfinished translations (which Qt leaves out,
# so that those texts show in English).
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "lrelease failed for ${QM}:\n${out}${err}")
endif()
string(REGEX MATCH "\\(([0-9]+) finished and ([0-9]+) unfinished\\)" counts "${out}")
if(CMAKE_MATCH_2 AND NOT CMAKE_MATCH_2 EQUAL 0)
    get_filename_component(name ${QM} NAME)
    message(WARNING "${name}: ${CMAKE_MATCH_2} unfinished translations (shown in English)")
endif()
