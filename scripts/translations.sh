#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts of app/ and of the
# browser editor (web/editor, its QT_TRANSLATE_NOOP marks): lupdate adds
# new texts (unfinished until translated) and drops the ones the code no
# longer has. The program's texts are written in Simplified Chinese, so the
# Chinese file's translations are the texts themselves, filled in here; the
# English file's new entries are to be translated by hand (or in Linguist).
#   scripts/translations.sh          update the files
#   scripts/translations.sh --check  change nothing; fail when an update would
#                                    change a file, or an entry is unfinished
# LUPDATE names the lupdate program (default: Qt 6's).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
languages=(zh_CN en)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# lupdate's own JavaScript reader stops at the editor's newer syntax
# (async methods), so the editor's marks, QT_TRANSLATE_NOOP('Context',
# 'text') and tr('Context', 'text'), are handed to it as C++.
{
    echo 'static const char* const kEditorTexts[] = {'
    perl -ne 'while (/(?:QT_TRANSLATE_NOOP|tr)\(\x27(\w+)\x27,\s*\x27((?:[^\x27\\]|\\.)*)\x27/g) {
        my ($context, $text) = ($1, $2); $text =~ s/\\\x27/\x27/g; $text =~ s/"/\\"/g;
        print "    QT_TRANSLATE_NOOP(\"$context\", \"$text\"),\n"; }' "$root"/web/editor/*.js
    echo '};'
} > "$work/web-editor.cpp"
sources=("$root/app" "$work/web-editor.cpp")

update() {  # $1: the folder holding the .ts files to update
    for language in "${languages[@]}"; do
        local ts="$1/stereon_$language.ts"
        "$lupdate" -silent -locations none -no-obsolete -source-language zh_CN \
            -target-language "$language" "${sources[@]}" -ts "$ts"
        if [ "$language" = zh_CN ]; then
            # The source language: each text is its own translation.
            perl -0pi -e 's{<source>([^<]*)</source>(\s*(?:<comment>[^<]*</comment>\s*)?)<translation type="unfinished">[^<]*</translation>}{<source>$1</source>$2<translation>$1</translation>}gs' "$ts"
        fi
    done
}

if [ "${1:-}" != "--check" ]; then
    update "$root/translations"
    grep -c 'type="unfinished"' "$root"/translations/*.ts | sed 's/$/ unfinished/' || true
    exit 0
fi

scratch="$work/check"
mkdir "$scratch"
cp "$root"/translations/*.ts "$scratch/"
update "$scratch"
status=0
for language in "${languages[@]}"; do
    name="stereon_$language.ts"
    if ! cmp -s "$root/translations/$name" "$scratch/$name"; then
        echo "translations/$name is not up to date with the code: run scripts/translations.sh" >&2
        diff -u "$root/translations/$name" "$scratch/$name" | head -40 >&2 || true
        status=1
    fi
    if grep -q -E 'type="(unfinished|obsolete|vanished)"' "$scratch/$name"; then
        echo "translations/$name has entries to translate:" >&2
        grep -B3 -E 'type="(unfinished|obsolete|vanished)"' "$scratch/$name" | grep '<source>' | head -40 >&2
        status=1
    fi
done
exit $status
