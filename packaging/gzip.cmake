# cmake -DINPUT=file -DOUTPUT=file.gz -P gzip.cmake
# Compresses as Debian wants documents compressed: at the highest level, and
# without the file's name and time, so that two builds give the same bytes.
execute_process(COMMAND gzip -9 -n -c "${INPUT}" OUTPUT_FILE "${OUTPUT}.part" RESULT_VARIABLE failed)
if(failed)
  file(REMOVE "${OUTPUT}.part")
  message(FATAL_ERROR "gzip ${INPUT}: ${failed}")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
