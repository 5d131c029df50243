# Batched compiles: several sources of one folder compiled as one translation
# unit. The headers every file includes (Qt, the JSON library, coroutines, the
# records) are then parsed, instantiated and optimised once a batch instead of
# once a file, which halves the compile work of a cold build.
#
# A batch file includes its sources by their path under a folder that is on
# the include path (src/ or tests/), never by an absolute path: it reads the
# same in every clone, so the compiler cache serves a clone in another folder.
# Batch files are rewritten only when their list changes.

option(KOVRA_BATCH "Compile sources in batches (faster cold builds, slower one-file rebuilds)" ON)
set(KOVRA_BATCH_SIZE 8 CACHE STRING "Sources of one folder compiled together")
# Test code is compiled unoptimised, so a program's share of the work is mostly
# what every topic includes and instantiates again: larger programs pay it fewer
# times.
set(KOVRA_TEST_BATCH_SIZE 16 CACHE STRING "Test topics of one folder in one program")

# Writes `content` to `file` and adds it to `target`.
function(kovra_batch_file target file content)
  file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
  target_sources(${target} PRIVATE ${file})
  # GCC warns of file-local types inside any included source's classes,
  # which is every source here.
  set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES
    SKIP_AUTOMOC ON COMPILE_OPTIONS -Wno-subobject-linkage)
endfunction()

# Automoc reruns only when a file it read last time changes, so a class in a
# file new to the target would go unmocced until a clean build (a link error
# on its vtable). When the target's list of files changes at configure time,
# its automoc stamp is dropped and the next build runs automoc again.
function(kovra_autogen_follows target files)
  list(SORT files)
  string(REPLACE ";" "\n" listed "${files}")
  set(list_file ${CMAKE_BINARY_DIR}/batches/${target}/sources.txt)
  set(before "")
  if(EXISTS ${list_file})
    file(READ ${list_file} before)
  endif()
  if(NOT before STREQUAL "${listed}\n")
    file(WRITE ${list_file} "${listed}\n")
    get_target_property(binary_dir ${target} BINARY_DIR)
    file(REMOVE ${binary_dir}/${target}_autogen/timestamp)
  endif()
endfunction()

# Compiles the .cpp sources of a library target in batches, grouped by folder
# under `root`. Sources named in `KOVRA_UNBATCHED` (per-source flags, which a
# batch cannot carry) keep their own compile. Automoc still scans the sources.
function(kovra_batch_library target root)
  if(NOT KOVRA_BATCH)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(groups "")
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$" OR source IN_LIST KOVRA_UNBATCHED)
      continue()
    endif()
    file(RELATIVE_PATH rel ${root} ${source})
    get_filename_component(dir ${rel} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${dir}" group)
    list(APPEND groups ${group})
    list(APPEND members_${group} ${rel})
  endforeach()
  list(REMOVE_DUPLICATES groups)
  kovra_autogen_follows(${target} "${sources}")
  foreach(group ${groups})
    list(SORT members_${group})
    list(LENGTH members_${group} total)
    if(total LESS 2)
      continue()
    endif()
    set(index 0)
    set(count 0)
    set(content "")
    foreach(rel ${members_${group}})
      string(APPEND content "#include \"${rel}\"\n")
      set_source_files_properties(${root}/${rel} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
      math(EXPR count "${count} + 1")
      if(count EQUAL KOVRA_BATCH_SIZE)
        kovra_batch_file(${target} ${CMAKE_BINARY_DIR}/batches/${target}/${group}_${index}.cpp "${content}")
        math(EXPR index "${index} + 1")
        set(count 0)
        set(content "")
      endif()
    endforeach()
    if(count GREATER 0)
      kovra_batch_file(${target} ${CMAKE_BINARY_DIR}/batches/${target}/${group}_${index}.cpp "${content}")
    endif()
  endforeach()
endfunction()

# --- test programs ------------------------------------------------------------
# Test topics of one folder that link the same libraries share a program of up
# to KOVRA_TEST_BATCH_SIZE topics; `<program> tst_topic` runs one (see
# tests/support/TestBatch.h). Each topic is compiled in a namespace of its own,
# so the file-local names of two topics never meet; the headers they include
# come first, outside every namespace. A topic with a main of its own, or
# whose moc output automoc must find, keeps a program of its own.

# Whether `source` can join a batch; `metatypes` gets what it declares.
function(kovra_test_batchable source out metatypes)
  set(${out} FALSE PARENT_SCOPE)
  set(${metatypes} "" PARENT_SCOPE)
  if(NOT KOVRA_BATCH OR source IN_LIST KOVRA_UNBATCHED_TESTS)
    return()
  endif()
  get_filename_component(name ${source} NAME_WE)
  file(STRINGS ${source} mains REGEX "^QTEST_(MAIN|GUILESS_MAIN|APPLESS_MAIN)\\(")
  file(STRINGS ${source} own_main REGEX "^int main")
  file(STRINGS ${source} other_moc REGEX "^#include \"moc_")
  file(STRINGS ${source} meta_lines REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
  file(STRINGS ${source} own_moc REGEX "^#include \"${name}\\.moc\"")
  if(NOT mains OR own_main OR other_moc OR (meta_lines AND NOT own_moc))
    return()
  endif()
  file(STRINGS ${source} declared REGEX "^Q_DECLARE_METATYPE\\(")
  set(${out} TRUE PARENT_SCOPE)
  set(${metatypes} "${declared}" PARENT_SCOPE)
endfunction()

# The include lines of `source` that go to the head of its batch: headers only
# (a .def included inside a function stays there), the topic's own folder
# spelled out, its own moc output left in place.
function(kovra_test_head_includes source out)
  get_filename_component(name ${source} NAME_WE)
  get_filename_component(dir ${source} DIRECTORY)
  get_filename_component(folder ${dir} NAME)
  file(STRINGS ${source} lines REGEX "^#include[ \t]*[<\"]")
  set(head "")
  foreach(line ${lines})
    if(line MATCHES "^#include[ \t]*\"([^\"]+)\"")
      set(file ${CMAKE_MATCH_1})
      if(NOT file MATCHES "\\.(h|hpp)$")
        continue()
      endif()
      if(EXISTS ${dir}/${file})
        list(APPEND head "#include \"${folder}/${file}\"")
      else()
        list(APPEND head "#include \"${file}\"")
      endif()
    elseif(line MATCHES "^#include[ \t]*(<[^>]+>)")
      list(APPEND head "#include ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${head}" PARENT_SCOPE)
endfunction()

# Writes the batch program `target` for the topics in `sources`.
function(kovra_test_batch_program target sources)
  set(head "")
  set(body "")
  foreach(source ${sources})
    # The head of the batch is read from the topics' includes: an edited
    # topic configures again, so a new include reaches the head.
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    kovra_test_head_includes(${source} includes)
    list(APPEND head ${includes})
    get_filename_component(name ${source} NAME_WE)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${source})
    string(APPEND body
      "#define KOVRA_TEST_NAME \"${name}\"\n#define KOVRA_TEST_NS batch_${name}\n"
      "namespace batch_${name} {\n#include \"${rel}\"\n}  // namespace batch_${name}\n"
      "#undef KOVRA_TEST_NAME\n#undef KOVRA_TEST_NS\n\n")
  endforeach()
  list(REMOVE_DUPLICATES head)
  list(JOIN head "\n" head)
  list(GET sources 0 first)
  get_filename_component(first_dir ${first} DIRECTORY)
  get_filename_component(folder ${first_dir} NAME)
  set(file ${CMAKE_BINARY_DIR}/batches/tests/${target}.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT
    "// Test topics of tests/${folder} in one program.\n${head}\n#include \"support/TestBatch.h\"\n\n${body}\
int main(int argc, char **argv) { return testbatch::run(argc, argv, \"${folder}_\"); }\n" @ONLY)
  kovra_test_program(${target} ${file} "${sources}")
  set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    add_test(NAME ${folder}/${name} COMMAND ${target} ${name})
    kovra_test_defaults(${folder}/${name})
  endforeach()
endfunction()

# Every tests/<folder>/tst_<topic>.cpp: batched where it can be, else a
# program of its own named <folder>_tst_<topic>.
function(kovra_add_tests sources)
  set(groups "")
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    get_filename_component(dir ${source} DIRECTORY)
    get_filename_component(folder ${dir} NAME)
    kovra_test_batchable(${source} batchable metatypes)
    if(NOT batchable)
      kovra_test_program(${folder}_${name} ${source} ${source})
      add_test(NAME ${folder}/${name} COMMAND ${folder}_${name})
      kovra_test_defaults(${folder}/${name})
      continue()
    endif()
    kovra_test_libraries(${source} kind)
    set(group ${folder}_${kind})
    if(NOT group IN_LIST groups)
      list(APPEND groups ${group})
      set(count_${group} 0)
    endif()
    # The first batch with room where no topic declares the same metatype.
    set(index 0)
    while(TRUE)
      set(batch ${group}_${index})
      if(NOT DEFINED members_${batch})
        set(members_${batch} "")
        set(types_${batch} "")
        math(EXPR count_${group} "${count_${group}} + 1")
      endif()
      list(LENGTH members_${batch} size)
      set(clash FALSE)
      foreach(type ${metatypes})
        if(type IN_LIST types_${batch})
          set(clash TRUE)
        endif()
      endforeach()
      if(size LESS KOVRA_TEST_BATCH_SIZE AND NOT clash)
        break()
      endif()
      math(EXPR index "${index} + 1")
    endwhile()
    list(APPEND members_${batch} ${source})
    list(APPEND types_${batch} ${metatypes})
  endforeach()
  foreach(group ${groups})
    math(EXPR last "${count_${group}} - 1")
    foreach(index RANGE ${last})
      set(batch ${group}_${index})
      list(LENGTH members_${batch} size)
      if(size EQUAL 1)
        # One topic alone keeps its own program and name.
        get_filename_component(name ${members_${batch}} NAME_WE)
        string(REGEX REPLACE "_[a-z]+_[0-9]+$" "" folder ${batch})
        kovra_test_program(${folder}_${name} ${members_${batch}} ${members_${batch}})
        add_test(NAME ${folder}/${name} COMMAND ${folder}_${name})
        kovra_test_defaults(${folder}/${name})
      else()
        kovra_test_batch_program(tests_${batch} "${members_${batch}}")
      endif()
    endforeach()
  endforeach()
endfunction()
