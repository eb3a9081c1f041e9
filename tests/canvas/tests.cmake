# The editor canvas: drawing rules, selection tracking and pictures.
add_library(zarovu_canvas_fixture STATIC
    ${CMAKE_CURRENT_LIST_DIR}/slidefixture.cpp ${CMAKE_CURRENT_LIST_DIR}/slidefixture.h)
target_link_libraries(zarovu_canvas_fixture PUBLIC zarovu_client)

zarovu_add_test(NAME tst_canvas SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_canvas.cpp
    LIBS zarovu_canvas_fixture)
zarovu_add_test(NAME tst_canvaspictures SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_canvaspictures.cpp
    LIBS zarovu_canvas_fixture)
zarovu_add_test(NAME tst_elementitem SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_elementitem.cpp
    LIBS zarovu_render)

# Pictures saved to our real velmora-server and drawn where their files are not.
zarovu_add_test(NAME tst_picturestore_endtoend
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_picturestore_endtoend.cpp
    LIBS zarovu_client zarovu_e2e_fixture TIMEOUT 180)
