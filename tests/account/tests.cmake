# The account button and menu, the update check and sign-out.
set(ZAROVU_ACCOUNT_TESTS ${CMAKE_CURRENT_LIST_DIR})

# Stand-ins for the desktop: answers to message boxes, and the browser.
add_library(zarovu_account_testkit STATIC
    ${ZAROVU_ACCOUNT_TESTS}/messageboxes.cpp ${ZAROVU_ACCOUNT_TESTS}/messageboxes.h
    ${ZAROVU_ACCOUNT_TESTS}/openedurls.h)
target_link_libraries(zarovu_account_testkit PUBLIC zarovu_build_flags Qt6::Widgets)

zarovu_add_test(NAME tst_accountinfo SOURCES ${ZAROVU_ACCOUNT_TESTS}/tst_accountinfo.cpp
    LIBS zarovu_document)
zarovu_add_test(NAME tst_profilemenu SOURCES ${ZAROVU_ACCOUNT_TESTS}/tst_profilemenu.cpp
    LIBS zarovu_client zarovu_account_testkit)
zarovu_add_test(NAME tst_updatecheck SOURCES ${ZAROVU_ACCOUNT_TESTS}/tst_updatecheck.cpp
    LIBS zarovu_client zarovu_account_testkit)
zarovu_add_test(NAME tst_signout SOURCES ${ZAROVU_ACCOUNT_TESTS}/tst_signout.cpp
    LIBS zarovu_client zarovu_account_testkit KEYRING)
zarovu_add_test(NAME tst_account_endtoend SOURCES ${ZAROVU_ACCOUNT_TESTS}/tst_account_endtoend.cpp
    LIBS zarovu_client zarovu_e2e_fixture zarovu_account_testkit KEYRING TIMEOUT 240)
zarovu_add_test(NAME tst_sessionend SOURCES ${ZAROVU_ACCOUNT_TESTS}/tst_sessionend.cpp
    LIBS zarovu_client zarovu_e2e_fixture TIMEOUT 120)
