# The open presentation without any view: one path for every edit, and the
# signals the views follow.
zarovu_add_test(NAME tst_presentation SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_presentation.cpp
    LIBS zarovu_document)
