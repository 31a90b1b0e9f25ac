#!/usr/bin/env bash
# Reproduces a flaky test: runs one CTest test of a build folder many times,
# several copies side by side, while as many busy loops as the machine has
# cores load it, and keeps the log of every failed run.
#   tools/repeat-test.sh <build-folder> <test-name> [runs=40] [side-by-side=4]
# <test-name> is a CTest name as ./test.sh lists it (e.g. qxui.MainWindowTest);
# set QX_REPEAT_FILTER to a --gtest_filter to repeat only some of its cases.
# Logs go to <build-folder>/Testing/repeat/<test-name>/.
# Each run has a virtual display of its own; with QX_REPEAT_ONE_DISPLAY=1 all
# runs share one, as all tests do under ./test.sh, where the windows of the
# programs side by side cover and uncover each other.
set -euo pipefail
if [ -n "${QX_REPEAT_ONE_DISPLAY:-}" ] && [ -z "${QX_REPEAT_IN_DISPLAY:-}" ]; then
  QX_REPEAT_IN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
# As tools/run-tests.sh: a server that resets drops the clients that connect meanwhile.
display=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")
[ -z "${QX_REPEAT_IN_DISPLAY:-}" ] || display=()
build=$(realpath "$1")
name=$2
runs=${3:-40}
copies=${4:-4}

find_command='
import json, sys
name = sys.argv[1]
for test in json.load(sys.stdin)["tests"]:
    if test["name"] == name:
        print("\n".join(test["command"]))
        workdir = [p["value"] for p in test.get("properties", []) if p["name"] == "WORKING_DIRECTORY"]
        print(workdir[0] if workdir else ".")
        sys.exit(0)
sys.exit("no test named " + name)
'
mapfile -t command < <(cd "$build" && ctest --show-only=json-v1 | python3 -c "$find_command" "$name")
[ ${#command[@]} -gt 1 ] || exit 1
workdir=${command[-1]}
unset 'command[-1]'
if [ -n "${QX_REPEAT_FILTER:-}" ]; then
  # The filter chooses the cases instead of the test's file and shard.
  kept=()
  for arg in "${command[@]}"; do
    case $arg in --qx_file=* | --qx_shard=*) ;; *) kept+=("$arg") ;; esac
  done
  command=("${kept[@]}" "--gtest_filter=$QX_REPEAT_FILTER")
fi

logs="$build/Testing/repeat/$name"
rm -rf "$logs"
mkdir -p "$logs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0:allocator_release_to_os_interval_ms=-1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(realpath "$(dirname "$0")")/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

load=()
for _ in $(seq "$(nproc)"); do
  nice -n 19 sh -c 'while :; do :; done' &
  load+=($!)
done
trap 'kill "${load[@]}" 2>/dev/null' EXIT

run_copy() {
  local copy=$1 run
  for ((run = copy; run <= runs; run += copies)); do
    if (cd "$workdir" && timeout 900 "${display[@]}" "${command[@]}") >"$logs/run-$run.log" 2>&1; then
      rm "$logs/run-$run.log"
    else
      echo "run $run failed: $logs/run-$run.log"
    fi
  done
}
for copy in $(seq "$copies"); do
  run_copy "$copy" &
done
wait $(jobs -p | grep -v -F -x -f <(printf '%s\n' "${load[@]}")) || true
failed=$(find "$logs" -name 'run-*.log' | wc -l)
echo "$name: $failed of $runs runs failed"
[ "$failed" -eq 0 ]
