# The operation lists qor_add_facade_operations gathers: each list after its header, or in
# <Class>.h before any header, a co-class's kOperations unless the list names its member, each
# header included once; a configure error for a list declared twice or a header no list follows.
# Run with cmake -DQOR_CMAKE=<cmake/Qor.cmake> -DCASE=<case> -P.
include(${QOR_CMAKE})

if(CASE STREQUAL "gathered")
  qor_add_facade_operations(MailFacade)
  qor_add_facade_operations(
    LabFacade LabFacade::kMsgOutOperations NoteFacade::kRows
    AdminTmFacades.h AdminTmCodeFacade AdminTmAccessFacade
    MailFacade.h MailFacade::kRows)
  qor_facade_operation_list_source(source)
  string(REGEX MATCHALL "#include \"[A-Za-z]+\\.h\"" includes "${source}")
  string(REGEX MATCHALL "AppendFacadeOperations\\(operations, [A-Za-z:]+\\);" appends "${source}")
  set(expected_includes [[#include "FacadeOperations.h";#include "MailFacade.h";#include "LabFacade.h";#include "NoteFacade.h";#include "AdminTmFacades.h"]])
  set(expected_appends "AppendFacadeOperations(operations, MailFacade::kOperations);"
    "AppendFacadeOperations(operations, LabFacade::kOperations);"
    "AppendFacadeOperations(operations, LabFacade::kMsgOutOperations);"
    "AppendFacadeOperations(operations, NoteFacade::kRows);"
    "AppendFacadeOperations(operations, AdminTmCodeFacade::kOperations);"
    "AppendFacadeOperations(operations, AdminTmAccessFacade::kOperations);"
    "AppendFacadeOperations(operations, MailFacade::kRows);")
  if(NOT includes STREQUAL expected_includes OR NOT appends STREQUAL expected_appends)
    message(FATAL_ERROR "includes\n  ${includes}\nappends\n  ${appends}")
  endif()
elseif(CASE STREQUAL "declared_twice")
  qor_add_facade_operations(LabFacade.h LabFacade)
  qor_add_facade_operations(LabFacade.h LabFacade::kOperations)
elseif(CASE STREQUAL "header_last")
  qor_add_facade_operations(LabFacade LabFacade.h)
elseif(CASE STREQUAL "header_before_header")
  qor_add_facade_operations(AdminTmFacades.h LabFacade.h LabFacade)
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
