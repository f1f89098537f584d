# The demo printouts the areas declare with qor_add_report_demo_printouts: each folder's items.json
# and layouts in the report resources as <Module>/<file>, from any area folder; a configure error
# for a module or a folder declared twice, a missing folder and a folder without items.json.
# Run with cmake -DQOR_CMAKE=<cmake/Qor.cmake> -DCASE=<case> -DWORK_DIR=<folder> -P.
file(REMOVE_RECURSE ${WORK_DIR})

# Files of WORK_DIR, by their paths there, each empty.
function(write_files)
  foreach(path IN LISTS ARGN)
    file(WRITE ${WORK_DIR}/${path} "")
  endforeach()
endfunction()

if(CASE STREQUAL "resources")
  # Beside each folder's own files a README and a subfolder's layout, neither of them printouts.
  write_files(notes/printouts/items.json notes/printouts/NoteCard.xml notes/printouts/README.md
    notes/printouts/old/NoteList.xml lab/printouts/Lab/items.json lab/printouts/Lab/LabCard.xml
    lab/printouts/LabOrder/items.json report/Report.cpp)
  file(WRITE ${WORK_DIR}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(report_demo_printouts CXX)
find_package(Qt6 REQUIRED COMPONENTS Core)
include(${QOR_CMAKE})
add_subdirectory(report)
add_subdirectory(notes)
add_subdirectory(lab)
qor_add_report_demo_printout_resources(report)
")
  file(WRITE ${WORK_DIR}/report/CMakeLists.txt "add_library(report SHARED Report.cpp)\n")
  file(WRITE ${WORK_DIR}/notes/CMakeLists.txt "qor_add_report_demo_printouts(YellowNote printouts)\n")
  file(WRITE ${WORK_DIR}/lab/CMakeLists.txt "qor_add_report_demo_printouts(Lab printouts/Lab)
qor_add_report_demo_printouts(LabOrder printouts/LabOrder)
")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR} -B ${WORK_DIR}/build -G Ninja
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the project did not configure:\n${output}")
  endif()
  file(STRINGS ${WORK_DIR}/build/.rcc/report_demo_layouts.qrc entries REGEX "<file ")
  set(aliases "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*alias=\"([^\"]*)\">([^<]*)<.*" "\\1 \\2" alias "${entry}")
    list(APPEND aliases "${alias}")
  endforeach()
  list(SORT aliases)
  set(expected "Lab/LabCard.xml ${WORK_DIR}/lab/printouts/Lab/LabCard.xml"
    "Lab/items.json ${WORK_DIR}/lab/printouts/Lab/items.json"
    "LabOrder/items.json ${WORK_DIR}/lab/printouts/LabOrder/items.json"
    "YellowNote/NoteCard.xml ${WORK_DIR}/notes/printouts/NoteCard.xml"
    "YellowNote/items.json ${WORK_DIR}/notes/printouts/items.json")
  if(NOT aliases STREQUAL expected)
    message(FATAL_ERROR "resources\n  ${aliases}\nexpected\n  ${expected}")
  endif()
  file(READ ${WORK_DIR}/build/.rcc/report_demo_layouts.qrc qrc)
  if(NOT qrc MATCHES "<qresource prefix=\"/reportdemo\">")
    message(FATAL_ERROR "not under /reportdemo:\n${qrc}")
  endif()
  return()
endif()

include(${QOR_CMAKE})
if(CASE STREQUAL "module_twice")
  write_files(lab/printouts/items.json orders/printouts/items.json)
  qor_add_report_demo_printouts(Lab ${WORK_DIR}/lab/printouts)
  qor_add_report_demo_printouts(Lab ${WORK_DIR}/orders/printouts)
elseif(CASE STREQUAL "folder_twice")
  write_files(lab/printouts/items.json)
  qor_add_report_demo_printouts(Lab ${WORK_DIR}/lab/printouts)
  qor_add_report_demo_printouts(LabOrder ${WORK_DIR}/lab/printouts/)
elseif(CASE STREQUAL "missing_folder")
  qor_add_report_demo_printouts(Lab ${WORK_DIR}/lab/printouts)
elseif(CASE STREQUAL "empty_folder")
  file(MAKE_DIRECTORY ${WORK_DIR}/lab/printouts)
  qor_add_report_demo_printouts(Lab ${WORK_DIR}/lab/printouts)
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
