# Every test runs through tests/support/test_session.sh, which gives it a
# home, runtime, config, cache, data and temporary directory of its own in
# the build tree and removes them afterwards.
set(ZX_TEST_SESSION ${PROJECT_SOURCE_DIR}/tests/support/test_session.sh
                    ${PROJECT_BINARY_DIR}/test-sessions)

# Runs `target`'s tests in their own sessions. GoogleTest's discovery and
# CTest put a target's CROSSCOMPILING_EMULATOR in front of every run of it,
# so the session script goes there.
function(zx_run_in_test_session target)
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${ZX_TEST_SESSION})
endfunction()

# gtest_discover_tests for `target`, each test in a session of its own.
function(zx_discover_tests target)
  zx_run_in_test_session(${target})
  gtest_discover_tests(${target} ${ARGN})
endfunction()
