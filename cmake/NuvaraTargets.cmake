# Helpers shared by every component: one test program per component,
# registered test by test with CTest and labelled with the component name,
# and one benchmark program per component.

# Seconds a test may run before CTest stops it and fails it, so that a hung
# test fails in minutes. A component whose tests need longer passes TIMEOUT.
set(NUVARA_TEST_TIMEOUT 120 CACHE STRING "Default CTest time-out of one test, in seconds")

# nuvara_see_own_sources(<target>)
#   A component's libraries show other components their include/ folder only;
#   the component's own tests, benchmarks and programs also see its src/.
function(nuvara_see_own_sources target)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/src)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    endif()
endfunction()

# nuvara_targets_under(<folder> <out-var>)
#   The targets made in <folder> and in every folder under it.
function(nuvara_targets_under folder out_var)
    set(found)
    set(folders ${folder})
    while(folders)
        list(POP_FRONT folders current)
        get_property(subfolders DIRECTORY ${current} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        get_property(targets DIRECTORY ${current} PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND found ${targets})
    endwhile()
    set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# nuvara_optimize_test_programs(<folder> <options...>)
#   Compiles the own sources of every test program (an executable named
#   *_tests) of <folder> and of the folders under it with <options>, after
#   the build type's (the last -O given counts). The libraries they test and
#   the fixtures of testing/ keep the build's own.
function(nuvara_optimize_test_programs folder)
    nuvara_targets_under(${folder} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE" AND target MATCHES "_tests$")
            target_compile_options(${target} PRIVATE ${ARGN})
        endif()
    endforeach()
endfunction()

# nuvara_lrelease(<qm> <ts...>)
#   Compiles Qt translation sources into one .qm catalogue with Qt's lrelease
#   (qt6-l10n-tools), at build time.
function(nuvara_lrelease qm)
    find_program(NUVARA_LRELEASE NAMES lrelease lrelease-qt6
                 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
    if(NOT NUVARA_LRELEASE)
        message(FATAL_ERROR "The translation catalogues need Qt's lrelease (qt6-l10n-tools): "
                            "run scripts/install-deps")
    endif()
    get_filename_component(folder ${qm} DIRECTORY)
    string(REPLACE ";" "\\;" sources "${ARGN}")
    add_custom_command(OUTPUT ${qm}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${CMAKE_COMMAND} -DLRELEASE=${NUVARA_LRELEASE} -DQM=${qm} -DTS=${sources}
                               -P ${PROJECT_SOURCE_DIR}/cmake/LreleaseChecked.cmake
                       DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/LreleaseChecked.cmake VERBATIM)
endfunction()

# nuvara_translations(<out_var> <folder>)
#   Each translations/*.ts of the calling folder into <folder>/<name>.qm; the
#   catalogues' paths in <out_var>.
function(nuvara_translations out_var folder)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/translations/*.ts)
    set(catalogues)
    foreach(ts IN LISTS sources)
        get_filename_component(name ${ts} NAME_WE)
        nuvara_lrelease(${folder}/${name}.qm ${ts})
        list(APPEND catalogues ${folder}/${name}.qm)
    endforeach()
    set(${out_var} ${catalogues} PARENT_SCOPE)
endfunction()

# nuvara_add_tests(<component> LIBS <libs...> [TIMEOUT <seconds>])
#   Builds every tests/*.cpp of the calling folder into <component>_tests.
function(nuvara_add_tests component)
    if(NOT NUVARA_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT ${NUVARA_TEST_TIMEOUT})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(NOT sources)
        return()
    endif()
    set(target ${component}_tests)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main Threads::Threads)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    nuvara_see_own_sources(${target})
    gtest_discover_tests(${target}
        PROPERTIES LABELS ${component} TIMEOUT ${ARG_TIMEOUT}
        DISCOVERY_TIMEOUT 60)
endfunction()

# nuvara_add_resource_test(<program> LIBS <libs...> FOLDERS <folders...>)
#   <program>_resource_tests: every resource path the sources of FOLDERS (of
#   the tree's root) name or compose, loaded from the resources of LIBS, the
#   program's libraries (testing/support/resources/ResourcePathsTest.cpp).
function(nuvara_add_resource_test program)
    if(NOT NUVARA_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "LIBS;FOLDERS" ${ARGN})
    set(target ${program}_resource_tests)
    add_executable(${target} ${PROJECT_SOURCE_DIR}/testing/support/resources/ResourcePathsTest.cpp)
    find_package(Qt6 REQUIRED COMPONENTS Gui)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} nuvcommon Qt6::Gui GTest::gtest Threads::Threads)
    list(JOIN ARG_FOLDERS "," folders)
    target_compile_definitions(${target} PRIVATE NUVARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        NUVARA_RESOURCE_TEST_FOLDERS="${folders}" NUVARA_RESOURCE_TEST_RCC="${NUVARA_FONT_RESOURCE_FILE}")
    add_dependencies(${target} nuvcommon_font_resources)
    gtest_discover_tests(${target} PROPERTIES LABELS ${program} TIMEOUT ${NUVARA_TEST_TIMEOUT}
        DISCOVERY_TIMEOUT 60)
endfunction()

# nuvara_add_bench(<component> LIBS <libs...>)
#   Builds every bench/*.cpp of the calling folder into <component>_bench.
function(nuvara_add_bench component)
    if(NOT NUVARA_BUILD_BENCHMARKS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
    if(NOT sources)
        return()
    endif()
    set(target ${component}_bench)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark_main Threads::Threads)
    nuvara_see_own_sources(${target})
endfunction()

# nuvara_fuzz_flags: linked by every libFuzzer harness (fuzz_<name>), it
# carries the fuzzer and sanitizer options, so that they are set here once.
# The libraries are instrumented for coverage by the fuzz build's compile
# options (top CMakeLists.txt): a harness links the code under test.
# nuvara_fuzzers builds every harness and only what they link.
if(NUVARA_BUILD_FUZZERS)
    add_library(nuvara_fuzz_flags INTERFACE)
    target_compile_options(nuvara_fuzz_flags INTERFACE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer)
    target_link_options(nuvara_fuzz_flags INTERFACE -fsanitize=fuzzer,address,undefined)
    add_custom_target(nuvara_fuzzers)
endif()

# nuvara_add_fuzzer(<name> [<sources>...])
#   The harness fuzz_<name>: fuzz/<name>.cpp of the calling folder (and the
#   sources given), with the fuzzer's options, built by nuvara_fuzzers.
function(nuvara_add_fuzzer name)
    add_executable(fuzz_${name} fuzz/${name}.cpp ${ARGN})
    target_link_libraries(fuzz_${name} PRIVATE nuvara_fuzz_flags)
    add_dependencies(nuvara_fuzzers fuzz_${name})
endfunction()

# nuvara_screenshot_languages(<target> LANGUAGES <codes...> [FILTER <gtest filter>])
#   Runs the screenshot program <target> (its tests that FILTER selects) once
#   more for each language (the tests named "<code>/<test>", labelled
#   screenshots_languages), its windows in that language and its
#   pictures in artefacts/screenshots/<code>. Not in a sanitizer build: those
#   runs check the code, which the English run already does.
function(nuvara_screenshot_languages target)
    if(NOT NUVARA_BUILD_TESTS OR NUVARA_SANITIZE)
        return()
    endif()
    cmake_parse_arguments(ARG "" "FILTER" "LANGUAGES" ${ARGN})
    set(filter)
    if(ARG_FILTER)
        set(filter TEST_FILTER "${ARG_FILTER}")
    endif()
    foreach(code IN LISTS ARG_LANGUAGES)
        gtest_discover_tests(${target} TEST_PREFIX "${code}/" ${filter}
            PROPERTIES LABELS screenshots_languages TIMEOUT ${NUVARA_TEST_TIMEOUT}
                ENVIRONMENT "NUVTEST_SCREEN_LANGUAGE=${code}"
            DISCOVERY_TIMEOUT 60)
    endforeach()
endfunction()
