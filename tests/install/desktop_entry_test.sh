#!/usr/bin/env bash
# Checks the desktop entry with desktop-file-validate, the data file type with xmllint and
# update-mime-database (and gio, which resolves a file's type as file managers do), and that the
# build rendered the icon into PNG files of the sizes their folders name
# (BUILD_DIR/desktop/SIZExSIZE/gearcap.png).
#   tests/install/desktop_entry_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$(realpath "$1")
build=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

entry=$source/desktop/gearcap.desktop
desktop-file-validate "$entry"
grep -qx 'Exec=gearcap %f' "$entry" || fail "the desktop entry does not hand gearcap the file it opens (%f)"
grep -qx 'MimeType=application/x-gearcap-data;' "$entry" || fail "the desktop entry names no data file type"

# The type as the shared MIME database takes it: well-formed, built without a word of complaint, and
# matching data files by their name in either case and by their first line.
types=$source/desktop/gearcap-mime.xml
xmllint --noout "$types"
mkdir -p "$work/share/mime/packages"
cp "$types" "$work/share/mime/packages/gearcap.xml"
complaints=$(update-mime-database "$work/share/mime" 2>&1 | grep -v -e 'is not in the search path' \
  -e 'XDG_DATA_HOME and XDG_DATA_DIRS' -e 'environment variables, so applications' \
  -e 'able to find it until you set them' -e 'directories currently searched' -e '^- ' -e '^$' || true)
[ -z "$complaints" ] || fail "update-mime-database complains about the data file type: $complaints"
typeOf() {
  XDG_DATA_DIRS=$work/share:/usr/share XDG_DATA_HOME=$work/home gio info -a standard::content-type "$1" |
    sed -n 's/^ *standard::content-type: //p'
}
# By name, whatever the file holds; by the first line, whatever its name.
for file in pair.PEV pair.pev; do
  echo 'Notes' >"$work/$file"
done
printf 'This file is designated for data loading, IT MUST NOT BE CHANGED !!\r\n' >"$work/first-line"
for file in pair.PEV pair.pev first-line; do
  type=$(typeOf "$work/$file")
  [ "$type" = application/x-gearcap-data ] || fail "$file is of the type \"$type\", not application/x-gearcap-data"
done
echo 'Notes' >"$work/notes.txt"
type=$(typeOf "$work/notes.txt")
[ "$type" = text/plain ] || fail "a text file that is no data file is of the type \"$type\""

renderings=("$build"/desktop/*x*/gearcap.png)
[ -f "${renderings[0]}" ] || fail "the build rendered no icon into $build/desktop"
for rendering in "${renderings[@]}"; do
  size=$(basename "$(dirname "$rendering")")
  size=${size%x*}
  header=$(od -An -tx1 -j12 -N12 "$rendering" | tr -d ' \n')
  [ "$header" = "$(printf '49484452%08x%08x' "$size" "$size")" ] ||
    fail "$rendering is not a PNG of $size x $size pixels (IHDR $header)"
done
echo "the desktop entry and the data file type validate and the icon is rendered at ${#renderings[@]} sizes"
