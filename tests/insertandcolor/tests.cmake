# Where inserted elements land, typing on a selected text box and the "Color"
# button's drop-down: the placement without a window, then the ribbon and the
# canvas with real clicks and keys.
set(insertandcolor_tests ${CMAKE_CURRENT_LIST_DIR})
zarovu_add_test(NAME tst_insertplacement SOURCES ${insertandcolor_tests}/tst_insertplacement.cpp
    LIBS zarovu_document)
zarovu_add_test(NAME tst_insertandcolor SOURCES ${insertandcolor_tests}/tst_insertandcolor.cpp
    ${insertandcolor_tests}/../support/popupdriver.h
    LIBS zarovu_canvasedit_fixture zarovu_ribbon_finder)
