#!/usr/bin/env bash
# install-deps.sh [play|test]: installs, when missing, the Debian packages
# Wordlark needs. "play" (used by scripts/play.sh): what building the program,
# building its data folder and playing need. "test" (the default, used by
# scripts/test.sh): that, plus GoogleTest, Google Benchmark, the real-display
# tools and the peers measured by the benchmark scripts.
# Safe to run again: it installs only what is absent.
set -euo pipefail

purpose=${1:-test}
case "$purpose" in
  play|test) ;;
  *) echo "Usage : install-deps.sh [play|test]" >&2; exit 2 ;;
esac

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6 zlib1g-dev
  # the history of games played
  libsqlite3-dev
  # fonts drawn by the artwork and the widgets
  fonts-dejavu-core
  # lexical sources of the data folder
  wfrench hunspell-fr-comprehensive libhunspell-dev
  mythes-fr dict-freedict-fra-eng kdeedu-kvtml-data
  # the English-French dictionary that confirms translations, and French
  # running text (manual pages, the Debian reference) that measures how
  # common each word is
  dict-freedict-eng-fra manpages-fr debian-reference-fr
)
if [ "$purpose" = test ]; then
  packages+=(
    # tests and benchmarks (sqlite3: the real-display test reads the history)
    git time libgtest-dev libgmock-dev libbenchmark-dev sqlite3
    # fuzz tests (libFuzzer)
    clang libclang-rt-dev
    # real-display tests and screenshots
    xvfb xdotool x11-utils xauth
    # what a screen reader sees: a session bus, the accessibility bus and its Python client
    dbus at-spi2-core python3-pyatspi
    # the printed sheets read back (pdftotext) and rendered to pictures (pdftoppm)
    poppler-utils
    # peers measured side by side by the benchmark scripts
    hunspell an
    # desktop integration: checks of the menu entry, the metadata and the Debian package
    desktop-file-utils appstream lintian fakeroot dpkg-dev file
  )
fi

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
