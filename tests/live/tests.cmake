# Working together: two editors on one presentation against our real
# service, following its event stream, and the stream client alone.
zarovu_add_test(NAME tst_liveediting SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_liveediting.cpp
    LIBS zarovu_client zarovu_e2e_fixture)
