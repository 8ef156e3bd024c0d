# keno count stores: rank and unrank against the design's routines, adding
# draws in memory against the record-by-record store, and the full-size
# stores (rebuild, 10,000 draws added, the most-drawn scan).
suite_bench(kenosets_bench LIBS kenosets_logic SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/kenosets_bench.cpp)
