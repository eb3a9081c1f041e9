# bench-interchange: importing and exporting a 200-slide presentation with
# 40 pictures as .pptx and .odp, against serialising and parsing the same
# Deck as JSON. Runs on its own: "build/<dir>/bench/bench-interchange".
add_executable(bench-interchange ${CMAKE_CURRENT_LIST_DIR}/interchangetimes.cpp)
target_link_libraries(bench-interchange PRIVATE zarovu_interchange Qt6::Gui)
set_target_properties(bench-interchange PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
