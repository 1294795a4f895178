# Helpers that turn a folder of sources into a library or a test program,
# so that adding a file needs no edit of the build.

function(morvane_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# morvane_test(<name> DIRS <dirs...> LIBS <libs...> [LABEL <label>]):
# one GoogleTest program from every .cpp in the folders, each test
# registered with CTest. LIBS names the main as well (GTest::gtest_main,
# or morvane_test_harness for tests that need the headless desktop).
function(morvane_test name)
  cmake_parse_arguments(T "" "LABEL" "DIRS;LIBS" ${ARGN})
  morvane_sources(src ${T_DIRS})
  if(NOT src)
    return()
  endif()
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock ${T_LIBS})
  morvane_executable_options(${name})
  set(label "unit")
  if(T_LABEL)
    set(label ${T_LABEL})
  endif()
  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    return()  # built, not run
  elseif(CMAKE_CROSSCOMPILING)
    # One CTest test per program, run through the emulator: a Wine start
    # per test would cost more than the tests. The emulator's environment
    # and fixtures come from MORVANE_EMULATOR_ENVIRONMENT and
    # MORVANE_EMULATOR_FIXTURES.
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 60)
    set_property(TEST ${name} PROPERTY ENVIRONMENT ${MORVANE_EMULATOR_ENVIRONMENT})
    set_property(TEST ${name} PROPERTY FIXTURES_REQUIRED ${MORVANE_EMULATOR_FIXTURES})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${label})
  endif()
endfunction()
