# The editor in the user's language: the translation sources are complete and
# match the code, the window speaks English under C and German under a German
# desktop, and a right-to-left language mirrors the window but not the slide.
# One program, run once per desktop language with the cases for it.
set(translate_tests ${CMAKE_CURRENT_LIST_DIR})
add_executable(tst_translations ${translate_tests}/tst_translations.cpp)
target_link_libraries(tst_translations PRIVATE zarovu_test_support Qt6::Test zarovu_canvas_fixture)
target_compile_definitions(tst_translations PRIVATE ZAROVU_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
foreach(run IN ITEMS "c|C||sourcesAreCompleteAndCurrent;choice;englishInCLocale"
                     "de||de_DE.UTF-8|german" "ar||ar_EG.UTF-8|rightToLeft")
    string(REPLACE "|" ";" parts "${run}")
    list(GET parts 0 name)
    list(GET parts 1 lc_all)
    list(GET parts 2 lang)
    list(SUBLIST parts 3 -1 functions)
    set(language ${name})
    if(name STREQUAL "c")
        set(language "")
    endif()
    add_test(NAME tst_translations_${name}
        COMMAND ${ZAROVU_TEST_WRAPPER} isolated $<TARGET_FILE:tst_translations> ${functions})
    set_tests_properties(tst_translations_${name} PROPERTIES TIMEOUT 120 ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;LC_ALL=${lc_all};LANG=${lang};LANGUAGE=${language}")
endforeach()
