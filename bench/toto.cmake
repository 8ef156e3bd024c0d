# toto result filter by file: the best hits of every row over the result
# lines, the distance table against the plain row x line walk
suite_bench(toto_bench LIBS toto_logic SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/toto_bench.cpp)
