# Importing presentations of other editors: files written by independent
# programs (odfpy, pptxgenjs) at test time, and hostile archives built here.
# Its first run installs pptxgenjs from npm, which may take a while.
zarovu_add_test(NAME tst_interchange SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_interchange.cpp
    LIBS zarovu_interchange QuaZip::QuaZip TIMEOUT 240)
target_compile_definitions(tst_interchange PRIVATE
    ZAROVU_INTERCHANGE_TESTS="${CMAKE_CURRENT_LIST_DIR}")
# QuaZip brings Qt's compatibility module, whose definitions the shared
# precompiled headers were not made with.
set_target_properties(tst_interchange PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
# Where the test installs the independent writers it fetches, kept between runs.
target_compile_definitions(tst_interchange PRIVATE
    ZAROVU_INTERCHANGE_CACHE="${CMAKE_BINARY_DIR}/test-cache")

# Exports read back by odfpy and by our own import.
zarovu_add_test(NAME tst_interchangeexport
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_interchangeexport.cpp
    LIBS zarovu_interchange Qt6::Gui)
target_compile_definitions(tst_interchangeexport PRIVATE
    ZAROVU_INTERCHANGE_TESTS="${CMAKE_CURRENT_LIST_DIR}")
set_target_properties(tst_interchangeexport PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)

# Import and export against velmora-server: through the window and the
# command line, read back by odfpy, and a .pptx through LibreOffice.
zarovu_add_test(NAME tst_interchange_endtoend
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_interchange_endtoend.cpp
    LIBS zarovu_client zarovu_e2e_fixture QuaZip::QuaZip KEYRING TIMEOUT 240)
set_target_properties(tst_interchange_endtoend PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
target_compile_definitions(tst_interchange_endtoend PRIVATE
    ZAROVU_INTERCHANGE_TESTS="${CMAKE_CURRENT_LIST_DIR}" ZAROVU_BINARY="$<TARGET_FILE:zarovu>")
add_dependencies(tst_interchange_endtoend zarovu)
