# Slides copied, pasted and dragged in the slide list: the pure functions
# without a window, then the list with real keys, clicks and drags.
set(slidelist_tests ${CMAKE_CURRENT_LIST_DIR})
zarovu_add_test(NAME tst_slidetransfer SOURCES ${slidelist_tests}/tst_slidetransfer.cpp
    LIBS zarovu_document)
zarovu_add_test(NAME tst_slidelist SOURCES ${slidelist_tests}/tst_slidelist.cpp
    ${slidelist_tests}/../support/popupdriver.h LIBS zarovu_client)
