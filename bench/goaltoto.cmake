# goal-toto wheel editor: the counting coverage engine against the plain outcome walk
suite_bench(goaltoto_bench LIBS goaltoto_logic SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/goaltoto_bench.cpp)
