# toto result filters: the best hits of every row over the result lines,
# the distance table against the plain row x line walk; the whole hit check
# through the window against its filter run and the one-at-a-time selection
suite_bench(toto_bench WINDOWS LIBS toto_shared SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/toto_bench.cpp)
