# Fails when a source of a layer includes a header of a layer above it (or a
# sibling's), or when the calculation core includes Qt.
#   cmake -DSOURCE_DIR=<repository> -P check_layering.cmake
#
# Layers, lowest first: materials, calc, report, then the calculation book
# (book/, its Qt renderer in book/render), then tools and ui side by side.
# The programs around them (tests, bench, fuzz, verification) are above all.
cmake_minimum_required(VERSION 3.25)

set(programs tests bench fuzz verification)
set(forbidden_materials calc report book tools ui ${programs})
set(forbidden_calc report book tools ui ${programs})
set(forbidden_report book tools ui ${programs})
set(forbidden_book tools ui ${programs})
set(forbidden_tools ui ${programs})
set(forbidden_ui tools ${programs})
set(core materials calc report)

set(faults "")
foreach(layer materials calc report book tools ui)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
      string(REGEX MATCH "^[^/]+" top "${header}")
      if(top IN_LIST forbidden_${layer} AND header MATCHES "/")
        string(APPEND faults "  ${shown}: ${layer}/ must not include ${header}\n")
      endif()
      if(layer IN_LIST core AND header MATCHES "^Q")
        string(APPEND faults "  ${shown}: the calculation core must not include Qt (${header})\n")
      endif()
      if(layer STREQUAL "book" AND NOT shown MATCHES "^book/render/" AND header MATCHES "^Q")
        string(APPEND faults "  ${shown}: the book's content must not include Qt (${header})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Layering broken:\n${faults}")
endif()
message(STATUS "Layering respected")
