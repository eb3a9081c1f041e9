# bench-service: wrk against velmora-server, with nginx serving the same bytes
# on loopback for comparison. "cmake --build <dir> --target bench-service"
# runs it with this build's server; bench/bench-service alone builds its own.
# bench-service-stress makes the load wrk cannot: held and trickling
# connections, a flood of sign-ins.
add_executable(bench-service-stress ${CMAKE_CURRENT_SOURCE_DIR}/servicestress.cpp)
target_link_libraries(bench-service-stress PRIVATE zarovu_build_flags)

add_custom_target(bench-service
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/bench-service $<TARGET_FILE:velmora-server>
            $<TARGET_FILE:bench-service-stress>
    DEPENDS velmora-server bench-service-stress
    USES_TERMINAL
    COMMENT "Benchmarking velmora-server against nginx (about five minutes)")

# bench-service-store: the cost of writes to an account holding many
# pictures, and a bystander's saves while "pictures gc" runs.
add_executable(bench-service-store ${CMAKE_CURRENT_SOURCE_DIR}/storetimes.cpp)
target_link_libraries(bench-service-store PRIVATE velmora_server_core Qt6::Network)
target_compile_definitions(bench-service-store PRIVATE
    VELMORA_SERVER_BINARY="$<TARGET_FILE:velmora-server>")

# bench-service-reads: a bystander's reads while a few accounts read large
# presentations on many connections each, within a memory budget.
add_executable(bench-service-reads ${CMAKE_CURRENT_SOURCE_DIR}/readtimes.cpp)
target_link_libraries(bench-service-reads PRIVATE zarovu_build_flags Qt6::Core)
target_compile_definitions(bench-service-reads PRIVATE
    VELMORA_SERVER_BINARY="$<TARGET_FILE:velmora-server>")
