# Shared helpers for the project's libraries, tests and benchmarks.

# Warnings are errors for the project's own code only.
function(qx_warnings target)
  # GCC's maybe-uninitialized analysis gives false alarms inside Boost.Geometry
  # at -O3; it stays a warning there instead of stopping the optimised build.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror
                         $<$<CONFIG:Release>:-Wno-error=maybe-uninitialized>)
  # ThreadSanitizer's instrumentation gives GCC the same false alarms there.
  if(QX_TSAN)
    target_compile_options(${target} PRIVATE -Wno-error=maybe-uninitialized)
  endif()
endfunction()

# A library built from every .cpp (and Qt resource file) under <dir>/src, or
# under the folder given as SOURCE_DIR; a tests/ folder inside it is left out.
# Headers are included from the repository root, e.g. "qxmesh/src/base/Matrix4.h".
# The program links its libraries statically. The sanitizer trees link them as
# shared objects: there every one of the many test programs would otherwise
# carry its own copy of the libraries with their debug information (some 300 MB
# a program), and the tree would outgrow the disk of a build machine.
function(qx_add_library name)
  cmake_parse_arguments(ARG "" "SOURCE_DIR" "" ${ARGN})
  if(NOT ARG_SOURCE_DIR)
    set(ARG_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/src)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_SOURCE_DIR}/*.cpp ${ARG_SOURCE_DIR}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  if(QX_SANITIZE OR QX_TSAN)
    add_library(${name} SHARED ${srcs})
  else()
    add_library(${name} STATIC ${srcs})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  qx_warnings(${name})
endfunction()

# One test program per library: every tests/*Test.cpp of the current library
# with the helpers in tests/support/, linked once (extra arguments are linked
# in too). The program is called <lib>_tests; qx_test_target() names it.
# CTest runs each test file as one test, "<lib>.<Unit>", in one process of its
# own: the cases of a file share their process and application object, which
# saves starting a sanitized program with its libraries for every case. A file
# listed in QX_CASE_PROCESS_TESTS runs each case in a process of its own
# instead, or, listed as "<lib>_<Unit>:<glob>", only the cases that match; one listed in QX_TEST_SHARDS as "<lib>_<Unit>:<n>" runs as n tests,
# each with every n-th case, so that a slow file uses several cores.
#
# A ThreadSanitizer tree builds only the threaded files (cmake/ThreadedTests.cmake)
# into its program, and registers only those.
function(qx_add_tests lib)
  if(NOT QX_BUILD_TESTS)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*Test.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
  set(exe ${lib}_tests)
  set(sources)
  set(units)
  foreach(test ${tests})
    get_filename_component(unit ${test} NAME_WE)
    if(QX_TSAN AND NOT ${lib}_${unit} IN_LIST QX_THREADED_TESTS)
      continue()
    endif()
    list(APPEND sources ${test})
    list(APPEND units ${unit})
  endforeach()
  # A ThreadSanitizer tree still defines the program of a library without
  # threaded tests, so that a library's own settings for it still apply; it
  # is never built there.
  if(NOT sources)
    add_executable(${exe} EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/QxTestMain.cpp)
    target_link_libraries(${exe} PRIVATE ${lib} ${ARGN} GTest::gtest GTest::gmock)
    return()
  endif()
  add_executable(${exe} ${sources} ${helpers} ${PROJECT_SOURCE_DIR}/cmake/QxTestMain.cpp)
  target_link_libraries(${exe} PRIVATE ${lib} ${ARGN} GTest::gtest GTest::gmock)
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  qx_path_definitions(${exe} QX_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
                             QX_APP_DIR="${QX_APP_DIR}")
  qx_precompile_test_headers(${exe} ${lib})
  qx_warnings(${exe})
  get_target_property(lib_moc ${lib} AUTOMOC)
  if(lib_moc)
    set_target_properties(${exe} PROPERTIES AUTOMOC ON)
  endif()
  if(QX_TSAN)
    add_dependencies(qx_threaded_tests ${exe})
  endif()
  foreach(unit ${units})
    qx_register_test_file(${lib} ${exe} ${unit})
  endforeach()
endfunction()

# The CTest entries of one test file of <lib>'s program <exe>.
function(qx_register_test_file lib exe unit)
  set(id ${lib}_${unit})
  set(command $<TARGET_FILE:${exe}> --qx_file=${unit}.cpp)
  # An entry "<lib>_<Unit>" gives each case a process of its own;
  # "<lib>_<Unit>:<glob>" only the cases whose full names match the glob,
  # while the others share one.
  foreach(entry ${QX_CASE_PROCESS_TESTS})
    string(FIND "${entry}" ":" colon)
    if(colon LESS 0)
      if(entry STREQUAL id)
        list(APPEND command --qx_case_process)
      endif()
    else()
      string(SUBSTRING "${entry}" 0 ${colon} entry_id)
      math(EXPR glob_start "${colon} + 1")
      string(SUBSTRING "${entry}" ${glob_start} -1 glob)
      if(entry_id STREQUAL id)
        list(APPEND command --qx_case_process=${glob})
      endif()
    endif()
  endforeach()
  # A test that takes pictures of the whole screen, or needs a screen of a
  # given size, runs on a virtual display of its own: on the one the other
  # tests share, their windows would show. An entry is "<lib>_<Unit>", with
  # ":<width>x<height>x<depth>" for another screen than 1280x1024.
  foreach(display ${QX_OWN_DISPLAY_TESTS})
    string(REPLACE ":" ";" display_parts "${display}")
    list(GET display_parts 0 display_id)
    if(display_id STREQUAL id)
      set(screen 1280x1024x24)
      list(LENGTH display_parts display_count)
      if(display_count GREATER 1)
        list(GET display_parts 1 screen)
      endif()
      # As the shared one (tools/run-tests.sh): a server that resets when
      # its last client leaves drops a client connecting meanwhile.
      list(PREPEND command xvfb-run -a -s "-screen 0 ${screen} -noreset")
    endif()
  endforeach()
  set(shards 1)
  foreach(entry ${QX_TEST_SHARDS})
    string(REPLACE ":" ";" entry_parts "${entry}")
    list(GET entry_parts 0 entry_id)
    if(entry_id STREQUAL id)
      list(GET entry_parts 1 shards)
    endif()
  endforeach()
  set(properties TIMEOUT 1500)
  if(id IN_LIST QX_THREADED_TESTS)
    list(APPEND properties LABELS threaded)
  endif()
  # The cases of a file listed in QX_SERIAL_TESTS never run beside each other,
  # not even from two shards: they share fixed addresses of their own
  # (printer simulators on loopback).
  if(id IN_LIST QX_SERIAL_TESTS)
    list(APPEND properties RESOURCE_LOCK ${id})
  endif()
  foreach(shard RANGE 1 ${shards})
    set(name ${lib}.${unit})
    set(shard_command ${command})
    if(shards GREATER 1)
      set(name ${lib}.${unit}.${shard})
      list(APPEND shard_command --qx_shard=${shard}/${shards})
    endif()
    add_test(NAME ${name} COMMAND ${shard_command} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ${properties})
  endforeach()
endfunction()

# The test program of <lib>, as the variable <out>.
function(qx_test_target out lib)
  set(${out} ${lib}_tests PARENT_SCOPE)
endfunction()

# GoogleTest and, for the libraries over Qt, Qt's most used headers are
# compiled once per test program instead of once per test file.
function(qx_precompile_test_headers exe lib)
  set(headers <gtest/gtest.h> <gmock/gmock.h> <memory> <string> <vector> <functional>)
  get_target_property(lib_moc ${lib} AUTOMOC)
  if(lib_moc)
    list(APPEND headers <QObject> <QString> <QByteArray> <QFile> <QDir> <QTemporaryDir>
                        <QCoreApplication> <QTimer>)
  endif()
  target_precompile_headers(${exe} PRIVATE ${headers})
endfunction()

# Tells the test program of <lib> where a program it runs lies, as the macro
# <define>, and builds that program before it.
function(qx_tests_run_program lib define program)
  if(NOT QX_BUILD_TESTS)
    return()
  endif()
  qx_path_definitions(${lib}_tests ${define}="$<TARGET_FILE:${program}>")
  add_dependencies(${lib}_tests ${program})
endfunction()

# Definitions whose values are paths of this checkout or build ("NAME=value")
# reach only the sources of <target> that use NAME, directly or through a
# header of the project's tests that does. ccache makes the paths of options
# relative to the checkout, but never a definition's value: given to every
# source (and to the precompiled header), one path would make a clone in
# another folder compile all of a program's sources again instead of a few.
# The sources are matched once the directory is read, so that sources added
# after this call count too.
function(qx_path_definitions target)
  get_target_property(pending ${target} QX_PATH_DEFINITIONS)
  if(NOT pending)
    set(pending)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL qx_apply_path_definitions [[${target}]])")
  endif()
  list(APPEND pending ${ARGN})
  set_target_properties(${target} PROPERTIES QX_PATH_DEFINITIONS "${pending}")
endfunction()

function(qx_apply_path_definitions target)
  get_target_property(definitions ${target} QX_PATH_DEFINITIONS)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_property(test_headers GLOBAL PROPERTY QX_TEST_HEADERS)
  if(NOT test_headers)
    file(GLOB_RECURSE test_headers ${PROJECT_SOURCE_DIR}/*.h)
    list(FILTER test_headers INCLUDE REGEX "/tests/")
    list(FILTER test_headers EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/build")
    list(FILTER test_headers EXCLUDE REGEX "^${PROJECT_BINARY_DIR}/")
    set_property(GLOBAL PROPERTY QX_TEST_HEADERS ${test_headers})
  endif()
  foreach(definition ${definitions})
    string(REGEX MATCH "^[A-Za-z_][A-Za-z_0-9]*" name "${definition}")
    # The names of the test headers that use it, as an include would write them.
    set(word "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)")
    set(uses "${word}")
    foreach(header ${test_headers})
      file(STRINGS ${header} hits REGEX "${word}")
      if(hits)
        get_filename_component(header_name ${header} NAME)
        string(REPLACE "." "\\." header_name ${header_name})
        string(APPEND uses "|[/\"]${header_name}\"")
      endif()
    endforeach()
    foreach(source ${sources})
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      if(NOT source MATCHES "\\.(cpp|h)$" OR NOT EXISTS ${source})
        continue()
      endif()
      file(STRINGS ${source} hits REGEX "${uses}")
      if(hits)
        set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND
                     PROPERTY COMPILE_DEFINITIONS "${definition}")
      endif()
    endforeach()
  endforeach()
endfunction()
