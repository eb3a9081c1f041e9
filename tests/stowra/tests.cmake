# The Stowra dialog: on its own against a scripted service, inside the editor
# window (saving first, the window going away during a wait), and end to end
# against our real service.
set(stowra_tests ${CMAKE_CURRENT_LIST_DIR})
add_library(zarovu_stowra_support STATIC
    ${stowra_tests}/dialogdriver.cpp ${stowra_tests}/dialogdriver.h
    ${stowra_tests}/stowrastub.cpp ${stowra_tests}/stowrastub.h)
target_link_libraries(zarovu_stowra_support PUBLIC zarovu_test_support zarovu_window)

zarovu_add_test(NAME tst_drivedialog SOURCES ${stowra_tests}/tst_drivedialog.cpp
    LIBS zarovu_window zarovu_stowra_support)
zarovu_add_test(NAME tst_drivewindow SOURCES ${stowra_tests}/tst_drivewindow.cpp
    LIBS zarovu_window zarovu_stowra_support)
zarovu_add_test(NAME tst_driveendtoend SOURCES ${stowra_tests}/tst_driveendtoend.cpp
    LIBS zarovu_window zarovu_stowra_support zarovu_e2e_fixture TIMEOUT 300)
zarovu_add_test(NAME tst_pagedlists SOURCES ${stowra_tests}/tst_pagedlists.cpp
    LIBS zarovu_window zarovu_stowra_support zarovu_e2e_fixture TIMEOUT 300)
