# bench-export: the PDF of a 500-slide presentation, pages per second and
# peak memory, against drawing the same slides to pictures. Runs on its own:
# "build/<dir>/bench/bench-export".
add_executable(bench-export ${CMAKE_CURRENT_LIST_DIR}/exporttimes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/procmemory.cpp ${CMAKE_CURRENT_LIST_DIR}/procmemory.h)
target_link_libraries(bench-export PRIVATE zarovu_client)
