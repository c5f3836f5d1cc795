# Runs the generator and compares its output with the committed notes.
# EMULATOR runs a cross-built generator (Wine for Windows), whose standard
# output ends its lines in CR LF.
execute_process(COMMAND ${EMULATOR} ${GENERATOR} OUTPUT_VARIABLE generated RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make-verification failed: ${rc}")
endif()
string(REPLACE "\r\n" "\n" generated "${generated}")
file(READ ${EXPECTED} committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "docs/verification.md is out of date; regenerate it with: make-verification > docs/verification.md")
endif()
