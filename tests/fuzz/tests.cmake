# The fuzz targets. With ZAROVU_FUZZ (a clang build, see scripts/fuzz) each is
# a libFuzzer program; in the sanitizer build each is linked with a small
# driver instead and replays its corpus and every saved crash as a test.
set(ZAROVU_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

function(zarovu_fuzz_target name lib)
    if(ZAROVU_FUZZ)
        add_executable(fuzz_${name} ${ZAROVU_FUZZ_DIR}/fuzz_${name}.cpp ${ZAROVU_FUZZ_DIR}/fuzzinput.h)
        target_link_libraries(fuzz_${name} PRIVATE ${lib})
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    elseif(ZAROVU_SANITIZE)
        add_executable(replay_${name} ${ZAROVU_FUZZ_DIR}/replay_main.cpp
            ${ZAROVU_FUZZ_DIR}/fuzz_${name}.cpp ${ZAROVU_FUZZ_DIR}/fuzzinput.h)
        target_link_libraries(replay_${name} PRIVATE ${lib})
        add_test(NAME fuzz_replay_${name}
            COMMAND ${ZAROVU_TEST_WRAPPER} isolated $<TARGET_FILE:replay_${name}>
                    ${ZAROVU_FUZZ_DIR}/corpus/${name} ${ZAROVU_FUZZ_DIR}/crashes/${name})
        set_tests_properties(fuzz_replay_${name} PROPERTIES TIMEOUT 300
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;LSAN_OPTIONS=suppressions=${ZAROVU_FUZZ_DIR}/lsan.supp:print_suppressions=0")
    endif()
endfunction()

zarovu_fuzz_target(deck zarovu_widgets)
zarovu_fuzz_target(picture zarovu_widgets)
zarovu_fuzz_target(request velmora_server_core)
zarovu_fuzz_target(import zarovu_interchange)
