# core benchmarks
suite_bench(core_bench LIBS suite_core SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core_bench.cpp)
