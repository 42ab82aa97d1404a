#!/usr/bin/env bash
# The program's memory over a long session: soak_session plays every game and
# every search tool in turn, offscreen, on the complete installed folder, and
# reports its resident memory (and where it lies: anonymous or mapped from
# files, the heap in use and kept free) each sampling period, then the first
# and last samples and the growth. The session's history and registry go to a
# temporary folder.
# Usage: bench/soak.sh [MINUTES] [BUILD_DIR] [REPORT]
#   MINUTES    length of the session, default 20 (decimals allowed)
#   BUILD_DIR  default build
#   REPORT     the report's file, default soak-report.txt in the build folder
# $SOAK_FOLDER: an installed folder to use instead of building the complete
# one (its registry file in $SOAK_HKCU). $SOAK_OPTIONS: more soak_session
# options (--trim, --sample-seconds S).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-20}
build=$(cd "${2:-$root/build}" && pwd)
report=${3:-$build/soak-report.txt}
source "$root/bench/common.sh"
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
if [ -n "${SOAK_FOLDER:-}" ]; then
  export WORDLARK_HKCU=${SOAK_HKCU:?SOAK_HKCU names the registry of SOAK_FOLDER}
  cp "$WORDLARK_HKCU" "$work/hkcu.reg"
  export WORDLARK_HKCU=$work/hkcu.reg
else
  install_folder "$work/Wordlark"
  export WORDLARK_HKCU=$work/hkcu-Wordlark.reg
fi
# shellcheck disable=SC2086
"$build/bin/soak_session" --minutes "$minutes" ${SOAK_OPTIONS:-} >"$report" 2>"$work/soak.log" || {
  echo "soak_session a échoué (code $?) :" >&2
  cat "$work/soak.log" >&2
  exit 1
}
grep -q '^growth_kib ' "$report" || { echo "rapport incomplet : $report" >&2; exit 1; }
cat "$report"
