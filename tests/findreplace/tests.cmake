# Finding and replacing text across the text boxes and speaker notes of a
# Deck, and replacing as one undo step of the presentation.
zarovu_add_test(NAME tst_findreplace SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_findreplace.cpp
    LIBS zarovu_document)

# Stepping through the matches as the find bar does, following edits.
zarovu_add_test(NAME tst_textfinder SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_textfinder.cpp
    LIBS zarovu_document)
