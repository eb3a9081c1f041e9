# Start-up against our real service, signed in through a real Secret Service:
# the trace of the real editor binary, and the requests that wait for the
# token while the window is built.
zarovu_add_test(NAME tst_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startup.cpp
    LIBS zarovu_client zarovu_e2e_fixture KEYRING TIMEOUT 180)
target_compile_definitions(tst_startup PRIVATE ZAROVU_BINARY="$<TARGET_FILE:zarovu>")
add_dependencies(tst_startup zarovu)

# The binary's own options and the usage.
zarovu_add_test(NAME tst_commandline SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_commandline.cpp
    LIBS Qt6::Core)
target_compile_definitions(tst_commandline PRIVATE ZAROVU_BINARY="$<TARGET_FILE:zarovu>")
add_dependencies(tst_commandline zarovu)
