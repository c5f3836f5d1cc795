# Fails when a source of a layer includes a header of a layer above it (or a
# sibling's), or when the calculation core or the book's content includes Qt.
#   cmake -DSOURCE_DIR=<repository> -P check_layering.cmake
#
# Layers, lowest first: materials, calc, report, the programs' messages in
# English and Chinese (messages/), the reader of a beam's JSON object
# (beam_input/) beside the calculation book's content (book/), its Qt
# renderer (book/render/), then tools, then ui (whose floor window reads and
# calculates a floor with the tools' own reader). The programs around them
# (tests, bench, fuzz, verification) are above all. An include is taken as the
# file it names: a quoted one relative to the
# including file first ("../report/report.h"), then to the repository, so a
# relative path cannot step around the check. Whether a layer calls into a
# higher one without its header is the linker's to find
# (cmake/layer_link_probes.cmake).
cmake_minimum_required(VERSION 3.25)

set(layers materials calc report messages beam_input book book/render tools ui)
set(programs tests bench fuzz verification)
set(forbidden_materials calc report messages beam_input book book/render tools ui ${programs})
set(forbidden_calc report messages beam_input book book/render tools ui ${programs})
set(forbidden_report messages beam_input book book/render tools ui ${programs})
set(forbidden_messages beam_input book book/render tools ui ${programs})
set(forbidden_beam_input book book/render tools ui ${programs})
set(forbidden_book beam_input book/render tools ui ${programs})
set(forbidden_book/render beam_input tools ui ${programs})
set(forbidden_tools ui ${programs})
set(forbidden_ui ${programs})
set(no_qt materials calc report messages beam_input book)
set(extensions h hh hpp hxx inc inl ipp c cc cpp cxx)

# The layer (or program folder) that `path`, relative to the repository, lies
# in; empty outside them.
function(layer_of path out)
  set(found "")
  foreach(candidate IN LISTS layers programs)
    if(path MATCHES "^${candidate}/")
      set(found ${candidate})  # the later, deeper match wins: book/render over book
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(top materials calc report messages beam_input book tools ui)
  foreach(ext IN LISTS extensions)
    list(APPEND globs "${SOURCE_DIR}/${top}/*.${ext}")
  endforeach()
endforeach()
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" ${globs})
foreach(shown IN LISTS sources)
  layer_of("${shown}" layer)
  if(NOT layer OR NOT layer IN_LIST layers)
    continue()
  endif()
  cmake_path(GET shown PARENT_PATH folder)
  file(STRINGS "${SOURCE_DIR}/${shown}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"].*" "\\1;\\2" parts "${line}")
    list(GET parts 0 quote)
    list(GET parts 1 header)
    if(layer IN_LIST no_qt AND header MATCHES "^Q")
      if(layer STREQUAL "book")
        string(APPEND faults "  ${shown}: the book's content must not include Qt (${header})\n")
      else()
        string(APPEND faults "  ${shown}: the calculation core must not include Qt (${header})\n")
      endif()
    endif()
    # The file the include names, relative to the repository.
    set(named "")
    if(quote STREQUAL "\"")
      cmake_path(APPEND folder "${header}" OUTPUT_VARIABLE beside)
      cmake_path(NORMAL_PATH beside)
      if(EXISTS "${SOURCE_DIR}/${beside}" AND NOT beside MATCHES "^\\.\\./")
        set(named "${beside}")
      endif()
    endif()
    if(NOT named)
      set(named "${header}")
      cmake_path(NORMAL_PATH named)
    endif()
    layer_of("${named}" target)
    if(target AND target IN_LIST forbidden_${layer})
      if(named STREQUAL header)
        string(APPEND faults "  ${shown}: ${layer}/ must not include ${header}\n")
      else()
        string(APPEND faults "  ${shown}: ${layer}/ must not include ${header} (${named})\n")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Layering broken:\n${faults}")
endif()
message(STATUS "Layering respected")
