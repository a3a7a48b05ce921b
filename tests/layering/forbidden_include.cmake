# The layering check must fail on a tree where pipeline/ includes cli/.
# Run with -DSOURCE_DIR=... -DWORK_DIR=...
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/scripts" "${WORK_DIR}/pipeline")
file(COPY "${SOURCE_DIR}/scripts/layering" "${SOURCE_DIR}/scripts/check-layering"
     DESTINATION "${WORK_DIR}/scripts")
file(WRITE "${WORK_DIR}/pipeline/match.cpp" "#include \"pipeline/match.h\"\n#include \"cli/cli.h\"\n")
execute_process(COMMAND python3 "${WORK_DIR}/scripts/check-layering" "${WORK_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output)
file(REMOVE_RECURSE "${WORK_DIR}")
if(result EQUAL 0 OR NOT output MATCHES "pipeline/ may not include cli/cli.h")
  message(FATAL_ERROR "the layering check let pipeline/ include cli/: ${output}")
endif()
