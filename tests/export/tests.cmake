# Export, print and a slide as a picture: file names and printed pages
# without a window, then exports from the window read back with poppler's
# tools, and the command-line export against velmora-server.
zarovu_add_test(NAME tst_exportplan SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_exportplan.cpp
    LIBS zarovu_document)

add_library(zarovu_pdf_reader STATIC
    ${CMAKE_CURRENT_LIST_DIR}/pdfreader.cpp ${CMAKE_CURRENT_LIST_DIR}/pdfreader.h)
target_link_libraries(zarovu_pdf_reader PUBLIC zarovu_build_flags Qt6::Gui)

zarovu_add_test(NAME tst_export SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_export.cpp
    LIBS zarovu_canvasedit_fixture zarovu_pdf_reader)
zarovu_add_test(NAME tst_commandlineexport
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_commandlineexport.cpp
    LIBS zarovu_client zarovu_e2e_fixture zarovu_pdf_reader KEYRING TIMEOUT 180)
target_compile_definitions(tst_commandlineexport PRIVATE ZAROVU_BINARY="$<TARGET_FILE:zarovu>")
add_dependencies(tst_commandlineexport zarovu)

# Exports on a computer with neither the pictures' files nor their cached
# copies, against velmora-server, read back with poppler's tools.
zarovu_add_test(NAME tst_exportpictures_endtoend
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_exportpictures_endtoend.cpp
    LIBS zarovu_client zarovu_e2e_fixture zarovu_pdf_reader KEYRING TIMEOUT 180)
target_compile_definitions(tst_exportpictures_endtoend PRIVATE ZAROVU_BINARY="$<TARGET_FILE:zarovu>")
add_dependencies(tst_exportpictures_endtoend zarovu)
