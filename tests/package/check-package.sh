#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it and checks it as a
# desktop machine would see it: the unpacked program runs headless, its
# declared dependencies cover what its binaries link, the MIME rule knows a
# renamed document, the thumbnailer makes pictures of the requested size and
# nothing for a broken document, and Debian's and freedesktop's validators
# accept the package and its metadata.
# Usage: check-package.sh BUILD_DIR SOURCE_DIR MIME_PROBE
set -euo pipefail
build="$1" src="$2" probe="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "package_check: $*" >&2; exit 1; }

# The program must find its own way without a display.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
deb="$work/out/stereon_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package named $(basename "$deb")"

root="$work/root"
dpkg-deb -x "$deb" "$root"
exe="$root/usr/bin/Stereon"
[ -x "$exe" ] || fail "the package has no usr/bin/Stereon"

# --- the unpacked program runs ---------------------------------------------
[ "$("$exe" --version)" = "Stereon $version" ] || fail "--version does not say Stereon $version"
"$exe" --export "$work/cube.svg" "$src/examples/cube-diagonals.stn" ||
  fail "the unpacked program cannot export an example"
grep -q '<svg' "$work/cube.svg" || fail "the export is not an SVG picture"

# --- declared dependencies cover what the binaries link --------------------
depends="$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')"
declared() { printf '%s\n' "$depends" | grep -qx "$1"; }
for runtime in qt6-qpa-plugins fonts-noto-cjk qt6-translations-l10n; do
  declared "$runtime" || fail "run-time dependency $runtime is not declared"
done
libdir="$(dirname "$(readlink -f "$exe")")"
for elf in "$libdir"/Stereon "$libdir"/*.so*; do
  [ -L "$elf" ] && continue
  for needed in $(readelf -d "$elf" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
    [ -e "$libdir/$needed" ] && continue
    # "lib => path", or the dynamic loader's own line "path (address)".
    path="$(ldd "$elf" | awk -v lib="$needed" '
      $1 == lib && $2 == "=>" { print $3; exit }
      { n = split($1, part, "/"); if (n > 1 && part[n] == lib) { print $1; exit } }')"
    [ -n "$path" ] || fail "$(basename "$elf") needs $needed, which is not found"
    owner="$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(readlink -f "$path")" 2>/dev/null || true)"
    package="${owner%%:*}"
    [ -n "$package" ] || fail "no Debian package owns $path"
    declared "$package" || fail "$(basename "$elf") links $needed from $package, which is not declared"
  done
done

# --- the MIME rule recognises a document by its content --------------------
update-mime-database "$root/usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database rejects the MIME rule"
cp "$src/examples/cube-diagonals.stn" "$work/renamed.dat"
printf 'just some text\n' >"$work/plain.dat"
types="$(XDG_DATA_DIRS="$root/usr/share" XDG_DATA_HOME="$work/none" "$probe" "$work/renamed.dat" "$work/plain.dat")"
[ "$(sed -n 1p <<<"$types")" = "application/x-stereon" ] || fail "a renamed document is not application/x-stereon"
[ "$(sed -n 2p <<<"$types")" != "application/x-stereon" ] || fail "a text file is taken for a document"

# --- the thumbnailer -------------------------------------------------------
entry="$root/usr/share/thumbnailers/stereon.thumbnailer"
exec_line="$(sed -n 's/^Exec=//p' "$entry")"
thumbnail() {  # size input output: runs the entry's command line
  local line="$exec_line"
  line="${line//%s/$1}"; line="${line//%i/$2}"; line="${line//%o/$3}"
  read -r -a words <<<"$line"
  words[0]="$exe"
  "${words[@]}"
}
size=128
for doc in "$src"/examples/*.stn; do
  out="$work/thumb-$(basename "$doc" .stn).png"
  thumbnail "$size" "$doc" "$out" || fail "no thumbnail for $(basename "$doc")"
  read -r w h <<<"$(identify -format '%w %h' "$out")"
  [ "$w" -le "$size" ] && [ "$h" -le "$size" ] && { [ "$w" -eq "$size" ] || [ "$h" -eq "$size" ]; } ||
    fail "thumbnail of $(basename "$doc") is ${w}x${h}, not $size on its longer side"
done
printf '22 serialization::archive 18 broken' >"$work/broken.stn"
if thumbnail "$size" "$work/broken.stn" "$work/broken.png" 2>"$work/broken.err"; then
  fail "the thumbnailer succeeded on a broken document"
fi
[ ! -e "$work/broken.png" ] || fail "the thumbnailer left a file for a broken document"
[ ! -s "$work/broken.err" ] || fail "the thumbnailer was not quiet about a broken document"

# --- validators ------------------------------------------------------------
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work/as.log" 2>&1 ||
  { cat "$work/as.log" >&2; fail "appstreamcli validate"; }
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
grep '^E:' "$work/lintian.log" >&2 && fail "lintian reports errors"
echo "package_check: $(basename "$deb") passed"
