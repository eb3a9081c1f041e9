# The start-up trace, read from the real editor binary started against our
# real service, signed in through a real Secret Service.
zarovu_add_test(NAME tst_startuptrace SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startuptrace.cpp
    LIBS zarovu_client zarovu_e2e_support KEYRING TIMEOUT 180)
target_compile_definitions(tst_startuptrace PRIVATE ZAROVU_BINARY="$<TARGET_FILE:zarovu>")
add_dependencies(tst_startuptrace zarovu)
