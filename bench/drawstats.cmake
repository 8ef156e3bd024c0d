# draw-history statistics: coverage cycles, rolling top ten and draw windows,
# each fast engine against its plain reference on the same history
suite_bench(drawstats_bench LIBS drawstats_logic SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/drawstats_bench.cpp)
