# A cross build's table compiler: built for the build machine in a configure of its own and run
# there. Its output is the same bytes on every machine, and it links OpenCC, which a cross build
# would otherwise need for the target as well.
include(ExternalProject)
set(host_tools "${CMAKE_BINARY_DIR}/host_tools")
ExternalProject_Add(host_table_compiler
  SOURCE_DIR "${PROJECT_SOURCE_DIR}"
  BINARY_DIR "${host_tools}"
  CMAKE_ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release -DJADEINK_WITH_QT=OFF -DJADEINK_BUILD_TESTS=OFF
             -DJADEINK_BUILD_BENCH=OFF "-DJADEINK_IDIOMS_CSV=${JADEINK_IDIOMS_CSV}"
  BUILD_COMMAND "${CMAKE_COMMAND}" --build "${host_tools}" --target table_compiler
  BUILD_BYPRODUCTS "${host_tools}/tools/table_compiler/table_compiler"
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)
add_executable(table_compiler IMPORTED GLOBAL)
set_target_properties(table_compiler PROPERTIES
  IMPORTED_LOCATION "${host_tools}/tools/table_compiler/table_compiler"
  CROSSCOMPILING_EMULATOR "")
add_dependencies(table_compiler host_table_compiler)
