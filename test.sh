#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test under a virtual X display (OpenGL tests need one), then
# builds the threaded tests with ThreadSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh
tools/check-format.sh
tools/check-includes.py
tools/check-translations.py

# LeakSanitizer of GCC 12 follows the dynamic TLS blocks of glibc 2.36 wrongly and
# now and then crashes scanning them at exit (Mesa and LLVM load TLS with dlopen).
# AddressSanitizer's allocator keeps the pages it has freed instead of handing
# them back to the system: each hand-back is a madvise that flushes the TLB of
# every core. The support tests, which allocate and free large polygon
# buffers by the million, spent up to half their processor time on it.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0:allocator_release_to_os_interval_ms=-1
export LSAN_OPTIONS=suppressions="$PWD/tools/lsan.supp":print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=suppressions="$PWD/tools/tsan.supp":halt_on_error=1:second_deadlock_stack=1

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DQX_SANITIZE=ON
cmake --build "$build"
tools/run-tests.sh "$build"

# The threaded tests once more under ThreadSanitizer, in a tree of their own
# that builds only what they need (cmake/ThreadedTests.cmake lists them).
tsan=build/tsan
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DQX_TSAN=ON
cmake --build "$tsan" --target qx_threaded_tests
tools/run-tests.sh "$tsan" -L threaded
