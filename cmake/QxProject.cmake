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

# One test executable per tests/*Test.cpp of the current library, so a unit's
# tests build and fail on their own. Extra arguments are linked in.
function(qx_add_tests lib)
  if(NOT QX_BUILD_TESTS)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*Test.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
  foreach(test ${tests})
    get_filename_component(unit ${test} NAME_WE)
    set(exe ${lib}_${unit})
    set(threaded FALSE)
    if(exe IN_LIST QX_THREADED_TESTS)
      set(threaded TRUE)
    endif()
    # A ThreadSanitizer tree defines every test, so that a library's own
    # settings for its tests still apply, but builds and runs the threaded ones only.
    if(QX_TSAN AND NOT threaded)
      add_executable(${exe} EXCLUDE_FROM_ALL ${test} ${helpers})
    else()
      add_executable(${exe} ${test} ${helpers})
    endif()
    target_link_libraries(${exe} PRIVATE ${lib} ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    # A test that takes pictures of the whole screen, or needs a screen of a
    # given size, runs on a virtual display of its own: on the one the other
    # tests share, their windows would show. An entry is the executable's
    # name, with ":<width>x<height>x<depth>" for another screen than 1280x1024.
    foreach(display ${QX_OWN_DISPLAY_TESTS})
      string(REPLACE ":" ";" display_parts "${display}")
      list(GET display_parts 0 display_exe)
      if(display_exe STREQUAL exe)
        set(screen 1280x1024x24)
        list(LENGTH display_parts display_count)
        if(display_count GREATER 1)
          list(GET display_parts 1 screen)
        endif()
        set_target_properties(${exe} PROPERTIES CROSSCOMPILING_EMULATOR
                                                "xvfb-run;-a;-s;-screen 0 ${screen}")
      endif()
    endforeach()
    target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    target_compile_definitions(${exe} PRIVATE QX_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
                                              QX_APP_DIR="${QX_APP_DIR}")
    qx_warnings(${exe})
    get_target_property(lib_moc ${lib} AUTOMOC)
    if(lib_moc)
      set_target_properties(${exe} PROPERTIES AUTOMOC ON)
    endif()
    set(properties)
    if(threaded)
      list(APPEND properties LABELS threaded)
      add_dependencies(qx_threaded_tests ${exe})
    elseif(QX_TSAN)
      continue()
    endif()
    # The cases of a program listed in QX_SERIAL_TESTS run one at a time: they
    # share fixed addresses of their own (printer simulators on loopback).
    if(exe IN_LIST QX_SERIAL_TESTS)
      list(APPEND properties RESOURCE_LOCK ${exe})
    endif()
    if(properties)
      set(properties PROPERTIES ${properties})
    endif()
    # Test names carry the library, so equal suite names in two libraries stay apart.
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${lib}."
                         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ${properties})
  endforeach()
endfunction()

# Tells every test executable of <lib> where a program it runs lies, as the
# macro <define>, and builds that program before them.
function(qx_tests_run_program lib define program)
  if(NOT QX_BUILD_TESTS)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*Test.cpp)
  foreach(test ${tests})
    get_filename_component(unit ${test} NAME_WE)
    target_compile_definitions(${lib}_${unit} PRIVATE ${define}="$<TARGET_FILE:${program}>")
    add_dependencies(${lib}_${unit} ${program})
  endforeach()
endfunction()
