# Runs the board maker on sources it must refuse and fails unless it does: a non-zero exit code,
# the expected fault in its output, and nothing written to the output folder.
#   cmake -DMAKER=... -DROOT=... -DOUT=... -DEXPECTED=<regex> -P ExpectRefusal.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(
  COMMAND "${MAKER}" --root "${ROOT}" --out "${OUT}"
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
set(output "${out}${err}")
if(code EQUAL 0)
  message(FATAL_ERROR "The board maker exited 0 on broken sources. Its output:\n${output}")
endif()
if(NOT output MATCHES "${EXPECTED}")
  message(FATAL_ERROR "The board maker's output does not name the fault /${EXPECTED}/. Its output:\n${output}")
endif()
if(EXISTS "${OUT}")
  file(GLOB_RECURSE written "${OUT}/*")
  message(FATAL_ERROR "The board maker refused the sources but made ${OUT} (${written})")
endif()
