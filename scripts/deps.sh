#!/usr/bin/env bash
# Installs the Debian packages Stereon needs to build, test and run, when any is missing.
# Runs apt-get as root directly, otherwise through sudo. Arguments name
# further packages a particular job needs (the fuzz script asks for clang).
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libboost-serialization-dev libzstd-dev
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libqhull-dev
  xvfb xauth x11-utils imagemagick
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  fonts-noto-cjk fonts-dejavu-core
  poppler-utils librsvg2-bin
  dpkg-dev file lintian desktop-file-utils appstream shared-mime-info
  tumbler dbus-daemon dbus-bin
  emscripten chromium
  "$@"
)
# node and npm for the browser tests: Debian's unless the machine has its
# own node already (whose npm comes with it and conflicts with Debian's).
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The browser build compiles Boost.Serialization from Debian's source
# package (scripts/boost-source.sh): apt needs a deb-src entry for the
# archive the machine already uses.
deb_src_file=/etc/apt/sources.list.d/stereon-deb-src.sources
need_deb_src=0
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_deb_src=1
fi

if [ ${#missing[@]} -eq 0 ] && [ $need_deb_src -eq 0 ]; then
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

if [ $need_deb_src -eq 1 ]; then
  echo "deps: adding the source entries of the machine's archive ($deb_src_file)"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
  else
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list
  fi | "${run[@]}" tee "$deb_src_file" >/dev/null
fi

"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
