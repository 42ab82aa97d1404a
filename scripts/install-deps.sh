#!/usr/bin/env bash
# Installs, when missing, every Debian package Wordlark needs to build, test and
# build its data folder. Safe to run again: it installs only what is absent.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config git time
  qt6-base-dev qt6-base-dev-tools libqt6svg6
  zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  # fuzz tests (libFuzzer)
  clang libclang-rt-dev
  # fonts drawn by the artwork and the widgets
  fonts-dejavu-core
  # real-display tests and screenshots
  xvfb xdotool x11-utils xauth
  # lexical sources of the data folder
  wfrench hunspell-fr-comprehensive libhunspell-dev hunspell
  mythes-fr dict-freedict-fra-eng kdeedu-kvtml-data
  # peers measured side by side by the benchmark scripts
  an
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installation des paquets manquants : ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
