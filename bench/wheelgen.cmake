# grouped generator benchmarks
suite_bench(wheelgen_bench LIBS wheelgen_logic SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/wheelgen_bench.cpp)
