# Shared settings of every library and executable of the project.

function(olp_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  # Plain QString concatenation: a lazily built string captured by `auto` outlives its parts.
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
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
