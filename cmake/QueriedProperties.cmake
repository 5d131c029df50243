# Writes the properties the program's queries name (every query handle
# declared in src/, "IntegerProperty<Record> name{id}") as rows of a
# QueriedProperty table. Run as a script:
#   cmake -DSRC=<src dir> -DOUT=<file> -P QueriedProperties.cmake
# The file is rewritten only when its rows change.
file(GLOB_RECURSE sources ${SRC}/*.h ${SRC}/*.cpp)
list(FILTER sources EXCLUDE REGEX "/platform/objectstore/")
set(handle "(Integer|Double|Bool|String)Property<([A-Za-z_][A-Za-z_0-9]*)>[ \t]+[A-Za-z_][A-Za-z_0-9]*[ \t]*{[ \t]*([0-9]+)[ \t]*}")
set(rows "")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "Property<")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "${handle}" found "${line}")
    foreach(one IN LISTS found)
      string(REGEX MATCH "${handle}" _ "${one}")
      string(SUBSTRING "${CMAKE_MATCH_1}" 0 1 kind)
      list(APPEND rows "{\"${CMAKE_MATCH_2}\", ${CMAKE_MATCH_3}, '${kind}'},")
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES rows)
list(SORT rows)
list(JOIN rows "\n" body)
file(WRITE ${OUT}.new "// Made by cmake/QueriedProperties.cmake from the query handles in src/.\n${body}\n")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
