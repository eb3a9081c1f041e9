# bench-open: the time from the editor's open request to the first paint of
# the slide, for 20 and 500 slides, against the bare fetch and parse, and the
# memory of the open. Runs on its own: "build/<dir>/bench/bench-open".
#
# bench-startup: the editor's start-up milestones against a bare Qt window
# (bench-barewindow), in a session bus with a headless Secret Service that
# holds the account's token: "cmake --build <dir> --target bench-startup", or
# bench/bench-startup with the path of bench-startup-times.
zarovu_add_service_bench(bench-open ${CMAKE_CURRENT_LIST_DIR}/opentimes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/procmemory.cpp ${CMAKE_CURRENT_LIST_DIR}/procmemory.h)

# The comparator takes the trace unit's source alone, so it loads no more
# libraries than a bare window needs.
add_executable(bench-barewindow ${CMAKE_CURRENT_LIST_DIR}/barewindow.cpp
    ${PROJECT_SOURCE_DIR}/document/startuptrace.cpp)
target_include_directories(bench-barewindow PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(bench-barewindow PRIVATE zarovu_build_flags Qt6::Widgets)

zarovu_add_service_bench(bench-startup-times ${CMAKE_CURRENT_LIST_DIR}/startuptimes.cpp)
target_compile_definitions(bench-startup-times PRIVATE
    ZAROVU_BINARY="$<TARGET_FILE:zarovu>" BARE_WINDOW_BINARY="$<TARGET_FILE:bench-barewindow>")
add_dependencies(bench-startup-times zarovu bench-barewindow)

add_custom_target(bench-startup
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/bench-startup $<TARGET_FILE:bench-startup-times>
    DEPENDS bench-startup-times
    USES_TERMINAL
    COMMENT "Timing the editor's start-up against a bare window")

# bench-pictures: saving a presentation of 20 photos (first and second save)
# and opening it with neither the files nor a picture cache.
zarovu_add_service_bench(bench-pictures ${CMAKE_CURRENT_LIST_DIR}/picturetimes.cpp)
