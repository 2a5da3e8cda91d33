# Shared settings of every library and executable of the project.

function(olp_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  # Plain QString concatenation: a lazily built string captured by `auto` outlives its parts.
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  if(OLP_MOC)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${OLP_MOC})
  endif()
endfunction()

# olp_add_library(<name> SOURCES ... [DEPS ...] [PCH ...])
function(olp_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PCH" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  olp_target_defaults(${name})
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
endfunction()

# olp_refuse_includes(PATTERN <regex> WHY <text> SOURCES ...): configuring fails, naming the
# file, when one of the sources has an include line matching the pattern. It keeps the
# layers apart where a machine can tell.
function(olp_refuse_includes)
  cmake_parse_arguments(ARG "" "PATTERN;WHY" "SOURCES" ${ARGN})
  foreach(source ${ARG_SOURCES})
    file(STRINGS ${source} hits REGEX "^#include \"${ARG_PATTERN}")
    if(hits)
      file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
      message(FATAL_ERROR "${shown}: ${hits}: ${ARG_WHY}")
    endif()
  endforeach()
endfunction()

# olp_refuse_lines(PATTERN <regex> [ALLOW <regex>] WHY <text> SOURCES ...): as
# olp_refuse_includes, for any line matching the pattern and not the allowed one.
function(olp_refuse_lines)
  cmake_parse_arguments(ARG "" "PATTERN;ALLOW;WHY" "SOURCES" ${ARGN})
  foreach(source ${ARG_SOURCES})
    file(STRINGS ${source} hits REGEX "${ARG_PATTERN}")
    if(hits AND ARG_ALLOW)
      list(FILTER hits EXCLUDE REGEX "${ARG_ALLOW}")
    endif()
    if(hits)
      file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
      message(FATAL_ERROR "${shown}: ${hits}: ${ARG_WHY}")
    endif()
  endforeach()
endfunction()

# olp_one_qobject_per_header(WHY <text> SOURCES ...): configuring fails, naming the header,
# when one of the headers among the sources declares more than one Q_OBJECT class.
function(olp_one_qobject_per_header)
  cmake_parse_arguments(ARG "" "WHY" "SOURCES" ${ARGN})
  foreach(source ${ARG_SOURCES})
    if(NOT source MATCHES "\\.h$")
      continue()
    endif()
    file(STRINGS ${source} hits REGEX "^[ \t]*Q_OBJECT")
    list(LENGTH hits count)
    if(count GREATER 1)
      file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
      message(FATAL_ERROR "${shown}: ${count} Q_OBJECT classes: ${ARG_WHY}")
    endif()
  endforeach()
endfunction()

# The generated messages that most units of the upper layers read. A target lists them in
# its precompiled header, so they are parsed once per target instead of once per unit (they
# are half the lines a page or test unit compiles otherwise).
set(OLP_COMMON_MESSAGE_HEADERS
  <zizid/protobuf/enums.pb.h> <locations.pb.h> <products.pb.h> <customers.pb.h> <routes.pb.h>
  <visits.pb.h> <users.pb.h> <vendors.pb.h> <accounts.pb.h>)
