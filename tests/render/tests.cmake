# The one slide renderer: a slide drawn in every place that draws slides, and
# the slide list's thumbnails following the presentation.
zarovu_add_test(NAME tst_slideplaces SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_slideplaces.cpp
    LIBS zarovu_show_fixture zarovu_pdf_reader)

# Rich text as drawn: plain decks exactly as before, lists, alignment, fit and
# fonts.
zarovu_add_test(NAME tst_richtextdrawing
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_richtextdrawing.cpp LIBS zarovu_render)
target_compile_definitions(tst_richtextdrawing PRIVATE
    ZAROVU_RENDER_TESTS="${CMAKE_CURRENT_LIST_DIR}")
