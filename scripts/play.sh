#!/usr/bin/env bash
# Installs what is missing, builds Wordlark, builds its installed folder on
# first use, and starts it. The player's build has its own folder, build-play/,
# without tests nor benchmarks: it needs no GoogleTest and leaves the tests'
# build/ alone. The build uses at most $WORDLARK_JOBS jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh play
bash scripts/build.sh build-play -DWORDLARK_TESTS=OFF -DWORDLARK_BENCHMARKS=OFF

# The installed folder is built on first use (about ten seconds), and again
# when it has disappeared.
if ! build-play/bin/wordlark-setup where >/dev/null 2>&1; then
  echo "Construction du dossier de données de Wordlark…"
  build-play/bin/wordlark-setup install
fi
exec build-play/bin/Wordlark
