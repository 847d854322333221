#!/usr/bin/env bash
# Puts the browser editor's static files into the folder $2: the editor
# (web/editor) with its string table made from translations/ (strings.js,
# scripts/web-strings.js), the shared page scripts and the figure page's
# template (web/page), the engine module $1 and the examples with their
# list; the service worker gets the file list and a stamp of their contents.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
engine="$1"
site="$2"
rm -rf "$site.new"
mkdir -p "$site.new/examples"
cp "$root"/web/editor/index.html "$root"/web/editor/editor.css "$root"/web/editor/editor.js \
  "$root"/web/editor/commands.js "$root"/web/editor/i18n.js "$site.new/"
node "$root/scripts/web-strings.js" "$root/translations/stereon_en.ts" > "$site.new/strings.js"
cp "$root"/web/page/engine-api.js "$root"/web/page/painter.js "$root"/web/page/view-input.js \
  "$root"/web/page/page-common.js "$root"/web/page/figure-page.js "$root"/web/page/figure.html "$site.new/"
cp "$engine" "$site.new/stereon-engine.js"
cp "$root"/examples/*.stn "$site.new/examples/"
(cd "$site.new/examples" && ls *.stn | sort | sed 's/.*/"&"/' | paste -sd, | sed 's/^/[/; s/$/]/') \
  > "$site.new/examples/index.json"
files="$(cd "$site.new" && find . -type f | sort | sed 's|^\./||' | sed 's/.*/"&"/' | paste -sd, )"
stamp="$(cd "$site.new" && find . -type f | sort | xargs cat | sha256sum | cut -c1-16)"
sed -e "s|@FILES@|[\"./\",$files]|" -e "s|@STAMP@|$stamp|" "$root/web/editor/sw.js" > "$site.new/sw.js"
rm -rf "$site"
mv "$site.new" "$site"
