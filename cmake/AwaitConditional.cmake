# A co_await inside a conditional expression (`x = ok ? co_await a() : b;`), or
# a conditional inside a co_await expression whose branches make temporaries
# (`co_await f(ok ? QString(a) : QString(b))`), corrupts the heap under GCC 12's
# coroutines: the temporary of the branch not taken is destroyed all the same.
# The value is computed into a local first, then awaited.
#
# Run as a script (the layers/await_conditional test):
#   cmake -DSOURCE_DIR=<root> -P AwaitConditional.cmake
# fails naming each file and line where one statement holds both
# (tests/layers/ holds the check's own examples and is left out).

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
  ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
  ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
set(found 0)
foreach(file ${files})
  if(file MATCHES "/node_modules/" OR file MATCHES "^tests/layers/")
    continue()
  endif()
  file(READ ${SOURCE_DIR}/${file} text)
  if(NOT text MATCHES "co_await")
    continue()
  endif()
  # Comments, character and string literals may hold "?" and ":" in prose.
  string(REGEX REPLACE "//[^\n]*" "" code "${text}")
  string(REGEX REPLACE "'(\\\\.|[^'\\\\\n])'" "0" code "${code}")
  string(REGEX REPLACE "\"(\\\\.|[^\"\\\\\n])*\"" "0" code "${code}")
  # Statements run between ";", "{" and "}": a lambda's body stands apart.
  string(REGEX MATCHALL "[^;{}]*co_await[^;{}]*" statements "${code}")
  foreach(statement ${statements})
    string(REPLACE "::" "" flat "${statement}")
    # A co_await in either branch of a conditional, or a conditional inside
    # what is awaited; a conditional ended before the co_await is harmless.
    if(flat MATCHES "\\?[^:]*co_await" OR flat MATCHES "\\?[^:]*:[^:]*co_await"
       OR flat MATCHES "co_await[^?]*\\?[^:]*:")
      string(FIND "${code}" "${statement}" at)
      string(SUBSTRING "${code}" 0 ${at} before)
      string(REGEX MATCHALL "\n" lines "${before}")
      list(LENGTH lines line)
      string(REGEX MATCH "^[ \t\n]*" lead "${statement}")
      string(REGEX MATCHALL "\n" leadLines "${lead}")
      list(LENGTH leadLines skip)
      math(EXPR line "${line} + ${skip} + 1")
      string(REGEX REPLACE "[ \t\n]+" " " shown "${statement}")
      string(STRIP "${shown}" shown)
      string(SUBSTRING "${shown}" 0 100 shown)
      message("${file}:${line}: a conditional and a co_await in one statement: ${shown}")
      math(EXPR found "${found} + 1")
    endif()
  endforeach()
endforeach()
if(found GREATER 0)
  message(FATAL_ERROR "${found} statement(s) hold a co_await and a conditional; compute the value first, then await it")
endif()
