# The fuzz build: clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer over the
# readers of outside bytes, and nothing else of the game, so that it builds in little time.
#
# Included by the top CMakeLists.txt instead of the game's targets when JADEINK_FUZZ is on.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "JADEINK_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++-14")
endif()
if(JADEINK_SANITIZE)
  message(FATAL_ERROR "JADEINK_FUZZ already builds with the sanitizers; leave JADEINK_SANITIZE off")
endif()

# Every object is instrumented for coverage and the sanitizers; only the fuzz executables link
# libFuzzer's main (tests/fuzz).
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)

# The plain libraries the readers live in, without their windows: the notebook's and the records'
# file layers are added on their own, the rest of the Qt side not at all.
set(JADEINK_WITH_QT OFF)
add_subdirectory(src/texts)
add_subdirectory(src/dictionary)
add_subdirectory(src/records)
add_subdirectory(src/storage)
add_subdirectory(src/records/store)
add_subdirectory(src/review)
add_subdirectory(src/notebook)
add_subdirectory(src/notebook/store)
add_subdirectory(src/engine)
add_subdirectory(src/saved_game)
add_subdirectory(tests/support)
add_subdirectory(tests/fuzz)
