# error-wheel generator: the indexed engine against the plain walk, all cores against one
suite_bench(errorwheel_bench LIBS errorwheel_logic SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/errorwheel_bench.cpp)
