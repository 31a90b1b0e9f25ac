#!/usr/bin/env bash
# Fails when a tracked C++ source is not formatted by the project's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.h' '*.cpp' 2>/dev/null || true)
[ -z "$files" ] && exit 0
# shellcheck disable=SC2086
if ! clang-format --dry-run --Werror $files 2>/tmp/qx-format.$$; then
  grep -E '^[^ ].*(warning|error):' /tmp/qx-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  rm -f /tmp/qx-format.$$
  echo "Run: clang-format -i <file>"
  exit 1
fi
rm -f /tmp/qx-format.$$
