# Unity builds of the test programs and the libraries: the sources of each
# are compiled in batches, one translation unit a batch. Their headers (the
# standard library, GoogleTest, Qt, POCO and the fixtures) are far larger
# than most files, and their inline code was compiled again for every file;
# batched, a test program compiles in about a third of the time. Programs
# with a few files of their own are compiled file by file as before.
#
# A file that cannot share a translation unit with the others of its target
# (helpers of the same name in an anonymous namespace, a macro of a system
# header that meets a name of ours) is listed in cmake/NuvaraUnitySkip.txt
# and compiled on its own.

set(NUVARA_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per translation unit in a unity build")

# nuvara_unity_build(<folder>)
#   Every static or object library and every executable target named
#   *_tests of <folder> and of the folders under it becomes a unity build;
#   the files of the skip list stay apart.
function(nuvara_unity_build folder)
    file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/NuvaraUnitySkip.txt skipped REGEX "^[^#]")
    list(TRANSFORM skipped STRIP)
    list(TRANSFORM skipped PREPEND ${PROJECT_SOURCE_DIR}/)
    nuvara_targets_under(${folder} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC|OBJECT)_LIBRARY$" AND
           NOT (type STREQUAL "EXECUTABLE" AND target MATCHES "_tests$"))
            continue()
        endif()
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                              UNITY_BUILD_BATCH_SIZE ${NUVARA_UNITY_BATCH_SIZE})
        # A class derives from or holds a type of its file's anonymous
        # namespace (a test from its fixture); GCC warns of that outside
        # the main file, and in a batch every file is included. Each is
        # still in one translation unit.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        foreach(source IN LISTS sources)
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
            foreach(entry IN LISTS skipped)
                # A folder (ending in /) stands for every file under it.
                string(FIND "${path}" "${entry}" at)
                if(path STREQUAL entry OR (entry MATCHES "/$" AND at EQUAL 0))
                    set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
                    break()
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()
