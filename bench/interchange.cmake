# bench-interchange: importing and exporting a 200-slide presentation with
# 40 pictures as .pptx and .odp, against opening the same presentation from
# velmora-server in the editor (as bench-open does) and against serialising
# and parsing the same Deck as JSON. Runs on its own:
# "build/<dir>/bench/bench-interchange".
zarovu_add_service_bench(bench-interchange ${CMAKE_CURRENT_LIST_DIR}/interchangetimes.cpp)
set_target_properties(bench-interchange PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
