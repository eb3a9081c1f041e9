# bench-live: two editors on one presentation; the time from one editor's
# save reply to the other editor's repaint of the saved change, over 50
# saves. Runs on its own: "build/<dir>/bench/bench-live".
zarovu_add_service_bench(bench-live ${CMAKE_CURRENT_LIST_DIR}/livetimes.cpp)
