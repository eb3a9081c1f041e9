# Editing on the canvas: the geometry of moves, resizes and snapping without a window,
# then drags, keys, fitting, zooming and snapping in the window, typing into text boxes, and
# edited text kept through a save and reopen against velmora-server.
zarovu_add_test(NAME tst_canvasgeometry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_canvasgeometry.cpp
    LIBS zarovu_document)
zarovu_add_test(NAME tst_snapping SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_snapping.cpp
    LIBS zarovu_document)

add_library(zarovu_canvasedit_fixture STATIC
    ${CMAKE_CURRENT_LIST_DIR}/canvaswindow.cpp ${CMAKE_CURRENT_LIST_DIR}/canvaswindow.h)
target_link_libraries(zarovu_canvasedit_fixture PUBLIC zarovu_client zarovu_test_support Qt6::Test)

zarovu_add_test(NAME tst_canvasedit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_canvasedit.cpp
    LIBS zarovu_canvasedit_fixture)
zarovu_add_test(NAME tst_textboxediting SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_textboxediting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../unsaved/questionanswerer.h
    LIBS zarovu_canvasedit_fixture zarovu_ribbon_finder)
zarovu_add_test(NAME tst_canvasedit_endtoend
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_canvasedit_endtoend.cpp
    LIBS zarovu_canvasedit_fixture zarovu_e2e_fixture zarovu_pdf_reader TIMEOUT 180)
zarovu_add_test(NAME tst_canvaszoom SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_canvaszoom.cpp
    LIBS zarovu_canvasedit_fixture)
zarovu_add_test(NAME tst_snapdrags SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_snapdrags.cpp
    LIBS zarovu_canvasedit_fixture)
# Words on the canvas: the find bar across slides and notes, spelling in the
# text box being typed in, and the presentation's language.
zarovu_add_test(NAME tst_canvaswords SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_canvaswords.cpp
    LIBS zarovu_canvasedit_fixture)
# Rich text on the canvas: the formatting keys, the formatting bar and the
# clipboard's rich text.
zarovu_add_test(NAME tst_richtextediting
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_richtextediting.cpp LIBS zarovu_canvasedit_fixture)
# Its paste from another program through a real X clipboard, on a private X
# server, where Xvfb is installed.
find_program(XVFB Xvfb)
if(XVFB)
    add_test(NAME tst_richtextediting_xclip
        COMMAND ${ZAROVU_TEST_WRAPPER} isolated
            ${CMAKE_CURRENT_LIST_DIR}/../support/run-on-xscreens
            $<TARGET_FILE:tst_richtextediting> pasteFromTheXClipboard)
    set_tests_properties(tst_richtextediting_xclip PROPERTIES TIMEOUT 60
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_LOGGING_RULES=qt.qpa.*=false;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../show/lsan-xcb.supp:print_suppressions=0")
endif()
