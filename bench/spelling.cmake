# bench-spelling: loading each installed dictionary, checking the speaker
# notes of a slide (30 paragraphs) and a long text, and the suggestions for
# a word, with the system's dictionaries: "build/<dir>/bench/bench-spelling".
add_executable(bench-spelling ${CMAKE_CURRENT_LIST_DIR}/spellingtimes.cpp)
target_link_libraries(bench-spelling PRIVATE zarovu_spelling)
