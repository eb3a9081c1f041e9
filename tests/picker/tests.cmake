# Naming, finding and tidying presentations: the open dialog on its own, then
# rename, delete and the list's refresh in the window against our real
# service.
zarovu_add_test(NAME tst_opendialog SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_opendialog.cpp
    LIBS zarovu_client)
zarovu_add_test(NAME tst_pickeractions SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pickeractions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../unsaved/questionanswerer.h
    LIBS zarovu_client zarovu_e2e_fixture TIMEOUT 240)
target_include_directories(tst_pickeractions PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../unsaved)

# Two accounts on one presentation against our real service: the Share
# dialog, shared entries, view-only and a save refused once unshared.
zarovu_add_test(NAME tst_sharing SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sharing.cpp
    LIBS zarovu_client zarovu_e2e_fixture TIMEOUT 240)
