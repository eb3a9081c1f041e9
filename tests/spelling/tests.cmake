# Spelling: the installed dictionaries, words and suggestions with the
# system's English, French and German dictionaries, the words the user
# ignores or adds, and the checker off the GUI thread.
zarovu_add_test(NAME tst_spelling SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_spelling.cpp
    LIBS zarovu_spelling)
