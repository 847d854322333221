#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it and checks it as a
# desktop machine would see it: the unpacked program runs headless, its
# declared dependencies cover what its binaries link, the MIME rule knows a
# renamed document, the thumbnailer makes pictures of the requested size and
# nothing for a broken document, a real thumbnail host (tumbler) makes the
# examples' thumbnails through it, the binaries carry Debian's hardening,
# the stated installed size and licence are true, and Debian's and
# freedesktop's validators accept the package and its metadata.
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

# --- a real thumbnail host -------------------------------------------------
# tumbler on a private session bus, as a file manager asks it: it holds its
# temporary output file open while the thumbnailer writes it, and the
# thumbnails of the examples must land in a fresh ~/.cache/thumbnails.
host="$work/host"
mkdir -p "$host/home" "$host/docs"
cp "$src"/examples/*.stn "$host/docs/"
uris="" mimes=""
for doc in "$host"/docs/*.stn; do
  uris="$uris,file://$doc" mimes="$mimes,application/x-stereon"
done
export THUMBS="$host/home/.cache/thumbnails/normal" EXPECTED="$(ls "$host"/docs/*.stn | wc -l)"
export URIS="${uris#,}" MIMES="${mimes#,}"
# The bus, and the host with it, ends when the script does: it waits for
# the host's files (30 s at most) before leaving.
HOME="$host/home" XDG_CACHE_HOME="$host/home/.cache" XDG_DATA_DIRS="$root/usr/share:/usr/share" \
  PATH="$root/usr/bin:$PATH" timeout 60 dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.freedesktop.thumbnails.Thumbnailer1 \
      /org/freedesktop/thumbnails/Thumbnailer1 org.freedesktop.thumbnails.Thumbnailer1.Queue \
      "array:string:$URIS" "array:string:$MIMES" string:normal string:default uint32:0 || exit 1
    for _ in $(seq 1 300); do
      [ "$(ls "$THUMBS" 2>/dev/null | wc -l)" -ge "$EXPECTED" ] && exit 0
      sleep 0.1
    done' >"$host/host.log" 2>&1 || true
for doc in "$host"/docs/*.stn; do
  name="$(printf '%s' "file://$doc" | md5sum | cut -d' ' -f1).png"
  [ -s "$THUMBS/$name" ] || { cat "$host/host.log" >&2; fail "the thumbnail host made no thumbnail of $(basename "$doc")"; }
  identify "$THUMBS/$name" >/dev/null 2>&1 || fail "the host's thumbnail of $(basename "$doc") is no picture"
done

# --- hardening, size and licence -------------------------------------------
for elf in "$libdir"/Stereon "$libdir"/*.so*; do
  [ -L "$elf" ] && continue
  # (grep reads all its input: with pipefail an early exit would fail the pipe.)
  readelf -d "$elf" | grep 'FLAGS.*NOW' >/dev/null || fail "$(basename "$elf") is not linked with -z now"
  readelf -l "$elf" | grep 'GNU_RELRO' >/dev/null || fail "$(basename "$elf") has no read-only relocations"
done
lintian --tags hardening-no-bindnow,hardening-no-relro "$deb" >"$work/hardening.log" 2>&1 || true
grep -q 'hardening-no' "$work/hardening.log" && { cat "$work/hardening.log" >&2; fail "lintian finds hardening missing"; }
# Fortification shows where the compiler knew a buffer's size: the engine
# library calls the checked functions. (The program itself may call none,
# which lintian reports as a mere hint.)
nm -D "$libdir"/libgame.so.* | grep '_chk@' >/dev/null || fail "libgame was not built with _FORTIFY_SOURCE"
declared_kib="$(dpkg-deb -f "$deb" Installed-Size)"
real_kib="$(du -sk --apparent-size "$root" | cut -f1)"
[ "$declared_kib" -ge $((real_kib * 9 / 10)) ] && [ "$declared_kib" -le $((real_kib * 11 / 10)) ] ||
  fail "Installed-Size says $declared_kib KiB, the files take $real_kib KiB"
grep -q '^License: GPL-3.0-or-later$' "$root/usr/share/doc/stereon/copyright" || fail "copyright names no GPL-3.0-or-later"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root"/usr/share/metainfo/*.metainfo.xml ||
  fail "the metainfo names no GPL-3.0-or-later"

# --- validators ------------------------------------------------------------
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work/as.log" 2>&1 ||
  { cat "$work/as.log" >&2; fail "appstreamcli validate"; }
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
grep '^E:' "$work/lintian.log" >&2 && fail "lintian reports errors"
echo "package_check: $(basename "$deb") passed"
