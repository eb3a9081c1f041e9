# bench-canvas: canvas redraw times with the picture cache warm and turned off,
# and the time of a step to the same slide in the show, cache warm.
add_executable(bench-canvas ${CMAKE_CURRENT_LIST_DIR}/canvasredraw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/showstep.cpp ${CMAKE_CURRENT_LIST_DIR}/showstep.h)
target_link_libraries(bench-canvas PRIVATE zarovu_client)
