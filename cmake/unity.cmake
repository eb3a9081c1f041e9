# Unity builds: the sources of each of the project's libraries are compiled a
# batch at a time, so the headers and templates they share are compiled once
# a batch rather than once a file. It makes clean builds (the test script,
# CI) much faster and one-file rebuilds slower, so it is off by default.
option(ZAROVU_UNITY "Compile the project's libraries in batches of sources" OFF)

# Turns batches on for the static libraries of the given directories.
function(zarovu_unity_libraries)
    if(NOT ZAROVU_UNITY)
        return()
    endif()
    foreach(dir ${ARGN})
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(t ${targets})
            get_target_property(type ${t} TYPE)
            if(type STREQUAL "STATIC_LIBRARY")
                set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
            endif()
        endforeach()
    endforeach()
endfunction()
