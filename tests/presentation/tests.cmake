# The open presentation without any view: one path for every edit, and the
# signals the views follow.
zarovu_add_test(NAME tst_presentation SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_presentation.cpp
    LIBS zarovu_document)

# How a Deck names the pictures the service keeps.
zarovu_add_test(NAME tst_picturenames SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_picturenames.cpp
    LIBS zarovu_document)

# A picture's upload against answers our service does not give: a refusal
# that will not change is not sent again, a failure is.
zarovu_add_test(NAME tst_pictureuploads SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pictureuploads.cpp
    LIBS zarovu_document)

# Fetching the pictures the service keeps: how many at once, in which order,
# and a service that is gone.
zarovu_add_test(NAME tst_storedpictures SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_storedpictures.cpp
    LIBS zarovu_document)

# The list and the open presentation without a window, against our real service.
zarovu_add_test(NAME tst_documentcontroller
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_documentcontroller.cpp
    LIBS zarovu_document zarovu_e2e_fixture)

# Merging what someone else stored with the edits made here, as a table of
# pure cases.
zarovu_add_test(NAME tst_deckmerge SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_deckmerge.cpp
    LIBS zarovu_document)
