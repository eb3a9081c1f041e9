# The window's frame: the toolbar's status line and the accent colour.
set(window_tests ${CMAKE_CURRENT_LIST_DIR})
zarovu_add_test(NAME tst_windowframe SOURCES ${window_tests}/tst_windowframe.cpp
    LIBS zarovu_client)
