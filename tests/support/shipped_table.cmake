# The table and scripts the program embeds, loaded as it loads them: plain C++ over the assets, with
# no test framework, so that the tests and the benchmarks share it whichever of them are built.
add_library(shipped_table STATIC "${CMAKE_CURRENT_LIST_DIR}/shipped_table.cpp")
jadeink_target(shipped_table)
target_include_directories(shipped_table PUBLIC "${PROJECT_SOURCE_DIR}/tests")
target_link_libraries(shipped_table PUBLIC dictionary PRIVATE assets)
