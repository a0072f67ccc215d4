# The blocks every library and test program repeats: the static library of a
# subsystem (or of test fakes), and a GoogleTest program registered with
# CTest.

# mz_add_library(<name> [TEST_SUPPORT] [LIBS <public...>] [PRIVATE_LIBS <...>]
#                SOURCES <files...>)
# A static library linking LIBS publicly and PRIVATE_LIBS privately.
# TEST_SUPPORT: fakes and rigs for the tests; their users include the headers
# by their path under tests/.
function(mz_add_library name)
  cmake_parse_arguments(ARG "TEST_SUPPORT" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "mz_add_library(${name}): unexpected arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(ARG_TEST_SUPPORT)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  else()
    qt_add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
  if(ARG_PRIVATE_LIBS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LIBS})
  endif()
endfunction()

# mz_add_gtest(<name> SOURCES <files...> LIBS <libraries...> [TIMEOUT <s>]
#              [ONE_TEST [ENVIRONMENT <VAR=value>...]])
# A GoogleTest program whose tests CTest lists one by one (found when the
# tests run), each bounded by TIMEOUT seconds (120 unless given) times
# MZ_TEST_TIMEOUT_FACTOR, on the offscreen platform. ONE_TEST registers the
# whole program as one test instead, run with the ENVIRONMENT given besides.
# A time limit only ends a run that hangs: a build that runs slower (the
# sanitizers' debug builds, scripts/sanitizers/run.sh) sets the factor.
#
# MZ_UNITY_TESTS compiles each test program's files in batches, one
# translation unit per batch: the Qt and GoogleTest headers, which take most
# of a test file's compile time, are then read once per batch. A clean build
# (the CI's) gets much faster; an edit to one test file recompiles its batch.
# A file whose file-local helpers share a name with another file's of the
# same program is marked SKIP_UNITY_BUILD_INCLUSION beside its program.
set(MZ_TEST_TIMEOUT_FACTOR 1 CACHE STRING "Multiplies the time limits of the test programs")
option(MZ_UNITY_TESTS "Compile the test programs as batches of files" OFF)
set(MZ_UNITY_TESTS_BATCH 8 CACHE STRING "Test files per batch with MZ_UNITY_TESTS")
function(mz_add_gtest name)
  cmake_parse_arguments(ARG "ONE_TEST" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "mz_add_gtest(${name}): unexpected arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(ARG_ENVIRONMENT AND NOT ARG_ONE_TEST)
    message(FATAL_ERROR "mz_add_gtest(${name}): ENVIRONMENT needs ONE_TEST")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${MZ_TEST_TIMEOUT_FACTOR}")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock Qt6::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(MZ_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${MZ_UNITY_TESTS_BATCH})
    # A fixture in an anonymous namespace is fine in its own file; GCC warns
    # about it once the file is included into a batch.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  if(ARG_ONE_TEST)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                         PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
