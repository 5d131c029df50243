# A braced temporary inside a co_await expression (`co_await f({.a = x})`,
# `co_await ask(Ask{...})`) is destroyed twice by GCC 12's coroutines when its
# type is an aggregate with members that own memory: a heap corruption that
# shows up far from its cause. Such a request is built before the co_await
# (a named local, or the call made first and its task awaited).
#
# Run as a script (the layers/await_braces test):
#   cmake -DSOURCE_DIR=<root> -P AwaitBraces.cmake
# fails naming each file and line where a co_await statement holds a brace.
# A statement with a lambda in it is skipped: its body's braces are no temporaries.

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
  ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
  ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
set(found 0)
foreach(file ${files})
  if(file MATCHES "/node_modules/")
    continue()
  endif()
  file(READ ${SOURCE_DIR}/${file} text)
  if(NOT text MATCHES "co_await")
    continue()
  endif()
  # Comments may hold braces and "co_await" in prose.
  string(REGEX REPLACE "//[^\n]*" "" code "${text}")
  string(REGEX MATCHALL "co_await[^;]*" statements "${code}")
  foreach(statement ${statements})
    if(statement MATCHES "\\][ \t\n]*[({]" OR statement MATCHES "\\)[ \t\n]*\\{")
      continue()  # a lambda, or the block of an if/while the await stands in
    endif()
    if(statement MATCHES "[A-Za-z0-9_>][ \t]*\\{" OR statement MATCHES "[(,][ \t\n]*\\{")
      string(FIND "${code}" "${statement}" at)
      string(SUBSTRING "${code}" 0 ${at} before)
      string(REGEX MATCHALL "\n" lines "${before}")
      list(LENGTH lines line)
      math(EXPR line "${line} + 1")
      string(REGEX REPLACE "[ \t\n]+" " " shown "${statement}")
      string(SUBSTRING "${shown}" 0 100 shown)
      message("${file}:${line}: a braced temporary in a co_await expression: ${shown}")
      math(EXPR found "${found} + 1")
    endif()
  endforeach()
endforeach()
if(found GREATER 0)
  message(FATAL_ERROR "${found} co_await expression(s) hold a braced temporary; build it before the co_await")
endif()
