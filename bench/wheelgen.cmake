# grouped generator benchmarks
suite_bench(wheelgen_bench LIBS wheelgen_logic SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/wheelgen_bench.cpp)
# the main window's generation run against the engine alone
suite_bench(groupwheel_window_bench WINDOWS LIBS groupwheel_windows SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/groupwheel_window_bench.cpp)
