# Test archives and BLP icons are made with StormLib and libsquish, as in the tests.
find_path(ICON_BENCH_STORM_INCLUDE_DIR StormLib.h REQUIRED)
find_library(ICON_BENCH_STORM_LIBRARY NAMES storm REQUIRED)
find_path(ICON_BENCH_SQUISH_INCLUDE_DIR squish.h REQUIRED)
find_library(ICON_BENCH_SQUISH_LIBRARY NAMES squish REQUIRED)
target_include_directories(${BENCH_TARGET} PRIVATE ${ICON_BENCH_STORM_INCLUDE_DIR} ${ICON_BENCH_SQUISH_INCLUDE_DIR}
                                                   ${PROJECT_SOURCE_DIR}/tests/app_icons)
target_link_libraries(${BENCH_TARGET} PRIVATE ${ICON_BENCH_STORM_LIBRARY} ${ICON_BENCH_SQUISH_LIBRARY})
target_compile_definitions(${BENCH_TARGET} PRIVATE ICON_BENCH_DIR="${CMAKE_BINARY_DIR}/bench_data/icon_extraction")
