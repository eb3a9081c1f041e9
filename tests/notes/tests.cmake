# Speaker notes: the pane under the canvas edits the current slide's notes
# through the presentation, and they survive a save and reopen against
# velmora-server.
zarovu_add_test(NAME tst_notespane SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_notespane.cpp
    LIBS zarovu_client)
zarovu_add_test(NAME tst_notes_endtoend SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_notes_endtoend.cpp
    LIBS zarovu_client zarovu_e2e_fixture TIMEOUT 180)
# Spelling in the notes pane: misspelt words underlined in the Deck's
# language, and the context menu's corrections.
zarovu_add_test(NAME tst_notesspelling SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_notesspelling.cpp
    LIBS zarovu_window)
