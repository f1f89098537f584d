# The configure step's checks of qor_declare_client_module: a number from 1 to 255, and each
# number and each name (without regard to case) declared once.
# Run with cmake -DQOR_CMAKE=<cmake/Qor.cmake> -DCASE=<case> -P.
include(${QOR_CMAKE})

qor_declare_client_module(miHeredity ID 26 CAPTION "Heredity")
if(CASE STREQUAL "distinct")
  qor_declare_client_module(miFamilyHistory ID 150)
  qor_declare_client_module(miFirst ID 1)
  qor_declare_client_module(miLast ID 255)
elseif(CASE STREQUAL "one_number")
  qor_declare_client_module(miFamilyHistory ID 26)
elseif(CASE STREQUAL "one_name")
  qor_declare_client_module(MIHEREDITY ID 150)
elseif(CASE STREQUAL "zero")
  qor_declare_client_module(miZero ID 0)
elseif(CASE STREQUAL "too_large")
  qor_declare_client_module(miLarge ID 256)
elseif(CASE STREQUAL "no_number")
  qor_declare_client_module(miText ID twelve)
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
