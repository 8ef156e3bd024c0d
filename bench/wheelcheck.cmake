# itemized wheel check: the guarantee walk against the plain one-set-at-a-time check
suite_bench(wheelcheck_bench LIBS wheelcheck_logic SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/wheelcheck_bench.cpp)
