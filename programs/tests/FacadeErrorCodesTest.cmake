# The configure step's check that no two sources of qor_add_facade_error_texts give one code a text.
# Run with cmake -DQOR_CMAKE=<cmake/Qor.cmake> -DWORK_DIR=<folder> -DCASE=<case> -P.
include(${QOR_CMAKE})

# A source of texts as clang-format lays them out: a comment line, entries in columns, an entry
# wrapped after its code.
function(write_texts name first second third)
  set(entries "        {${first}, \"Refusal ${first}\"}, {${second}, \"Refusal ${second}\"},\n")
  string(APPEND entries "        {${third},\n         \"Refusal ${third}\"},\n")
  file(WRITE ${WORK_DIR}/${name} "static constexpr FacadeErrorText kTexts[] = {\n        // Refusals.\n${entries}    };\n")
  set(CMAKE_CURRENT_SOURCE_DIR ${WORK_DIR})
  qor_add_facade_error_texts(${name})
endfunction()

if(CASE STREQUAL "distinct")
  write_texts(FirstErrorTexts.cpp 740 741 742)
  write_texts(SecondErrorTexts.cpp 7410 1741 743)
  qor_check_facade_error_codes()
elseif(CASE STREQUAL "clash")
  write_texts(FirstErrorTexts.cpp 740 741 742)
  write_texts(SecondErrorTexts.cpp 7410 1741 741)
  qor_check_facade_error_codes()
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
