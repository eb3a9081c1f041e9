# The installed desktop entry, AppStream metadata and systemd unit under their
# validators, and the Debian packages built from this tree.
add_test(NAME packaging_metadata
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/check-metadata ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
set_tests_properties(packaging_metadata PROPERTIES
    TIMEOUT 120 ENVIRONMENT "CMAKE=${CMAKE_COMMAND}")

# Packages of a sanitizer build would not be what users install.
if(NOT ZAROVU_SANITIZE)
    add_test(NAME packaging_debs
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/package-and-check ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
    set_tests_properties(packaging_debs PROPERTIES
        TIMEOUT 300 SKIP_RETURN_CODE 77 ENVIRONMENT "CPACK=${CMAKE_CPACK_COMMAND}")
endif()
