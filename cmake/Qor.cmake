# Helpers every folder uses to declare its libraries, tests and benchmarks.

set(QOR_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)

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

# The program a test's sources are grouped into, by the test's folder (from the source root):
# the facades' tests share a program per range of area names, the client's one per folder of
# client/, the other server, the shared libraries', the platform's and the console's tests one
# each, so that each source compiles once and a few programs link instead of one per test; "" for
# a program of the test's own elsewhere: the store's tests, whose CTest entries run their program
# with filters of their own, and client tests of another main.
# The tests of a group share its main (plain, core or widgets) and, so that the program passes
# when run whole under that environment, their ENVIRONMENT.
function(qor_test_group folder main environment out)
  if(folder MATCHES "^server/facades/([a-z0-9]+)/")
    qor_facade_range(${CMAKE_MATCH_1} range)
    set(group server_facades_${range}_tests)
  elseif(folder MATCHES "^client/([a-z0-9]+)/" AND (main STREQUAL "plain" OR main STREQUAL "core" OR main STREQUAL "widgets"))
    set(group client_${CMAKE_MATCH_1}_tests)
  elseif(folder MATCHES "^(server|shares|platform|admin)/" AND NOT folder MATCHES "^server/store/")
    string(REGEX MATCH "^[a-z]+" top "${folder}")
    set(group ${top}_tests)
  else()
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  if(NOT main STREQUAL "core")
    string(APPEND group _${main})
  endif()
  if(environment)
    # Named without the source root, which a test's paths may hold.
    string(REPLACE "${CMAKE_SOURCE_DIR}/" "" suffix "${environment}")
    string(MAKE_C_IDENTIFIER "${suffix}" suffix)
    string(TOLOWER "${suffix}" suffix)
    string(APPEND group _${suffix})
  endif()
  set(${out} "${group}" PARENT_SCOPE)
endfunction()

# The range of area names a facade area's tests are grouped by: the console's areas, then by
# the first letter.
function(qor_facade_range area out)
  if(area MATCHES "^admin")
    set(range admin)
  elseif(area MATCHES "^[a-c]")
    set(range a_c)
  elseif(area MATCHES "^[d-h]")
    set(range d_h)
  elseif(area MATCHES "^[i-o]")
    set(range i_o)
  elseif(area MATCHES "^[p-r]")
    set(range p_r)
  else()
    set(range s_z)
  endif()
  set(${out} ${range} PARENT_SCOPE)
endfunction()

# The program of a group, made by its first test: its objects are its tests' object libraries.
function(qor_add_test_program name main)
  add_executable(${name})
  target_link_libraries(${name} PRIVATE qor_test_main_${main})
  # Test programs link every library statically; their debug info would take a hundred
  # megabytes each in an optimised build.
  target_link_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Wl,--strip-debug>)
endfunction()

# The --test_sources option naming a grouped test's sources, from the source root.
function(qor_test_sources_option sources out)
  set(paths "")
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} "${path}")
    list(APPEND paths "${path}")
  endforeach()
  list(JOIN paths "," paths)
  set(${out} "--test_sources=${paths}" PARENT_SCOPE)
endfunction()

# The program that runs the tests of <name> (qor_add_test): its group's, or its own.
function(qor_test_program name out)
  get_target_property(program ${name} QOR_TEST_PROGRAM)
  set(${out} ${program} PARENT_SCOPE)
endfunction()

# The command line that runs the tests of <name> and only those, for an add_test of its own.
function(qor_test_command name out)
  qor_test_program(${name} program)
  get_target_property(arguments ${name} QOR_TEST_ARGUMENTS)
  if(NOT arguments)
    set(arguments "")
  endif()
  set(${out} "$<TARGET_FILE:${program}>" ${arguments} PARENT_SCOPE)
endfunction()

# Every test links qor_platform_testing (test doubles, QtPrinters.h).
# qor_add_test(<name> SOURCES ... DEPS ... [MAIN core|widgets] [PCH core|widgets] [SHARDS n]
#              [ENVIRONMENT ...] [OWN_MAIN])
# One CTest entry per test, or with SHARDS n > 1 n entries <name>_shard<i> that each run
# every n-th test (gtest's sharding), so that a long test runs on several cores. GUI tests run
# on the offscreen platform.
# MAIN core/widgets gives the program a QCoreApplication/QApplication before the tests run;
# OWN_MAIN: the sources hold the program's main(), so the test keeps a program of its own.
# In a folder with a group (qor_test_group) <name> is an object library linked into the group's
# program, and the CTest entries run that program's tests of these sources only; elsewhere
# <name> is the test program.
function(qor_add_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "PCH;MAIN;SHARDS" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
  set(main plain)
  if(ARG_MAIN)
    set(main ${ARG_MAIN})
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(group "")
  if(NOT ARG_OWN_MAIN)
    qor_test_group("${folder}/" ${main} "${ARG_ENVIRONMENT}" group)
  endif()
  if(group)
    add_library(${name} OBJECT ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES QOR_TEST_OBJECTS TRUE)
    if(NOT TARGET ${group})
      qor_add_test_program(${group} ${main})
    endif()
    target_link_libraries(${group} PRIVATE ${name})
    qor_test_sources_option("${ARG_SOURCES}" sources_option)
    set_target_properties(${name} PROPERTIES QOR_TEST_PROGRAM ${group} QOR_TEST_ARGUMENTS "${sources_option}")
  else()
    qor_add_test_program(${name} ${main})
    target_sources(${name} PRIVATE ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES QOR_TEST_PROGRAM ${name})
  endif()
  qor_test_command(${name} command)
  target_compile_options(${name} PRIVATE ${QOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} qor_platform_testing GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  qor_use_pch(${name} "${ARG_PCH}")
  set(environment "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;${ARG_ENVIRONMENT}")
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${command})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
    return()
  endif()
  math(EXPR last_shard "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last_shard})
    add_test(NAME ${name}_shard${shard} COMMAND ${command})
    set_tests_properties(${name}_shard${shard} PROPERTIES
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}"
      TIMEOUT 300)
  endforeach()
endfunction()

# The client's libraries and tests are Qt Widgets code: these give them the widgets main() and
# precompiled headers.
# qor_add_client_library(<name> SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
function(qor_add_client_library name)
  qor_add_library(${name} ${ARGN} PCH widgets)
  target_link_libraries(${name} PUBLIC Qt6::Widgets)
endfunction()

# qor_add_client_test(<name> SOURCES ... DEPS ... [SHARDS n] [ENVIRONMENT ...])
function(qor_add_client_test name)
  qor_add_test(${name} ${ARGN} MAIN widgets PCH widgets)
endfunction()

# A clinical module of the client: a client library over qor_client_module_api (the framework a
# module builds on). REGISTER names the module's registration functions (bool(), in namespace
# qor); the client program calls them at start through qor_client_modules, in the order the
# modules were added.
# qor_add_client_module(<name> SOURCES ... [REGISTER fn ...] [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
function(qor_add_client_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;REGISTER;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  qor_add_client_library(${name} SOURCES ${ARG_SOURCES}
    PUBLIC_DEPS qor_client_module_api ${ARG_PUBLIC_DEPS} PRIVATE_DEPS ${ARG_PRIVATE_DEPS})
  if(ARG_REGISTER)
    set_property(GLOBAL APPEND PROPERTY QOR_CLIENT_MODULE_TARGETS ${name})
    set_property(GLOBAL APPEND PROPERTY QOR_CLIENT_MODULE_REGISTRATIONS ${ARG_REGISTER})
  endif()
endfunction()

# Registration functions of a client library that is not a module (the shell's services), called by
# RegisterClientModules with the modules', in the order the folders are added.
# qor_register_client_services(<target> fn ...)
function(qor_register_client_services target)
  set_property(GLOBAL APPEND PROPERTY QOR_CLIENT_MODULE_TARGETS ${target})
  set_property(GLOBAL APPEND PROPERTY QOR_CLIENT_MODULE_REGISTRATIONS ${ARGN})
endfunction()

# A module's test program: a client test over the module API and the framework's test support.
# qor_add_module_test(<name> SOURCES ... DEPS ... [ENVIRONMENT ...] [SHARDS n])
function(qor_add_module_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
  set(shards "")
  if(ARG_SHARDS)
    set(shards SHARDS ${ARG_SHARDS})
  endif()
  qor_add_client_test(${name} SOURCES ${ARG_SOURCES} DEPS qor_client_module_api ${ARG_DEPS} Qt6::Test
    ENVIRONMENT ${ARG_ENVIRONMENT} ${shards})
endfunction()

# The library <name> of every module added with REGISTER and RegisterClientModules() calling
# their registration functions (ClientModules.h). Called once every module is added.
function(qor_add_client_module_list name)
  get_property(targets GLOBAL PROPERTY QOR_CLIENT_MODULE_TARGETS)
  get_property(registrations GLOBAL PROPERTY QOR_CLIENT_MODULE_REGISTRATIONS)
  set(declarations "")
  set(calls "")
  foreach(fn IN LISTS registrations)
    string(APPEND declarations "bool ${fn}();\n")
    string(APPEND calls "    ${fn}();\n")
  endforeach()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT
    "// Generated by qor_add_client_module_list from the modules' CMake files.\n#include \"ClientModules.h\"\n\nnamespace qor {\n\n${declarations}\nvoid RegisterClientModules()\n{\n${calls}}\n\n} // namespace qor\n")
  add_library(${name} STATIC ${source})
  target_link_libraries(${name} PUBLIC qor_client_module_api PRIVATE ${targets})
  qor_use_pch(${name} widgets)
endfunction()

# qor_add_benchmark(<name> SOURCES ... DEPS ...)
function(qor_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${QOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_link_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Wl,--strip-debug>)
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
