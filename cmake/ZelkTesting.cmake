# Test helpers shared by every tests/ folder.
#
# zelk_add_test_suite(NAME n DIR d LIBS l... [SERIAL_DB | TWO_SERVERS])
#   Globs d/*_test.cpp (recursively) and builds one executable per label:
#     *_db_test.cpp -> label db  (needs the instance of scripts/db)
#     *_ui_test.cpp -> label ui  (Qt widgets, offscreen platform); a ui
#       executable with a *_db_ui_test.cpp (widgets over the database) is
#       labelled db too, so it runs against every server
#     other *_test.cpp -> label unit
#   SERIAL_DB: the db and ui tests of this suite write the shared `zelk` schema,
#   so each of their processes holds a server to itself (ZELK_TEST_OWN_SERVER=1;
#   support/test_database.cpp takes a free one of ZELK_TEST_DB_POOL), and ctest,
#   given scripts/test's resource file, runs as many at once as there are servers
#   (resource "zelk_servers"). Without the file they wait for a server instead.
#   TWO_SERVERS: as SERIAL_DB, but each test takes two servers of the flavor, both
#   handed out together (ctest's resource groups; ZELK_TEST_SERVERS=2 makes the
#   process take both when it starts), so two such tests never wait for each
#   other. Their label is db_two_servers (`-L db` still runs them); a pool of one
#   server leaves them out (scripts/test adds `-LE two_servers`).
#   Every executable's main gives its process a home of its own inside the
#   build tree (support/test_home.hpp), so tests never touch the user's files.
#   Each executable is also listed in <build>/suites/<target>.txt as
#   "<path> serial|pair|parallel [db]", for scripts/test's run of every binary
#   whole (serial: on a server of its own, as many at once as there are servers;
#   pair: on two servers of its own).
#
# zelk_add_fuzz_target(NAME n SOURCE s... [LIBS l...] [INCLUDES d...])
#   The sources define LLVMFuzzerTestOneInput (Qt-free code of the app can be
#   listed as a source, since the fuzz build has no app library). With ZELK_FUZZ it becomes a libFuzzer
#   binary plus a bounded fuzz run (label fuzz); always it is also built as a
#   regression runner over tests/fuzz/corpus/n (label unit).

include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/ZelkBatches.cmake)

# Test files compile in batches of this many, one translation unit a batch:
# every test file parses the same heavy headers, and a batch of six builds in
# about 40% of the time the six take apart. 1 compiles each file alone.
set(ZELK_TEST_BATCH 8 CACHE STRING "Test files compiled together in one unit (1: each alone)")

function(zelk_add_test_suite)
  cmake_parse_arguments(S "SERIAL_DB;TWO_SERVERS" "NAME;DIR" "LIBS" ${ARGN})
  if(ZELK_FUZZ)
    return()
  endif()
  find_package(GTest REQUIRED)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${S_DIR}/*_test.cpp)
  set(db_sources)
  set(ui_sources)
  set(unit_sources)
  foreach(f IN LISTS all)
    if(f MATCHES "_db_test\\.cpp$")
      list(APPEND db_sources ${f})
    elseif(f MATCHES "_ui_test\\.cpp$")
      list(APPEND ui_sources ${f})
    else()
      list(APPEND unit_sources ${f})
    endif()
  endforeach()
  foreach(label unit db ui)
    if(NOT ${label}_sources)
      continue()
    endif()
    set(target ${S_NAME}_${label}_tests)
    zelk_batches(units ${target} ROOT ${PROJECT_SOURCE_DIR}/tests SIZE ${ZELK_TEST_BATCH} SOURCES ${${label}_sources})
    add_executable(${target} ${units} ${PROJECT_SOURCE_DIR}/tests/support/main/test_main.cpp)
    set(libs ${S_LIBS})
    list(TRANSFORM libs REPLACE "^zelk_core$" zelk_core_shared)
    target_link_libraries(${target} PRIVATE ${libs} zelk_test_support GTest::gmock GTest::gtest)
    if("zelk_core" IN_LIST S_LIBS)
      # The view models come built from zelk_test_view_models instead of from each file.
      target_link_libraries(${target} PRIVATE zelk_test_view_models)
      target_compile_definitions(${target} PRIVATE ZELK_EXTERN_VIEW_MODELS=1)
      # The main then hands the application in-memory credential stores only.
      # Only the main sees the definition, so the test files' compiles stay as they are.
      set_target_properties(${target} PROPERTIES ZELK_APP_TEST ON)
      set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/support/main/test_main.cpp PROPERTIES
        COMPILE_DEFINITIONS "$<$<BOOL:$<TARGET_PROPERTY:ZELK_APP_TEST>>:ZELK_APP_TEST=1>")
    endif()
    if(label STREQUAL "ui")
      # The ui main runs every test inside one QApplication on the offscreen platform.
      find_package(Qt6 REQUIRED COMPONENTS Widgets)
      target_link_libraries(${target} PRIVATE Qt6::Widgets)
      target_compile_definitions(${target} PRIVATE ZELK_UI_TEST=1)
    endif()
    set(labels ${label})
    set(uses_db "")
    if(label STREQUAL "db")
      set(uses_db " db")
    elseif(label STREQUAL "ui")
      foreach(f IN LISTS ui_sources)
        if(f MATCHES "_db_ui_test\\.cpp$")
          # One label that both `-L ui` and `-L db` match (ctest's -L is a
          # regular expression): a list of two would reach the discovered
          # tests flattened, as LABELS ui and a property named db.
          set(labels ui_db)
          set(uses_db " db")
          break()
        endif()
      endforeach()
    endif()
    set(props LABELS "${labels}" TIMEOUT 300)
    set(mode parallel)
    if(label STREQUAL "db" AND S_TWO_SERVERS)
      set(props LABELS db_two_servers TIMEOUT 300 RESOURCE_GROUPS "2,zelk_servers:1" ENVIRONMENT ZELK_TEST_SERVERS=2)
      set(mode pair)
    elseif((label STREQUAL "db" OR label STREQUAL "ui") AND S_SERIAL_DB)
      list(APPEND props RESOURCE_GROUPS zelk_servers:1 ENVIRONMENT ZELK_TEST_OWN_SERVER=1)
      set(mode serial)
    endif()
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/suites/${target}.txt CONTENT "$<TARGET_FILE:${target}> ${mode}${uses_db}\n")
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      TEST_PREFIX "${S_NAME}."
      PROPERTIES ${props})
  endforeach()
endfunction()

function(zelk_add_fuzz_target)
  cmake_parse_arguments(F "" "NAME" "SOURCE;LIBS;INCLUDES" ${ARGN})
  set(corpus ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${F_NAME})
  if(ZELK_FUZZ)
    add_executable(fuzz_${F_NAME} ${F_SOURCE})
    target_link_libraries(fuzz_${F_NAME} PRIVATE ${F_LIBS})
    target_include_directories(fuzz_${F_NAME} PRIVATE ${F_INCLUDES})
    target_link_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer)
    set(seconds $ENV{ZELK_FUZZ_SECONDS})
    if(NOT seconds)
      set(seconds 60)
    endif()
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz_corpus/${F_NAME})
    add_test(NAME fuzz.${F_NAME}
      COMMAND fuzz_${F_NAME} -max_total_time=${seconds} -timeout=10 -rss_limit_mb=2048
              ${CMAKE_BINARY_DIR}/fuzz_corpus/${F_NAME} ${corpus})
    set_tests_properties(fuzz.${F_NAME} PROPERTIES LABELS fuzz TIMEOUT 900)
  else()
    add_executable(fuzz_regression_${F_NAME} ${F_SOURCE} ${PROJECT_SOURCE_DIR}/tests/fuzz/regression_main.cpp)
    target_link_libraries(fuzz_regression_${F_NAME} PRIVATE ${F_LIBS})
    target_include_directories(fuzz_regression_${F_NAME} PRIVATE ${F_INCLUDES})
    add_test(NAME fuzz_regression.${F_NAME} COMMAND fuzz_regression_${F_NAME} ${corpus})
    set_tests_properties(fuzz_regression.${F_NAME} PROPERTIES LABELS unit TIMEOUT 300)
  endif()
endfunction()
