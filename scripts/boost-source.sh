#!/usr/bin/env bash
# Fetches the Boost.Serialization sources of the Debian source package the
# installed Boost headers come from (boost1.74) into the folder $1, for the
# browser build. Needs a deb-src entry for the machine's archive
# (scripts/deps.sh writes one).
set -euo pipefail
dest="$1"
version="$(dpkg-query -W -f='${source:Version}' libboost1.74-dev)"
work="$dest.download"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
apt-get source --download-only -qq "boost1.74=$version" >/dev/null 2>&1 ||
  apt-get source --download-only -qq "boost1.74=$version"
upstream="${version#*:}"
upstream="${upstream%-*}"
mkdir -p "$dest"
tar -xJf "boost1.74_${upstream}.orig.tar.xz" -C "$dest" --wildcards '*/libs/serialization/src/*'
# The tarball's top folder is "boost"; keep the layout cmake expects.
if [ ! -f "$dest/boost/libs/serialization/src/basic_archive.cpp" ]; then
  top="$(ls "$dest" | head -1)"
  mv "$dest/$top" "$dest/boost"
fi
cd /
rm -rf "$work"
