# Two forms of co_await expression that GCC 12's coroutines miscompile, both
# showing up as heap corruption far from their cause:
#
# - A braced temporary inside a co_await expression (`co_await f({.a = x})`,
#   `co_await ask(Ask{...})`) is destroyed twice when its type is an aggregate
#   with members that own memory. Such a request is built before the co_await
#   (a named local, or the call made first and its task awaited).
# - A co_await inside a conditional expression (`x = ok ? co_await a() : b;`),
#   or a conditional inside what is awaited (`co_await f(ok ? QString(a) :
#   QString(b))`): the temporary of the branch not taken is destroyed all the
#   same. The value is computed into a local first, then awaited.
# - A lambda capturing by value among what is awaited (`co_await f(x,
#   [reply] { ... })`): the lambda temporary is destroyed twice, so a captured
#   QString or shared_ptr is released twice. The lambda is made into a local
#   first; captures by reference and `this` own nothing and are let be.
#
# Run as a script (the layers/await_forms test):
#   cmake -DSOURCE_DIR=<root> -P AwaitForms.cmake
# fails naming each file and line holding either form (tests/layers/ holds the
# check's own examples and is left out).

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
  ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
  ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
set(found 0)

# Reports one finding: the line where `statement` starts in `code`.
function(await_form_found file code statement what)
  string(FIND "${code}" "${statement}" at)
  string(SUBSTRING "${code}" 0 ${at} before)
  string(REGEX MATCHALL "\n" lines "${before}")
  list(LENGTH lines line)
  string(REGEX REPLACE "^[ \t\n]+" "" trimmed "${statement}")
  string(LENGTH "${statement}" whole)
  string(LENGTH "${trimmed}" rest)
  math(EXPR leadLength "${whole} - ${rest}")
  string(SUBSTRING "${statement}" 0 ${leadLength} lead)
  string(REGEX MATCHALL "\n" leadLines "${lead}")
  list(LENGTH leadLines skip)
  math(EXPR line "${line} + ${skip} + 1")
  string(REGEX REPLACE "[ \t\n]+" " " shown "${statement}")
  string(STRIP "${shown}" shown)
  string(SUBSTRING "${shown}" 0 100 shown)
  message("${file}:${line}: ${what}: ${shown}")
endfunction()

foreach(file ${files})
  if(file MATCHES "/node_modules/" OR file MATCHES "^tests/layers/")
    continue()
  endif()
  file(READ ${SOURCE_DIR}/${file} text)
  if(NOT text MATCHES "co_await")
    continue()
  endif()
  # Comments may hold braces, "?", ":" and "co_await" in prose.
  string(REGEX REPLACE "//[^\n]*" "" code "${text}")

  string(REGEX MATCHALL "co_await[^;]*" statements "${code}")
  foreach(statement ${statements})
    # The capture lists of lambdas passed as arguments.
    string(REGEX MATCHALL "[(,][ \t\n]*\\[[^]]*\\][ \t\n]*[({]" lambdas "${statement}")
    foreach(lambda ${lambdas})
      string(REGEX REPLACE "^[(,][ \t\n]*\\[([^]]*)\\].*$" "\\1" captures "${lambda}")
      string(REGEX REPLACE "[ \t\n]" "" captures "${captures}")
      string(REPLACE "," ";" captures "${captures}")
      foreach(capture ${captures})
        if(NOT capture STREQUAL "this" AND NOT capture MATCHES "^&")
          await_form_found(${file} "${code}" "${statement}" "a lambda capturing by value in a co_await expression")
          math(EXPR found "${found} + 1")
          break()
        endif()
      endforeach()
    endforeach()
    if(statement MATCHES "\\][ \t\n]*[({]" OR statement MATCHES "\\)[ \t\n]*\\{")
      continue()  # a lambda, or the block of an if/while the await stands in
    endif()
    if(statement MATCHES "[A-Za-z0-9_>][ \t]*\\{" OR statement MATCHES "[(,][ \t\n]*\\{")
      await_form_found(${file} "${code}" "${statement}" "a braced temporary in a co_await expression")
      math(EXPR found "${found} + 1")
    endif()
  endforeach()

  # Literals may hold "?" and ":"; statements run between ";", "{" and "}",
  # so a lambda's body stands apart.
  string(REGEX REPLACE "'(\\\\.|[^'\\\\\n])'" "0" plain "${code}")
  string(REGEX REPLACE "\"(\\\\.|[^\"\\\\\n])*\"" "0" plain "${plain}")
  string(REGEX MATCHALL "[^;{}]*co_await[^;{}]*" statements "${plain}")
  foreach(statement ${statements})
    string(REPLACE "::" "" flat "${statement}")
    # A co_await in either branch, or a conditional inside what is awaited;
    # a conditional ended before the co_await is harmless.
    if(flat MATCHES "\\?[^:]*co_await" OR flat MATCHES "\\?[^:]*:[^:]*co_await"
       OR flat MATCHES "co_await[^?]*\\?[^:]*:")
      await_form_found(${file} "${plain}" "${statement}" "a conditional and a co_await in one statement")
      math(EXPR found "${found} + 1")
    endif()
  endforeach()
endforeach()
if(found GREATER 0)
  message(FATAL_ERROR "${found} co_await expression(s) in a form GCC 12 miscompiles; build the value before the co_await")
endif()
