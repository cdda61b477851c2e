# Source files compiled in batches: one generated translation unit includes
# several files, so the heavy headers they share are parsed once a batch.
#
# zelk_batches(out target ROOT dir SIZE n [ALONE regex] SOURCES files...)
#   Sets `out` to the batch files (under the current build folder) followed by
#   the files that compile alone. A batch includes its files by their path
#   below ROOT, which must be on the target's include path, so its text is the
#   same in any clone and the compiler cache still hits. A file compiles alone
#   when SIZE is 1 or less, when it has compile definitions of its own (a batch
#   would not see them) or when its path below ROOT matches ALONE. The batched
#   files stay in the target for editors, compiled only through their batch.
#   The names a batched file keeps to itself (an anonymous namespace, static
#   functions) must differ from those of the other files of its target.
function(zelk_batches out target)
  cmake_parse_arguments(B "" "ROOT;SIZE;ALONE" "SOURCES" ${ARGN})
  set(sources ${B_SOURCES})
  list(LENGTH sources count)
  if(B_SIZE LESS_EQUAL 1 OR count LESS 2)
    set(${out} ${sources} PARENT_SCOPE)
    return()
  endif()
  list(SORT sources)
  set(alone)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${B_ROOT} ${source})
    get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
    if(definitions OR (B_ALONE AND relative MATCHES "${B_ALONE}"))
      list(APPEND alone ${source})
    endif()
  endforeach()
  if(alone)
    list(REMOVE_ITEM sources ${alone})
  endif()
  set(batches)
  set(index 0)
  set(content "")
  set(inBatch 0)
  list(LENGTH sources left)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${B_ROOT} ${source})
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR inBatch "${inBatch} + 1")
    math(EXPR left "${left} - 1")
    if(inBatch EQUAL B_SIZE OR left EQUAL 0)
      # Rewritten only when its list changes, so an unchanged batch stays built.
      set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/${target}_${index}.cpp)
      file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
      list(APPEND batches ${batch})
      math(EXPR index "${index} + 1")
      set(content "")
      set(inBatch 0)
    endif()
  endforeach()
  if(sources)
    set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
  endif()
  # GCC takes a batched file for a header and warns when a class defined there
  # has a member of an anonymous-namespace type; in a source file that is fine.
  if(batches AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_source_files_properties(${batches} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  endif()
  set(${out} ${batches} ${sources} ${alone} PARENT_SCOPE)
endfunction()
