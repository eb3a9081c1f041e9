# The ribbon and its commands: pure command functions without a window, then
# the widget tree and the commands through real button clicks.
set(ribbon_tests ${CMAKE_CURRENT_LIST_DIR})
zarovu_add_test(NAME tst_slidecommands SOURCES ${ribbon_tests}/tst_slidecommands.cpp
    LIBS zarovu_document)
zarovu_add_test(NAME tst_formatcommands SOURCES ${ribbon_tests}/tst_formatcommands.cpp
    LIBS zarovu_document)
zarovu_add_test(NAME tst_ribbon SOURCES ${ribbon_tests}/tst_ribbon.cpp
    LIBS zarovu_client zarovu_ribbon_finder)
zarovu_add_test(NAME tst_ribboncommands SOURCES ${ribbon_tests}/tst_ribboncommands.cpp
    LIBS zarovu_client zarovu_ribbon_finder)
