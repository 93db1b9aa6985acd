#!/usr/bin/env bash
# Checks the desktop entry with desktop-file-validate and renders the icon with librsvg, as desktops
# do, at the sizes of a menu and of a window list.
#   tests/install/desktop_entry_test.sh SOURCE_DIR
set -euo pipefail
source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
desktop-file-validate "$source/desktop/gearcap.desktop"
for size in 16 48 256; do
  rsvg-convert --width "$size" --height "$size" "$source/desktop/gearcap.svg" --output "$work/icon.png"
  header=$(od -An -tx1 -j12 -N12 "$work/icon.png" | tr -d ' \n')
  [ "$header" = "$(printf '49484452%08x%08x' "$size" "$size")" ] || {
    echo "FAIL: the icon rendered at $size px is not a $size x $size PNG ($header)" >&2
    exit 1
  }
done
echo "the desktop entry validates and its icon renders"
