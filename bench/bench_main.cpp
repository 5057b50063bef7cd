// jadeink_bench: the game's speed figures. Each benchmark lives in the file of its subject.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
