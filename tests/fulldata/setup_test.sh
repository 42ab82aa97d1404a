#!/usr/bin/env bash
# Builds the complete installed folder from Debian's lexical packages with
# wordlark-setup, prints its summary, and checks it with wordlark-setup verify.
# Usage: setup_test.sh BIN
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WORDLARK_HKCU=$work/hkcu.reg
"$bin/wordlark-setup" install --folder "$work/Wordlark"
"$bin/wordlark-setup" verify --folder "$work/Wordlark"
# Every word of 25 characters or fewer is in the anagram index, whatever its accents.
for word in cheval chevaux niche été élève maison anticonstitutionnellement; do
  "$bin/wordlark-dico" --folder "$work/Wordlark" check "$word" >/dev/null || { echo "ÉCHEC : $word absent"; exit 1; }
done
echo "OK : dossier complet construit et vérifié"
