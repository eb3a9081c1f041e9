# bench-canvas: canvas redraw times with the picture cache warm and turned off.
add_executable(bench-canvas ${CMAKE_CURRENT_LIST_DIR}/canvasredraw.cpp)
target_link_libraries(bench-canvas PRIVATE zarovu_client)
