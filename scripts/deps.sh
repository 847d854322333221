#!/usr/bin/env bash
# Installs the Debian packages Stereon needs to build, test and run, when any is missing.
# Runs apt-get as root directly, otherwise through sudo. Arguments name
# further packages a particular job needs (the fuzz script asks for clang).
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libboost-serialization-dev
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libqhull-dev
  xvfb xauth x11-utils imagemagick
  qt6-translations-l10n
  fonts-noto-cjk fonts-dejavu-core
  poppler-utils librsvg2-bin
  dpkg-dev file lintian desktop-file-utils appstream shared-mime-info
  "$@"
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

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "deps: missing packages ${missing[*]} and no sudo to install them" >&2
  exit 1
fi

echo "deps: installing ${missing[*]}"
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
