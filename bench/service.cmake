# bench-service: wrk against velmora-server, with nginx serving the same bytes
# on loopback for comparison. "cmake --build <dir> --target bench-service"
# runs it with this build's server; bench/bench-service alone builds its own.
add_custom_target(bench-service
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/bench-service $<TARGET_FILE:velmora-server>
    DEPENDS velmora-server
    USES_TERMINAL
    COMMENT "Benchmarking velmora-server against nginx (about two minutes)")
