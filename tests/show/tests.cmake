# The full-screen slide show. The show tests run on two offscreen screens of
# other shapes than the slide, one 4:3 and one wider than 16:9, so the fit
# leaves bands above and below on one and beside the slide on the other.
set(show_tests ${CMAKE_CURRENT_LIST_DIR})
add_library(zarovu_show_fixture STATIC
    ${show_tests}/showfixture.cpp ${show_tests}/showfixture.h)
target_link_libraries(zarovu_show_fixture PUBLIC zarovu_client zarovu_canvas_fixture zarovu_test_support)

set(show_screens "QT_QPA_PLATFORM=offscreen:configfile=${show_tests}/twoscreens.json")
zarovu_add_test(NAME tst_show SOURCES ${show_tests}/tst_show.cpp
    LIBS zarovu_show_fixture ENV ${show_screens})
zarovu_add_test(NAME tst_showtransitions SOURCES ${show_tests}/tst_showtransitions.cpp
    LIBS zarovu_show_fixture ENV ${show_screens})

# The presenter view: on two screens each window takes one; on one screen
# the rehearsal puts them side by side.
zarovu_add_test(NAME tst_presenter SOURCES ${show_tests}/tst_presenter.cpp
    LIBS zarovu_show_fixture ENV ${show_screens})
zarovu_add_test(NAME tst_presenter_onescreen SOURCES ${show_tests}/tst_presenter_onescreen.cpp
    LIBS zarovu_show_fixture)

# The same presenter tests on two X screens that are not one desktop, where
# moving a window between them makes the window anew: the offscreen screens
# above are one desktop and never do. Runs where Xvfb is installed.
find_program(XVFB Xvfb)
if(XVFB)
    add_test(NAME tst_presenter_xscreens
        COMMAND ${ZAROVU_TEST_WRAPPER} isolated
            ${CMAKE_CURRENT_LIST_DIR}/../support/run-on-xscreens $<TARGET_FILE:tst_presenter>)
    set_tests_properties(tst_presenter_xscreens PROPERTIES TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_LOGGING_RULES=qt.qpa.*=false;LSAN_OPTIONS=suppressions=${show_tests}/lsan-xcb.supp:print_suppressions=0")
endif()
