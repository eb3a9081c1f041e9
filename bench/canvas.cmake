# bench-canvas: canvas redraw times with the picture cache warm and turned off,
# the time of a step to the same slide in the show, cache warm, and of the
# mouse moves and repaints while a picture is dragged on the canvas, of the
# keys typed into a long text box with spelling on and off, and of a key typed
# into a box of 30 rich paragraphs.
add_executable(bench-canvas ${CMAKE_CURRENT_LIST_DIR}/canvasredraw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/showstep.cpp ${CMAKE_CURRENT_LIST_DIR}/showstep.h
    ${CMAKE_CURRENT_LIST_DIR}/canvasdrag.cpp ${CMAKE_CURRENT_LIST_DIR}/canvasdrag.h
    ${CMAKE_CURRENT_LIST_DIR}/canvastyping.cpp ${CMAKE_CURRENT_LIST_DIR}/canvastyping.h
    ${CMAKE_CURRENT_LIST_DIR}/richtyping.cpp ${CMAKE_CURRENT_LIST_DIR}/richtyping.h)
target_link_libraries(bench-canvas PRIVATE zarovu_client)
