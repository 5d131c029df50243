# The layer rules the build keeps.
#
# Included by CMakeLists.txt: kovra_check_no_link(target forbidden) stops the
# configure step when `forbidden` is in the link closure of `target`.
#
# Run as a script (the layers/logic test):
#   cmake -DSOURCE_DIR=<root> -DWIDGETS_INCLUDES=<Qt6::Widgets include dirs> -P Layers.cmake
# fails when a logic file (src/** outside ui/, app/, customer_display/ and the
# platform's ui/) includes a ui/ header or a QtWidgets header, when a record
# (src/catalogue, src/sales, src/store) includes anything of the project but
# the platform and other records, or when a file includes a header of a folder
# above its own in KOVRA_FOLDER_ORDER.

# The folders of src/, lowest first. A file includes headers of its own folder
# and of the folders before it. Every ui/ folder sits above all logic, and the
# ui/ folders keep the same order among themselves; app/ is above everything.
# The platform knows nothing of the POS: it includes only itself. A new
# folder takes its place here before its first file builds.
set(KOVRA_FOLDER_ORDER platform store catalogue sales shell data events sync state print customers
  cart settings reports shifts payment terminals tables till online printer_setup reservations kiosk kds app)
# Includes against the order that stay, as "<file under src/>|<header>", each
# with its reason in a comment. None today.
set(KOVRA_LAYER_EXCEPTIONS "")

# The targets `target` links, directly or through others, generator
# expressions unwrapped.
function(_kovra_link_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      list(APPEND todo ${aliased})
    endif()
    set(links "")
    get_target_property(type ${current} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link ${links})
      # $<LINK_ONLY:Qt6::Gui>, $<TARGET_NAME_IF_EXISTS:...> and the like name a target inside.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
      string(REGEX REPLACE "^\\$<.*:([A-Za-z0-9_:+.-]+)>$" "\\1" link "${link}")
      if(TARGET ${link})
        list(APPEND todo ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# An optional third argument says why; the default is the logic rule.
function(kovra_check_no_link target forbidden)
  get_target_property(forbidden_real ${forbidden} ALIASED_TARGET)
  _kovra_link_closure(${target} closure)
  if(${forbidden} IN_LIST closure OR (forbidden_real AND forbidden_real IN_LIST closure))
    if(ARGC GREATER 2)
      message(FATAL_ERROR "${target} links ${forbidden}: ${ARGV2}.")
    endif()
    message(FATAL_ERROR "${target} links ${forbidden}: logic must not depend on widgets. "
      "Move the code that needs them into a ui/ folder and reach it through a seam.")
  endif()
endfunction()

# The headers `file` includes, as written between the quotes or brackets.
function(_kovra_included file out)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(headers "")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
    list(APPEND headers ${header})
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The place of a file or header under src/ ("sync/ui/SyncUI.h") in the order:
# its folder's index for logic, that plus the number of folders inside a ui/
# folder, and above both for app/; -1 for a folder not in the order.
function(_kovra_level rel out_level out_folder)
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  set(${out_folder} ${folder} PARENT_SCOPE)
  list(FIND KOVRA_FOLDER_ORDER ${folder} index)
  list(LENGTH KOVRA_FOLDER_ORDER n)
  if(index LESS 0)
    set(${out_level} -1 PARENT_SCOPE)
  elseif(folder STREQUAL "app")
    math(EXPR index "2 * ${n}")
    set(${out_level} ${index} PARENT_SCOPE)
  elseif(rel MATCHES "/ui/")
    math(EXPR index "${index} + ${n}")
    set(${out_level} ${index} PARENT_SCOPE)
  else()
    set(${out_level} ${index} PARENT_SCOPE)
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_policy(VERSION 3.25)
  if(NOT SOURCE_DIR OR NOT WIDGETS_INCLUDES)
    message(FATAL_ERROR "Layers.cmake needs SOURCE_DIR and WIDGETS_INCLUDES")
  endif()
  # Every header name Qt's widgets module offers, as <QLabel> or <QtWidgets/...>.
  set(widget_headers "")
  foreach(dir ${WIDGETS_INCLUDES})
    if(dir MATCHES "/QtWidgets$")
      file(GLOB names RELATIVE ${dir} ${dir}/Q*)
      list(APPEND widget_headers ${names})
    endif()
  endforeach()
  if(NOT widget_headers)
    message(FATAL_ERROR "no QtWidgets headers found in ${WIDGETS_INCLUDES}")
  endif()

  file(GLOB_RECURSE logic ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
  list(FILTER logic EXCLUDE REGEX "/src/(platform/ui|app|customer_display)/|/ui/")
  set(faults "")
  foreach(file ${logic})
    _kovra_included(${file} headers)
    foreach(header ${headers})
      if(header MATCHES "(^|/)ui/" OR header MATCHES "^QtWidgets/?" OR header IN_LIST widget_headers)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        list(APPEND faults "${shown}: ${header}")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "logic includes screen or widget headers:\n  ${listed}")
  endif()

  # Records sit below the settings, the gateway and the cart: what they need of
  # those comes through store/RecordSettings or as arguments.
  file(GLOB_RECURSE records ${SOURCE_DIR}/src/catalogue/*.cpp ${SOURCE_DIR}/src/catalogue/*.h
    ${SOURCE_DIR}/src/sales/*.cpp ${SOURCE_DIR}/src/sales/*.h ${SOURCE_DIR}/src/store/*.cpp ${SOURCE_DIR}/src/store/*.h)
  foreach(file ${records})
    _kovra_included(${file} headers)
    foreach(header ${headers})
      if(header MATCHES "^[a-z_]+/.*\\.h$" AND NOT header MATCHES "^(platform|store|catalogue|sales)/")
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        list(APPEND faults "${shown}: ${header}")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "records include layers above them:\n  ${listed}")
  endif()

  # The folder order, over every file of src/ (the customer display, its own
  # program, is outside it).
  list(LENGTH KOVRA_FOLDER_ORDER folder_count)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
  list(FILTER sources EXCLUDE REGEX "^customer_display/")
  foreach(rel ${sources})
    _kovra_level(${rel} level folder)
    if(level LESS 0)
      list(APPEND faults "src/${rel}: its folder ${folder}/ is not in KOVRA_FOLDER_ORDER (cmake/Layers.cmake)")
      continue()
    endif()
    _kovra_included(${SOURCE_DIR}/src/${rel} headers)
    foreach(header ${headers})
      if(NOT header MATCHES "^([a-z_]+)/")
        continue()
      endif()
      set(header_folder ${CMAKE_MATCH_1})
      if(NOT header_folder IN_LIST KOVRA_FOLDER_ORDER OR "${rel}|${header}" IN_LIST KOVRA_LAYER_EXCEPTIONS)
        continue()
      endif()
      _kovra_level(${header} header_level unused)
      if(header_level GREATER level OR (folder STREQUAL "platform" AND NOT header_folder STREQUAL "platform"))
        list(APPEND faults "src/${rel} includes src/${header}, which is above it")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "includes against the folder order:\n  ${listed}")
  endif()

  # The customer display is a program of its own: the platform and itself.
  file(GLOB_RECURSE display RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/customer_display/*.cpp ${SOURCE_DIR}/src/customer_display/*.h)
  foreach(rel ${display})
    _kovra_included(${SOURCE_DIR}/src/${rel} headers)
    foreach(header ${headers})
      if(header MATCHES "^([a-z_]+)/" AND CMAKE_MATCH_1 IN_LIST KOVRA_FOLDER_ORDER AND NOT CMAKE_MATCH_1 STREQUAL "platform")
        list(APPEND faults "src/${rel} includes src/${header}: the customer display uses only the platform")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "the customer display reaches the till:\n  ${listed}")
  endif()

  list(LENGTH logic count)
  list(LENGTH sources source_count)
  message(STATUS "${count} logic files include no screen or widget header; the records stay below the settings; "
    "${source_count} files keep the folder order")
endif()
