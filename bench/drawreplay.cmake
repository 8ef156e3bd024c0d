# keno replay: the indexed engine against the plain per-row, per-draw walk
suite_bench(drawreplay_bench LIBS drawreplay_logic SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/drawreplay_bench.cpp)
