#!/usr/bin/env bash
# Refreshes the translation sources from the text table after a text was
# added or changed; translators then fill the new entries with Qt Linguist.
# Finished translations are kept; texts no longer in the table are dropped.
set -euo pipefail
cd "$(dirname "$0")"

languages=(de_DE en_US es_CL fr_FR it_IT ja_JP ko_KR pl_PL pt_BR ru_RU zh_CN zh_TW)
for lan in "${languages[@]}"; do
  lupdate -silent -locations none -no-obsolete -source-language en_US -target-language "$lan" \
    -tr-function-alias QT_TRANSLATE_NOOP+=QX_TEXT ../TextTable.cpp -ts "language_$lan.ts"
done
