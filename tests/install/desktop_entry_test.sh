#!/usr/bin/env bash
# Checks the desktop entry with desktop-file-validate, and that the build rendered the icon into PNG
# files of the sizes their folders name (BUILD_DIR/desktop/SIZExSIZE/gearcap.png).
#   tests/install/desktop_entry_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$(realpath "$1")
build=$(realpath "$2")
desktop-file-validate "$source/desktop/gearcap.desktop"
renderings=("$build"/desktop/*x*/gearcap.png)
[ -f "${renderings[0]}" ] || {
  echo "FAIL: the build rendered no icon into $build/desktop" >&2
  exit 1
}
for rendering in "${renderings[@]}"; do
  size=$(basename "$(dirname "$rendering")")
  size=${size%x*}
  header=$(od -An -tx1 -j12 -N12 "$rendering" | tr -d ' \n')
  [ "$header" = "$(printf '49484452%08x%08x' "$size" "$size")" ] || {
    echo "FAIL: $rendering is not a PNG of $size x $size pixels (IHDR $header)" >&2
    exit 1
  }
done
echo "the desktop entry validates and the icon is rendered at ${#renderings[@]} sizes"
