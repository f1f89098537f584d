# The include folders qor_add_facade_error_text_list compiles the error texts with: those of every
# library of a folder that declares texts, also of a library the folder adds below the call.
# Configures a small project in WORK_DIR and reads the folders the generate step resolved.
# Run with cmake -DQOR_CMAKE=<cmake/Qor.cmake> -DCASE=<case> -DWORK_DIR=<folder> -P.
if(NOT CASE STREQUAL "folder_libraries")
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(error_texts NONE)
include(${QOR_CMAKE})
add_library(qor_platform_com INTERFACE)
add_library(other_area INTERFACE)
target_include_directories(other_area INTERFACE \${CMAKE_CURRENT_SOURCE_DIR}/other)
add_subdirectory(notes)
qor_add_facade_error_text_list(texts)
file(GENERATE OUTPUT \${CMAKE_BINARY_DIR}/include_folders.txt
  CONTENT \"$<TARGET_PROPERTY:texts,INCLUDE_DIRECTORIES>\")
")
file(WRITE ${WORK_DIR}/notes/CMakeLists.txt "add_library(notes_rows INTERFACE)
target_include_directories(notes_rows INTERFACE \${CMAKE_CURRENT_SOURCE_DIR}/rows)
qor_add_facade_error_texts(NoteErrorTexts.cpp)
add_library(notes_codes INTERFACE)
target_include_directories(notes_codes INTERFACE \${CMAKE_CURRENT_SOURCE_DIR}/codes)
")
file(WRITE ${WORK_DIR}/notes/NoteErrorTexts.cpp "")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR} -B ${WORK_DIR}/build
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the project did not configure:\n${output}")
endif()
file(READ ${WORK_DIR}/build/include_folders.txt folders)
set(expected "${WORK_DIR}/notes/rows;${WORK_DIR}/notes/codes")
if(NOT folders STREQUAL expected)
  message(FATAL_ERROR "include folders\n  ${folders}\nexpected\n  ${expected}")
endif()
