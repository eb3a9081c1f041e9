# The window's frame: the toolbar's status line and the accent colour, then
# where the window opens, on offscreen screens of known sizes at a scale
# factor of 2, as on a high-density display.
set(window_tests ${CMAKE_CURRENT_LIST_DIR})
zarovu_add_test(NAME tst_windowframe SOURCES ${window_tests}/tst_windowframe.cpp
    LIBS zarovu_client)
zarovu_add_test(NAME tst_windowplacement SOURCES ${window_tests}/tst_windowplacement.cpp
    LIBS zarovu_client
    ENV "QT_QPA_PLATFORM=offscreen:configfile=${window_tests}/screens.json" QT_SCALE_FACTOR=2)

# Where the keyboard's focus goes: inserts, the notes, Tab and F6.
zarovu_add_test(NAME tst_keyboardfocus SOURCES ${window_tests}/tst_keyboardfocus.cpp
    LIBS zarovu_canvasedit_fixture zarovu_ribbon_finder)

# Which of the editor's actions are enabled in which situation.
zarovu_add_test(NAME tst_actionstates SOURCES ${window_tests}/tst_actionstates.cpp
    LIBS zarovu_canvasedit_fixture)
