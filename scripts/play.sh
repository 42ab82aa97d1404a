#!/usr/bin/env bash
# Installs what is missing, builds Wordlark, builds its installed folder on
# first use, and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh
bash scripts/build.sh build

registry=${WORDLARK_HKCU:-${XDG_CONFIG_HOME:-$HOME/.config}/Wordlark/hkcu.reg}
if ! grep -q '^\[Wordlark\\Chemin\]' "$registry" 2>/dev/null; then
  if [ -x build/bin/wordlark-setup ]; then
    build/bin/wordlark-setup install
  else
    echo "Wordlark n'est pas encore installé : le dossier de données (dictionnaire, définitions," >&2
    echo "grilles, questions, images) n'existe pas, et le programme d'installation" >&2
    echo "(wordlark-setup) qui le construit n'est pas encore livré avec ce projet." >&2
    echo "Le programme est construit dans build/bin/Wordlark." >&2
    exit 1
  fi
fi
exec build/bin/Wordlark
