# StormLib is the peer to beat; the test archive is built once into the build tree.
find_path(STORMLIB_INCLUDE_DIR StormLib.h REQUIRED)
find_library(STORMLIB_LIBRARY NAMES storm REQUIRED)
target_include_directories(${BENCH_TARGET} PRIVATE ${STORMLIB_INCLUDE_DIR})
target_link_libraries(${BENCH_TARGET} PRIVATE ${STORMLIB_LIBRARY})
target_compile_definitions(${BENCH_TARGET} PRIVATE
  GRAVIK_MPQ_BENCH_ARCHIVE="${CMAKE_BINARY_DIR}/bench_data/gravik_mpq_mixed_200mb_v2.mpq")
