# Never losing an edit: the undo history without a window, then the questions
# before discarding, undo in the window, and recovery after a crash.
zarovu_add_test(NAME tst_deckhistory SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_deckhistory.cpp
    LIBS zarovu_document)
zarovu_add_test(NAME tst_recoverystore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_recoverystore.cpp
    LIBS zarovu_document)
zarovu_add_test(NAME tst_unsavedchanges SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_unsavedchanges.cpp
    ${CMAKE_CURRENT_LIST_DIR}/questionanswerer.h LIBS zarovu_client)
zarovu_add_test(NAME tst_recovery SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_recovery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/questionanswerer.h LIBS zarovu_client zarovu_e2e_fixture)
zarovu_add_test(NAME tst_concurrentedits SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_concurrentedits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/questionanswerer.h LIBS zarovu_client zarovu_e2e_fixture)
