#!/usr/bin/env bash
# Checks that every test of a build carries one of the known labels, so that
# runs chosen by label (scripts/test.sh quick) miss none by oversight.
# Usage: labels_test.sh CTEST BUILD LABEL...
set -euo pipefail
ctest=$1
build=$2
shift 2
labels="$*"
regex="^(${labels// /|})\$"
listing=$(cd "$build" && "$ctest" -N -LE "$regex")
if ! grep -q '^Total Tests: 0$' <<<"$listing"; then
  echo "tests sans aucune des étiquettes $labels :" >&2
  grep -E '^ *Test +#' <<<"$listing" >&2
  exit 1
fi
echo "étiquettes : chaque test en porte une"
