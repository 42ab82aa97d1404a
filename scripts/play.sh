#!/usr/bin/env bash
# Installs what is missing, builds Wordlark, builds its installed folder on
# first use, and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh play
bash scripts/build.sh build

# The installed folder is built on first use (about ten seconds), and again
# when it has disappeared.
if ! build/bin/wordlark-setup where >/dev/null 2>&1; then
  echo "Construction du dossier de données de Wordlark…"
  build/bin/wordlark-setup install
fi
exec build/bin/Wordlark
