#!/usr/bin/env bash
# Runs the tests of a build folder under a virtual X display:
#   tools/run-tests.sh <build-folder> [ctest options...]
# The X server does not reset when its last client leaves: a reset drops a
# client that connected during it ("could not connect to display"), which
# ended a test that started just as the others had closed their windows.
# A test that fails is run once more, and fails the run only if it fails
# again. The tests that needed that second try are named at the end, with the
# cases that failed, so that a flaky test shows itself (tools/repeat-test.sh
# then reproduces it).
set -uo pipefail
build=$1
shift
display=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")

first_log="$build/Testing/first-try.log"
retried="$build/Testing/retried-tests.txt"
mkdir -p "$build/Testing"
rm -f "$retried"

(cd "$build" && "${display[@]}" ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@") 2>&1 | tee "$first_log"
[ "${PIPESTATUS[0]}" -eq 0 ] && exit 0

failed_list="$build/Testing/Temporary/LastTestsFailed.log"
if [ ! -s "$failed_list" ]; then
  echo "ctest failed without naming a failed test" >&2
  exit 1
fi
cp "$failed_list" "$retried"
echo
echo "Running the failed tests once more:"
(cd "$build" && "${display[@]}" ctest --output-on-failure --timeout 600 -j "$(nproc)" --rerun-failed "$@")
status=$?

echo
echo "Tests that failed on their first try (the cases that failed, from its log):"
while IFS=: read -r _ name; do
  echo "  $name"
done < "$retried"
grep -E '^\[  FAILED  \] [^ ]+\.[^ ,]+( \(|$)' "$first_log" | sort -u | sed 's/^/    /'
if [ $status -eq 0 ]; then
  echo "They passed on their second try: flaky, not failed."
fi
exit $status
