# The manual page of karvelo-calc against the program itself: every option the
# --help text names has an entry (a ".TP" tag) in the manual, and every option
# the manual names anywhere is one the program accepts. The Chinese manual
# goes with the Chinese --help text (run under a Chinese locale).
#   cmake -DPROGRAM=karvelo-calc -DMANUAL=karvelo-calc.1 -P check_manual.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help ended with ${status}")
endif()
# -DHELP_BEGINS=…: the --help text of the language expected, not another.
if(DEFINED HELP_BEGINS AND NOT help MATCHES "^${HELP_BEGINS}")
  message(FATAL_ERROR "the --help text does not begin with ${HELP_BEGINS}:\n${help}")
endif()

# Options as words: "--name" or "-x" after a blank, a bracket, "|", "," or
# a line start. In troff every "-" of an option is written "\-".
function(options_in text out)
  # Brackets would group list items in CMake, so they go first.
  string(REGEX REPLACE "[][|,;]" " " text "${text}")
  string(REGEX MATCHALL "(^|[ \n\t])--?[a-zA-Z][a-zA-Z0-9-]*" found "${text}")
  set(names)
  foreach(word IN LISTS found)
    string(STRIP "${word}" word)
    list(APPEND names ${word})
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(SORT names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

options_in("${help}" help_options)
file(READ ${MANUAL} manual)
# Only what the reader sees: comment lines dropped, "\-" read as "-".
string(REGEX REPLACE "(^|\n)\\.\\\\\"[^\n]*" "" manual "${manual}")
string(REPLACE "\\-" "-" manual "${manual}")
# An option's entry is the tag line after ".TP"; the requests that set a word
# in bold or italics (".B", ".BR", ".RB" …) read as blanks.
string(REGEX MATCHALL "\n\\.TP\n[^\n]*" entries "${manual}")
string(REGEX REPLACE "(^|\n)\\.[A-Z]+ " "\\1 " entries "${entries}")
string(REGEX REPLACE "(^|\n)\\.[A-Z]+ " "\\1 " manual "${manual}")
options_in("${entries}" entry_options)
options_in("${manual}" manual_options)

if(NOT help_options)
  message(FATAL_ERROR "no option found in the --help text of ${PROGRAM}:\n${help}")
endif()
message(STATUS "--help names: ${help_options}")
message(STATUS "the manual's entries: ${entry_options}")
message(STATUS "the manual names: ${manual_options}")

set(faults)
foreach(option IN LISTS help_options)
  if(NOT option IN_LIST entry_options)
    list(APPEND faults "${option} is in the --help text but has no entry in the manual")
  endif()
endforeach()
foreach(option IN LISTS manual_options)
  # An option the program refuses says so, "unknown option …"; one that wants
  # a value complains differently, which is fine here.
  execute_process(COMMAND ${PROGRAM} ${option}
                  INPUT_FILE ${CMAKE_CURRENT_LIST_FILE}
                  OUTPUT_QUIET ERROR_VARIABLE error RESULT_VARIABLE status)
  if(error MATCHES "unknown option|未知的选项")
    list(APPEND faults "${option} is in the manual but ${PROGRAM} refuses it: ${error}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "${faults}")
endif()
