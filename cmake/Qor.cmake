# Helpers every folder uses to declare its libraries, tests and benchmarks.

set(QOR_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

# qor_add_library(<name> SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [PCH core|widgets])
function(qor_add_library name)
  cmake_parse_arguments(ARG "" "PCH" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${QOR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  qor_use_pch(${name} "${ARG_PCH}")
endfunction()

# qor_add_server_area(<name> SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# The library of one area of the server (server/facades/<area>): qor_add_library, linked into
# the server through the interface target qor_server_areas, so a new area edits no other CMake
# file than its own and the add_subdirectory list of server/.
function(qor_add_server_area name)
  qor_add_library(${name} ${ARGN})
  target_link_libraries(qor_server_areas INTERFACE ${name})
endfunction()

# Every test links qor_platform_testing (test doubles, QtPrinters.h).
# qor_add_test(<name> SOURCES ... DEPS ... [MAIN core|widgets] [PCH core|widgets] [ENVIRONMENT ...])
# One CTest entry per test program; GUI tests run on the offscreen platform.
# MAIN core/widgets gives the program a QCoreApplication/QApplication before the tests run.
function(qor_add_test name)
  cmake_parse_arguments(ARG "" "PCH;MAIN" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${QOR_WARNINGS})
  if(ARG_MAIN)
    set(test_main qor_test_main_${ARG_MAIN})
  else()
    set(test_main GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} qor_platform_testing GTest::gtest GTest::gmock ${test_main})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  qor_use_pch(${name} "${ARG_PCH}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;${ARG_ENVIRONMENT}"
    TIMEOUT 300)
endfunction()

# qor_add_benchmark(<name> SOURCES ... DEPS ...)
function(qor_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${QOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  qor_use_pch(${name} core)
endfunction()

# Precompiled Qt headers, shared by reuse so they are built once per kind.
function(qor_use_pch target kind)
  if(kind STREQUAL "widgets")
    target_precompile_headers(${target} REUSE_FROM qor_pch_widgets)
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
  else()
    target_precompile_headers(${target} REUSE_FROM qor_pch_core)
    target_link_libraries(${target} PRIVATE Qt6::Core)
  endif()
endfunction()
