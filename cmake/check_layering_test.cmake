# The layering check against a small tree with one fault of each kind it must
# find, and a clean tree it must pass.
#   cmake -DWORK_DIR=<scratch folder> -P check_layering_test.cmake
cmake_minimum_required(VERSION 3.25)

set(check "${CMAKE_CURRENT_LIST_DIR}/check_layering.cmake")

function(write_tree root)
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/materials/tables.h" "#pragma once\n#include <array>\n")
  file(WRITE "${root}/calc/step.cpp" "#include \"calc/step.h\"\n#include \"materials/tables.h\"\n")
  file(WRITE "${root}/calc/step.h" "#pragma once\n#include \"../materials/tables.h\"\n")
  file(WRITE "${root}/report/report.h" "#pragma once\n#include \"calc/step.h\"\n")
  file(WRITE "${root}/book/content.cpp" "#include \"report/report.h\"\n")
  file(WRITE "${root}/book/render/pdf.cpp" "#include <QPainter>\n#include \"book/content.h\"\n")
  file(WRITE "${root}/book/content.h" "#pragma once\n")
endfunction()

function(run_check root out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -P ${check}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out} "${status}\n${output}" PARENT_SCOPE)
endfunction()

set(root "${WORK_DIR}/layering_tree")
write_tree("${root}")
run_check("${root}" clean)
if(NOT clean MATCHES "^0\n")
  message(FATAL_ERROR "a clean tree was refused:\n${clean}")
endif()

# One fault of each kind.
file(APPEND "${root}/calc/step.h" "#include \"../report/report.h\"\n")          # up, by a relative path
file(WRITE "${root}/calc/detail.hpp" "#include \"report/report.h\"\n")           # up, from a .hpp
file(APPEND "${root}/book/content.h" "#include \"book/render/pdf.h\"\n")          # content on its renderer
file(WRITE "${root}/book/render/pdf.h" "#pragma once\n")
file(APPEND "${root}/report/report.h" "#include <QString>\n")                    # Qt in the core
file(APPEND "${root}/book/content.cpp" "#include <QObject>\n")                   # Qt in the book's content
file(APPEND "${root}/materials/tables.h" "#include \"tests/support.h\"\n")       # a program's header
run_check("${root}" faulty)
foreach(expected
    "calc/step.h: calc/ must not include ../report/report.h \\(report/report.h\\)"
    "calc/detail.hpp: calc/ must not include report/report.h"
    "book/content.h: book/ must not include book/render/pdf.h"
    "report/report.h: the calculation core must not include Qt \\(QString\\)"
    "book/content.cpp: the book's content must not include Qt \\(QObject\\)"
    "materials/tables.h: materials/ must not include tests/support.h")
  if(NOT faulty MATCHES "${expected}")
    message(FATAL_ERROR "not found: ${expected}\nthe check said:\n${faulty}")
  endif()
endforeach()
if(faulty MATCHES "^0\n")
  message(FATAL_ERROR "the faulty tree passed")
endif()
file(REMOVE_RECURSE "${root}")
message(STATUS "The layering check finds each kind of fault")
