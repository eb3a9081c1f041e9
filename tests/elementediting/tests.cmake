# Several elements at once, the element clipboard and the stacking order:
# the pure edits and the selection without a window, then the gestures on the
# canvas with real mouse and key events and the clipboard.
zarovu_add_test(NAME tst_elementedits SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_elementedits.cpp
    LIBS zarovu_document)
zarovu_add_test(NAME tst_elementgestures
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_elementgestures.cpp LIBS zarovu_canvasedit_fixture)
