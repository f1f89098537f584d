# Helpers every folder uses to declare its libraries, tests and benchmarks.

set(QOR_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)

# Test code (the tests and the libraries of their folders) compiles unoptimised: it runs once per
# test against the optimised product, and optimising it took a third of its compile time. Test
# programs strip their debug information at link, so an optimised build leaves it out. A
# target's test sources compile six to a unit (a unity build): most of a test source's compile is
# the headers it shares with its neighbours. So names at file scope differ between the test
# sources of one target, also in an anonymous namespace, which does not keep them apart there.
# qor_test_code(<target>): compile <target> as test code, with the precompiled headers made so.
function(qor_test_code target)
  target_compile_options(${target} PRIVATE -O0 $<$<CONFIG:RelWithDebInfo>:-g0>)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  # The test framework's options, which its headers in the precompiled ones were read with, for
  # test code that does not link the framework too: only the test programs link it, for a shared
  # library of test code linking it would hold a second copy of its state.
  target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:GTest::gtest,INTERFACE_COMPILE_OPTIONS>)
  set_target_properties(${target} PROPERTIES QOR_TEST_CODE TRUE)
endfunction()

# The meta-object compiler runs only on targets that declare a meta-object: on any other it costs
# a scan step and the compile of an empty file.
# qor_automoc_candidate(<target>): qor_decide_automoc() decides for <target>.
function(qor_automoc_candidate target)
  set_property(GLOBAL APPEND PROPERTY QOR_AUTOMOC_CANDIDATES ${target})
endfunction()

# Once every folder is added (the top CMakeLists.txt calls it last): AUTOMOC on for each candidate
# that declares a meta-object in a source, or in the header beside a source, as the meta-object
# compiler itself looks for them.
function(qor_decide_automoc)
  get_property(candidates GLOBAL PROPERTY QOR_AUTOMOC_CANDIDATES)
  foreach(target IN LISTS candidates)
    qor_declares_meta_object(${target} declares)
    if(declares)
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
  endforeach()
endfunction()

function(qor_declares_meta_object target out)
  get_target_property(folder ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(${out} FALSE PARENT_SCOPE)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${folder})
    set(files ${source})
    if(source MATCHES "\\.cpp$")
      string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
      list(APPEND files ${header})
    endif()
    foreach(file IN LISTS files)
      if(EXISTS ${file})
        file(STRINGS ${file} declaration REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
        if(declaration)
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# qor_add_library(<name> SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [PCH core|widgets])
# A shared library, so that the programs and the test programs share one copy of it instead of
# linking their own.
function(qor_add_library name)
  cmake_parse_arguments(ARG "" "PCH" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${QOR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  # No <name>_EXPORTS define: nothing reads it, and the objects keep the compile lines (and the
  # ccache entries) they would have in a static library.
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  qor_automoc_candidate(${name})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if("/${folder}" MATCHES "/(tests|testing)(/|$)")
    qor_test_code(${name})
  endif()
  qor_use_pch(${name} "${ARG_PCH}")
endfunction()

# qor_add_server_area(<name> SOURCES ... AREA fn ... [ENGINE fn ...] [CASEBOOK_ENGINE fn ...]
#                     [JOURNAL_ENGINE fn ...] [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# The library of one area of the server (server/facades/<group>/<area>): qor_add_library, linked into
# the server through the interface target qor_server_areas, so a new area edits no other CMake
# file than its own and the add_subdirectory list of server/. AREA names the area's functions
# (ServerArea fn(const ServerModules&), ServerArea.h), in the order they run; ENGINE the
# engines (const DataRowEngine& fn()) of the data row engine's modules, CASEBOOK_ENGINE those a
# casebook is sent with beyond them, JOURNAL_ENGINE those of journal modules behind a facade of
# their own (ServerModules.h). qor_add_server_area_list gathers them in the order the folders
# are added. Each engine is declared in a header of the area's folder, which the list includes
# to check the engine's type when it compiles.
function(qor_add_server_area name)
  cmake_parse_arguments(ARG "" "" "AREA;ENGINE;CASEBOOK_ENGINE;JOURNAL_ENGINE" ${ARGN})
  qor_add_library(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(qor_server_areas INTERFACE ${name})
  set_property(GLOBAL APPEND PROPERTY QOR_SERVER_AREAS ${ARG_AREA})
  foreach(kind ENGINE CASEBOOK_ENGINE JOURNAL_ENGINE)
    set_property(GLOBAL APPEND PROPERTY QOR_SERVER_${kind}S ${ARG_${kind}})
    foreach(fn IN LISTS ARG_${kind})
      qor_declaring_header(${fn} header)
      set_property(GLOBAL APPEND PROPERTY QOR_SERVER_ENGINE_HEADERS ${header})
    endforeach()
  endforeach()
endfunction()

# The header of the current folder that declares the function <fn>(); fails the configure step
# when none does.
function(qor_declaring_header fn out)
  file(GLOB headers ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    file(STRINGS ${header} declarations REGEX "[ &*]${fn} *\\( *\\) *;")
    if(declarations)
      get_filename_component(header_name ${header} NAME)
      set(${out} ${header_name} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${fn} is declared in no header of ${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# An area's entries that build on an area added after its folder: they run right after the entry
# <after> (of any area), in the order they are declared.
# qor_add_server_area_after(<after> fn ...)
function(qor_add_server_area_after after)
  foreach(fn IN LISTS ARGN)
    set_property(GLOBAL APPEND PROPERTY QOR_SERVER_AREAS_AFTER "${after}>${fn}")
  endforeach()
endfunction()

# The areas of every qor_add_server_area, with the entries of qor_add_server_area_after placed.
function(qor_server_area_order out)
  get_property(areas GLOBAL PROPERTY QOR_SERVER_AREAS)
  get_property(pending GLOBAL PROPERTY QOR_SERVER_AREAS_AFTER)
  while(pending)
    set(unplaced "")
    foreach(pair IN LISTS pending)
      string(REPLACE ">" ";" pair "${pair}")
      list(GET pair 0 after)
      list(GET pair 1 fn)
      list(FIND areas "${after}" index)
      if(index EQUAL -1)
        list(APPEND unplaced "${after}>${fn}")
        continue()
      endif()
      # After the entries placed after <after> before it, and those placed after them.
      set(last ${after})
      while(DEFINED placed_after_${last})
        set(last ${placed_after_${last}})
      endwhile()
      list(FIND areas "${last}" index)
      math(EXPR index "${index} + 1")
      list(INSERT areas ${index} ${fn})
      set(placed_after_${after} ${fn})
    endforeach()
    if(unplaced STREQUAL pending)
      message(FATAL_ERROR "qor_add_server_area_after: no area entry ${unplaced}")
    endif()
    set(pending "${unplaced}")
  endwhile()
  set(${out} "${areas}" PARENT_SCOPE)
endfunction()

# The #include lines of the headers in the global property <property>, each once, in the order
# they were added.
function(qor_include_lines property out)
  get_property(headers GLOBAL PROPERTY ${property})
  list(REMOVE_DUPLICATES headers)
  set(includes "")
  foreach(header IN LISTS headers)
    string(APPEND includes "#include \"${header}\"\n")
  endforeach()
  set(${out} "${includes}" PARENT_SCOPE)
endfunction()

# The source of <target> listing the areas and engines of every qor_add_server_area
# (ServerAreaList.h), in the order the folders were added. Called once every area is added.
function(qor_add_server_area_list target)
  qor_server_area_order(areas)
  set(declarations "")
  set(areaCalls "")
  foreach(fn IN LISTS areas)
    string(APPEND declarations "ServerArea ${fn}(const ServerModules& modules);\n")
    string(APPEND areaCalls "        ${fn}(modules),\n")
  endforeach()
  qor_include_lines(QOR_SERVER_ENGINE_HEADERS includes)
  foreach(kind ENGINE CASEBOOK_ENGINE JOURNAL_ENGINE)
    get_property(engines GLOBAL PROPERTY QOR_SERVER_${kind}S)
    set(calls_${kind} "")
    foreach(fn IN LISTS engines)
      string(APPEND declarations "static_assert(std::is_same_v<decltype(&${fn}), const DataRowEngine& (*)()>,\n"
        "              \"${kind} ${fn}: an engine is a const DataRowEngine& ${fn}()\");\n")
      string(APPEND calls_${kind} "        ${fn}(),\n")
    endforeach()
  endforeach()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_areas.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT
    "// Generated by qor_add_server_area_list from the areas' CMake files.\n#include \"ServerAreaList.h\"\n\n${includes}\n#include <type_traits>\n\nnamespace qor {\n\n${declarations}\nQList<DataRowEngine> ServerAreaDataRowEngines()\n{\n    return {\n${calls_ENGINE}    };\n}\n\nQList<DataRowEngine> ServerAreaCasebookEngines()\n{\n    return {\n${calls_CASEBOOK_ENGINE}    };\n}\n\nQList<DataRowEngine> ServerAreaJournalEngines()\n{\n    return {\n${calls_JOURNAL_ENGINE}    };\n}\n\nQList<ServerArea> ServerAreaList(const ServerModules& modules)\n{\n    return {\n${areaCalls}    };\n}\n\n} // namespace qor\n")
  target_sources(${target} PRIVATE ${source})
endfunction()

# qor_add_facade_error_texts(<source> ...): sources of the texts of a folder's server codes, each
# named. Each defines std::span<const FacadeErrorText> <its file name>() listing its
# `{code, "text"}` entries by the codes' named constants from the folder's headers: the sources
# are compiled into the list of qor_add_facade_error_text_list, with the include paths of the
# folder's libraries, not into those libraries.
function(qor_add_facade_error_texts)
  foreach(source IN LISTS ARGN)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY QOR_FACADE_ERROR_TEXTS "${path}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QOR_FACADE_ERROR_TEXT_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# The libraries of the folders of qor_add_facade_error_texts, read once every folder is added, so
# that a library added below the call counts too.
function(qor_facade_error_text_libraries out)
  get_property(folders GLOBAL PROPERTY QOR_FACADE_ERROR_TEXT_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  set(libraries "")
  foreach(folder IN LISTS folders)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "LIBRARY$")
        list(APPEND libraries ${target})
      endif()
    endforeach()
  endforeach()
  set(${out} "${libraries}" PARENT_SCOPE)
endfunction()

# The object library <target> of every source of qor_add_facade_error_texts, with a source that
# adds their texts before main runs (AddFacadeErrorTexts, which refuses a code given a text twice,
# naming both sources); every program that raises or shows server codes links it. Called once
# every folder is added.
function(qor_add_facade_error_text_list target)
  get_property(sources GLOBAL PROPERTY QOR_FACADE_ERROR_TEXTS)
  qor_facade_error_text_libraries(libraries)
  set(declarations "")
  set(calls "")
  foreach(source IN LISTS sources)
    get_filename_component(fn "${source}" NAME_WE)
    string(APPEND declarations "std::span<const FacadeErrorText> ${fn}();\n")
    string(APPEND calls "    AddFacadeErrorTexts(\"${fn}\", ${fn}());\n")
  endforeach()
  set(list_source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  file(CONFIGURE OUTPUT ${list_source} CONTENT
    "// Generated by qor_add_facade_error_text_list from the folders' CMake files.\n#include \"FacadeErrorTexts.h\"\n\nnamespace qor {\n\n${declarations}\nnamespace {\n\n[[maybe_unused]] const bool kTextsAdded = [] {\n${calls}    return true;\n}();\n\n} // namespace\n} // namespace qor\n")
  add_library(${target} OBJECT ${list_source} ${sources})
  target_compile_options(${target} PRIVATE ${QOR_WARNINGS})
  target_link_libraries(${target} PUBLIC qor_platform_com)
  foreach(library IN LISTS libraries)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
endfunction()

# qor_add_report_demo_printouts(<Module> <folder>): the demo printouts of the module <Module>, a
# folder of the current folder with its items.json and the layout files (.xml) it names. They are
# compiled into the report area's resources as /reportdemo/<Module>/<file>
# (qor_add_report_demo_printout_resources), where the report area's demo data reads them. A module
# or a folder declared twice, a missing folder and a folder without items.json fail the configure
# step.
function(qor_add_report_demo_printouts module folder)
  get_filename_component(path "${folder}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT IS_DIRECTORY ${path})
    message(FATAL_ERROR "qor_add_report_demo_printouts: ${module}: no folder ${path}")
  endif()
  if(NOT EXISTS ${path}/items.json)
    message(FATAL_ERROR "qor_add_report_demo_printouts: ${module}: no items.json in ${path}")
  endif()
  get_property(declared GLOBAL PROPERTY QOR_REPORT_DEMO_FOLDER_${module})
  if(declared)
    message(FATAL_ERROR "qor_add_report_demo_printouts: ${module} is declared with ${declared} and with ${path}")
  endif()
  get_property(folders GLOBAL PROPERTY QOR_REPORT_DEMO_FOLDERS)
  list(FIND folders ${path} index)
  if(NOT index EQUAL -1)
    get_property(modules GLOBAL PROPERTY QOR_REPORT_DEMO_MODULES)
    list(GET modules ${index} other)
    message(FATAL_ERROR "qor_add_report_demo_printouts: ${other} and ${module} are declared with one folder, ${path}")
  endif()
  set_property(GLOBAL PROPERTY QOR_REPORT_DEMO_FOLDER_${module} ${path})
  set_property(GLOBAL APPEND PROPERTY QOR_REPORT_DEMO_MODULES ${module})
  set_property(GLOBAL APPEND PROPERTY QOR_REPORT_DEMO_FOLDERS ${path})
endfunction()

# The resources of every qor_add_report_demo_printouts, each file as /reportdemo/<Module>/<file>,
# in an object library that <target> (the report area's library) links. The library is made in
# the calling folder, where its resource source is generated. Called once every area is added.
function(qor_add_report_demo_printout_resources target)
  get_property(modules GLOBAL PROPERTY QOR_REPORT_DEMO_MODULES)
  set(files "")
  foreach(module IN LISTS modules)
    get_property(folder GLOBAL PROPERTY QOR_REPORT_DEMO_FOLDER_${module})
    file(GLOB module_files CONFIGURE_DEPENDS ${folder}/items.json ${folder}/*.xml)
    foreach(file IN LISTS module_files)
      get_filename_component(name ${file} NAME)
      set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${module}/${name})
    endforeach()
    list(APPEND files ${module_files})
  endforeach()
  set(resources ${target}_demo_printouts)
  add_library(${resources} OBJECT)
  target_link_libraries(${resources} PRIVATE Qt6::Core)
  qt_add_resources(${resources} "report_demo_layouts" PREFIX "/reportdemo" FILES ${files})
  target_link_libraries(${target} PRIVATE ${resources})
endfunction()

# qor_add_facade_operations([<Header.h>] <list>... [<Header.h> <list>...]): the descriptors of the
# operations a folder registers (shares/facades): <Class> for the co-class's <Class>::kOperations,
# <Class>::<member> for a set of operations the co-class shares with the data-row modules
# (DataRowOperations, DRMsgOutOperations). A header names the header of the lists after it; lists
# before any header are each in <Class>.h. A list is declared once, by the folder that registers
# most of it.
function(qor_add_facade_operations)
  set(header "")
  set(listed TRUE)
  foreach(item IN LISTS ARGN)
    if(item MATCHES "\\.h$")
      qor_refuse_unlisted_header("${header}" ${listed})
      set(header ${item})
      set(listed FALSE)
      continue()
    endif()
    set(listed TRUE)
    set(list_header ${header})
    if(NOT header)
      string(REGEX REPLACE "::.*" "" class "${item}")
      set(list_header ${class}.h)
    endif()
    set_property(GLOBAL APPEND PROPERTY QOR_FACADE_OPERATION_HEADERS ${list_header})
    if(NOT item MATCHES "::")
      string(APPEND item "::kOperations")
    endif()
    string(MAKE_C_IDENTIFIER "${item}" key)
    get_property(declared GLOBAL PROPERTY QOR_FACADE_OPERATIONS_${key})
    if(declared)
      message(FATAL_ERROR "qor_add_facade_operations: ${item} is declared in ${declared} and in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    set_property(GLOBAL PROPERTY QOR_FACADE_OPERATIONS_${key} ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY QOR_FACADE_OPERATION_LISTS ${item})
  endforeach()
  qor_refuse_unlisted_header("${header}" ${listed})
endfunction()

# A configure error for a header of qor_add_facade_operations that no list follows.
function(qor_refuse_unlisted_header header listed)
  if(NOT listed)
    message(FATAL_ERROR "qor_add_facade_operations: no list follows the header ${header}")
  endif()
endfunction()

# The text of the source defining AllFacadeOperations() (FacadeOperations.h) from every list of
# qor_add_facade_operations, in the order they are declared.
function(qor_facade_operation_list_source out)
  qor_include_lines(QOR_FACADE_OPERATION_HEADERS includes)
  get_property(lists GLOBAL PROPERTY QOR_FACADE_OPERATION_LISTS)
  set(appends "")
  foreach(item IN LISTS lists)
    string(APPEND appends "    AppendFacadeOperations(operations, ${item});\n")
  endforeach()
  set(${out} "// Generated by qor_add_facade_operation_list from the folders' CMake files.\n#include \"FacadeOperations.h\"\n\n${includes}\nnamespace qor {\n\nQList<FacadeOperationInfo> AllFacadeOperations()\n{\n    QList<FacadeOperationInfo> operations;\n${appends}    return operations;\n}\n\n} // namespace qor\n" PARENT_SCOPE)
endfunction()

# That source, added to <target>. Called once every folder that registers operations is added.
function(qor_add_facade_operation_list target)
  qor_facade_operation_list_source(content)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_facade_operations.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "${content}")
  target_sources(${target} PRIVATE ${source})
endfunction()

# The program a test's sources are grouped into, by the test's folder (from the source root):
# the facades' tests share a program per range of area names, the client's one per subsystem
# and per module folder, the other server, the shared libraries', the platform's and the console's tests one
# each, so that each source compiles once and a few programs link instead of one per test; "" for
# a program of the test's own elsewhere: the store's tests, whose CTest entries run their program
# with filters of their own, and client tests of another main.
# The tests of a group share its main (plain, core or widgets) and, so that the program passes
# when run whole under that environment, their ENVIRONMENT.
function(qor_test_group folder main environment out)
  if(folder MATCHES "^server/facades/[a-z0-9]+/([a-z0-9]+)/")
    qor_facade_range(${CMAKE_MATCH_1} range)
    set(group server_facades_${range}_tests)
  elseif(folder MATCHES "^client/(modules/[a-z0-9]+/)?([a-z0-9]+)/" AND (main STREQUAL "plain" OR main STREQUAL "core" OR main STREQUAL "widgets"))
    set(group client_${CMAKE_MATCH_2}_tests)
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
# Tests above the platform know every area's server code texts and make the server's demo with our
# demo plug-ins, as the programs do; the platform's own tests give the texts they need themselves.
function(qor_add_test_program name main folder)
  add_executable(${name})
  target_link_libraries(${name} PRIVATE qor_test_main_${main})
  if(NOT folder MATCHES "^platform/")
    target_link_libraries(${name} PRIVATE qor_facade_error_texts qor_demo_plugins_registered)
  endif()
  # Test programs hold the objects of every test of their group: an optimised build leaves their
  # debug info out.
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
      qor_add_test_program(${group} ${main} "${folder}/")
    endif()
    target_link_libraries(${group} PRIVATE ${name})
    qor_test_sources_option("${ARG_SOURCES}" sources_option)
    set_target_properties(${name} PROPERTIES QOR_TEST_PROGRAM ${group} QOR_TEST_ARGUMENTS "${sources_option}")
  else()
    qor_add_test_program(${name} ${main} "${folder}/")
    target_sources(${name} PRIVATE ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES QOR_TEST_PROGRAM ${name})
  endif()
  qor_test_command(${name} command)
  target_compile_options(${name} PRIVATE ${QOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} qor_platform_testing GTest::gtest GTest::gmock)
  qor_automoc_candidate(${name})
  qor_test_code(${name})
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

# A client module's declaration of itself, written in its folder's CMake file: the text form of its
# id and its number (both kept in stored rows and messages), the caption of a journal module, and
# its picture (an SVG file of the folder, or of the framework's shared pictures where modules show
# one picture; a resource by its file name), which the module lists show at the IMAGES indexes and
# which marks the module's actions with OVERLAY.
# Each module has a number from 1 to 255 and a name (without regard to case) of its own; a
# declaration that breaks this fails the configure step.
# qor_declare_client_module(<name> ID <number> [CAPTION <text>] [PICTURE <file> [IMAGES <index>...] [OVERLAY]])
function(qor_declare_client_module name)
  cmake_parse_arguments(ARG "OVERLAY" "ID;CAPTION;PICTURE" "IMAGES" ${ARGN})
  if(NOT ARG_ID MATCHES "^[0-9]+$" OR ARG_ID LESS 1 OR ARG_ID GREATER 255)
    message(FATAL_ERROR "qor_declare_client_module(${name}): ID needs a number from 1 to 255, not \"${ARG_ID}\"")
  endif()
  get_property(other GLOBAL PROPERTY QOR_CLIENT_MODULE_OF_ID_${ARG_ID})
  if(other)
    message(FATAL_ERROR "The modules ${other} and ${name} are declared with one number ${ARG_ID}")
  endif()
  string(TOLOWER "${name}" key)
  get_property(other GLOBAL PROPERTY QOR_CLIENT_MODULE_OF_NAME_${key})
  if(other)
    message(FATAL_ERROR "The modules ${other} and ${name} are declared with one name")
  endif()
  set_property(GLOBAL PROPERTY QOR_CLIENT_MODULE_OF_ID_${ARG_ID} ${name})
  set_property(GLOBAL PROPERTY QOR_CLIENT_MODULE_OF_NAME_${key} ${name})
  set_property(GLOBAL APPEND PROPERTY QOR_CLIENT_MODULE_NAMES ${name})
  set_property(GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_ID ${ARG_ID})
  set_property(GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_CAPTION "${ARG_CAPTION}")
  if(ARG_PICTURE)
    set(shared ${CMAKE_SOURCE_DIR}/client/framework/images/pictures/${ARG_PICTURE})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_PICTURE})
      set_property(GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_PICTURE ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_PICTURE})
    elseif(EXISTS ${shared})
      # Already a resource of the framework's pictures.
      set_property(GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_PICTURE ${shared})
      set_property(GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_PICTURE_SHARED TRUE)
    else()
      message(FATAL_ERROR "qor_declare_client_module(${name}): no picture ${ARG_PICTURE} in this folder or the shared pictures")
    endif()
    foreach(index IN LISTS ARG_IMAGES)
      if(NOT index MATCHES "^[0-9]+$")
        message(FATAL_ERROR "qor_declare_client_module(${name}): IMAGES takes places in the module lists, not \"${index}\"")
      endif()
    endforeach()
    set_property(GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_IMAGES ${ARG_IMAGES})
    set_property(GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_OVERLAY ${ARG_OVERLAY})
  endif()
endfunction()

# The names and numbers TModuleID gives (foundation/enums/ModuleIds.h), read at configure; an
# edit of the header configures again.
function(qor_module_id_enum out_names out_numbers)
  set(header ${CMAKE_SOURCE_DIR}/client/foundation/enums/ModuleIds.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} entries REGEX "^ *mi[A-Za-z0-9]+ = [0-9]+,")
  set(names "")
  set(numbers "")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "(mi[A-Za-z0-9]+) = ([0-9]+)" entry "${entry}")
    list(APPEND names ${CMAKE_MATCH_1})
    list(APPEND numbers ${CMAKE_MATCH_2})
  endforeach()
  set(${out_names} "${names}" PARENT_SCOPE)
  set(${out_numbers} "${numbers}" PARENT_SCOPE)
endfunction()

# A module's declaration against TModuleID: a name the enum gives must have the enum's number
# (checked again by the compiler, through the check appended to the variable <checks_var>), and a
# number the enum gives another name is taken; a module the enum does not name needs nothing.
function(qor_check_module_id_name name id enum_names enum_numbers checks_var)
  list(FIND enum_numbers ${id} at)
  if(NOT at EQUAL -1)
    list(GET enum_names ${at} owner)
    if(NOT owner STREQUAL name)
      message(FATAL_ERROR "The module ${name} is declared with ${id}, the number TModuleID gives ${owner} (ModuleIds.h)")
    endif()
  endif()
  list(FIND enum_names ${name} at)
  if(NOT at EQUAL -1)
    list(GET enum_numbers ${at} number)
    if(NOT number EQUAL id)
      message(FATAL_ERROR "The module ${name} is declared with ${id}, where TModuleID gives it ${number} (ModuleIds.h)")
    endif()
    set(${checks_var} "${${checks_var}}static_assert(int(TModuleID::${name}) == ${id}, \"${name} is declared with ${id}\");\n" PARENT_SCOPE)
  endif()
endfunction()

# The declarations of every qor_declare_client_module, in the order the folders are added: the
# numbers, names and captions into qor_foundation_enums (ModuleDeclarations.h), checked against
# the names TModuleID gives (qor_check_module_id_name), the pictures into the resources of
# qor_framework_images with their places (ModulePictures.h), where a place beyond the module lists
# fails the compile. Called once every module is added, in a folder of its own
# (client/framework/declarations): the resources' library is made in the calling folder.
function(qor_add_client_module_declarations)
  get_property(names GLOBAL PROPERTY QOR_CLIENT_MODULE_NAMES)
  qor_module_id_enum(enum_names enum_numbers)
  set(declarations "")
  set(checks "")
  set(images "")
  set(overlays "")
  set(pictures "")
  foreach(name IN LISTS names)
    get_property(id GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_ID)
    get_property(caption GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_CAPTION)
    get_property(picture GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_PICTURE)
    if(caption STREQUAL "")
      set(caption nullptr)
    else()
      string(REPLACE "\\" "\\\\" caption "${caption}")
      string(REPLACE "\"" "\\\"" caption "${caption}")
      set(caption "\"${caption}\"")
    endif()
    string(APPEND declarations "        ModuleDeclaration{${id}, \"${name}\", ${caption}},\n")
    qor_check_module_id_name(${name} ${id} "${enum_names}" "${enum_numbers}" checks)
    if(picture)
      get_filename_component(file ${picture} NAME)
      get_filename_component(base ${picture} NAME_WE)
      get_property(shared GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_PICTURE_SHARED)
      if(NOT shared)
        set_source_files_properties(${picture} PROPERTIES QT_RESOURCE_ALIAS ${file})
        list(APPEND pictures ${picture})
      endif()
      get_property(indexes GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_IMAGES)
      foreach(index IN LISTS indexes)
        string(APPEND images "        DeclaredModuleImage{${index}, \"${base}\"},\n")
        string(APPEND image_checks "static_assert(${index} < kModuleListImageCount, \"${name}: IMAGES ${index} is beyond the module lists' places\");\n")
      endforeach()
      get_property(overlay GLOBAL PROPERTY QOR_CLIENT_MODULE_${name}_OVERLAY)
      if(overlay)
        string(APPEND overlays "        DeclaredModuleOverlay{${id}, \"${base}\"},\n")
      endif()
    endif()
  endforeach()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/qor_module_declarations.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT
    "// Generated by qor_add_client_module_declarations from the modules' CMake files.\n#include \"ModuleDeclarations.h\"\n#include \"ModuleIds.h\"\n\n#include <array>\n\nnamespace qor {\n\n${checks}\nstd::span<const ModuleDeclaration> BuiltModuleDeclarations()\n{\n    static const std::array declarations = {\n${declarations}    };\n    return declarations;\n}\n\n} // namespace qor\n")
  target_sources(qor_foundation_enums PRIVATE ${source})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/qor_module_pictures.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT
    "// Generated by qor_add_client_module_declarations from the modules' CMake files.\n#include \"ModulePictures.h\"\n\n#include <array>\n\nnamespace qor {\n\n${image_checks}\nstd::span<const DeclaredModuleImage> DeclaredModuleImages()\n{\n    static const std::array images = {\n${images}    };\n    return images;\n}\n\nstd::span<const DeclaredModuleOverlay> DeclaredModuleOverlays()\n{\n    static const std::array overlays = {\n${overlays}    };\n    return overlays;\n}\n\n} // namespace qor\n")
  target_sources(qor_framework_images PRIVATE ${source})
  qt_add_resources(qor_framework_images qor_module_pictures PREFIX /qor/images FILES ${pictures})
endfunction()

# qor_add_benchmark(<name> SOURCES ... DEPS ...): a benchmark that makes the server's demo names
# qor_demo_plugins_registered among its DEPS, as the programs do, so the demo holds our plug-ins.
function(qor_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${QOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_link_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Wl,--strip-debug>)
  qor_use_pch(${name} core)
endfunction()

# Precompiled Qt headers, shared by reuse so they are built once per kind, and once more for test
# code (qor_test_code), whose options they must match: test code has the test framework's.
function(qor_use_pch target kind)
  get_target_property(test ${target} QOR_TEST_CODE)
  set(owner qor_pch_)
  if(test)
    set(owner qor_pch_test_)
  endif()
  if(kind STREQUAL "widgets")
    target_precompile_headers(${target} REUSE_FROM ${owner}widgets)
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
  else()
    target_precompile_headers(${target} REUSE_FROM ${owner}core)
    target_link_libraries(${target} PRIVATE Qt6::Core)
  endif()
endfunction()
