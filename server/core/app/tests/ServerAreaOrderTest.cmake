# The order qor_add_server_area_list gives the areas: the folders' order, each entry declared
# with qor_add_server_area_after right after its anchor (after those placed there before it,
# also when the anchor is itself placed), and a configure error for an anchor no area declares;
# the header of its folder that declares an engine, and a configure error for an engine no header
# declares. Run with cmake -DQOR_CMAKE=<cmake/Qor.cmake> -DCASE=<case> [-DWORK_DIR=<folder>] -P.
include(${QOR_CMAKE})

function(expect_order expected)
  qor_server_area_order(areas)
  if(NOT areas STREQUAL expected)
    message(FATAL_ERROR "order\n  ${areas}\nexpected\n  ${expected}")
  endif()
endfunction()

if(CASE STREQUAL "placed")
  set_property(GLOBAL PROPERTY QOR_SERVER_AREAS CoreArea PatientArea AddressArea MailArea UserArea AccessArea)
  # Two after one anchor keep the order of their declarations; a chain follows its anchor.
  qor_add_server_area_after(AccessArea LateInventoryArea)
  qor_add_server_area_after(PatientArea SchoolArea)
  qor_add_server_area_after(SchoolArea PupilArea)
  qor_add_server_area_after(AccessArea LateEconomyArea)
  qor_add_server_area_after(PatientArea ClassArea)
  expect_order("CoreArea;PatientArea;SchoolArea;PupilArea;ClassArea;AddressArea;MailArea;UserArea;AccessArea;LateInventoryArea;LateEconomyArea")
elseif(CASE STREQUAL "chain_declared_first")
  # The entry after a placed one may be declared before it.
  set_property(GLOBAL PROPERTY QOR_SERVER_AREAS CoreArea MailArea)
  qor_add_server_area_after(NoteIdArea LastArea)
  qor_add_server_area_after(CoreArea NoteIdArea)
  expect_order("CoreArea;NoteIdArea;LastArea;MailArea")
elseif(CASE STREQUAL "unknown_anchor")
  set_property(GLOBAL PROPERTY QOR_SERVER_AREAS CoreArea)
  qor_add_server_area_after(MissingArea LateArea)
  qor_server_area_order(areas)
elseif(CASE STREQUAL "engine_header" OR CASE STREQUAL "engine_undeclared")
  file(REMOVE_RECURSE ${WORK_DIR})
  file(WRITE ${WORK_DIR}/NoteRows.h "const DataRowEngine& NoteEngineHelper();\nvoid Use() { NoteEngine; }\n")
  file(WRITE ${WORK_DIR}/Notes.h "#pragma once\n\nconst DataRowEngine& NoteEngine( );\n")
  if(CASE STREQUAL "engine_undeclared")
    file(REMOVE ${WORK_DIR}/Notes.h)
  endif()
  set(CMAKE_CURRENT_SOURCE_DIR ${WORK_DIR})
  qor_declaring_header(NoteEngine header)
  if(NOT header STREQUAL "Notes.h")
    message(FATAL_ERROR "declaring header ${header}, expected Notes.h")
  endif()
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
