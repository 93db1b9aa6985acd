#!/usr/bin/env bash
# Checks the manual pages the build made, as man shows them: each names its program's version and
# every option of the program's --help, and its examples (the .B lines of the EXAMPLES section of
# man/PROGRAM.h2m) are shown as written, use every option between them and run as shown, in order,
# in an empty folder with the build's programs first on the PATH.
#   tests/install/manual_pages_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/examples"
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen PATH="$build:$PATH"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for program in gearcap-cli gearcap; do
  page=$build/man/$program.1.gz
  shown=$(MANWIDTH=300 man --no-hyphenation --no-justification --local-file "$page")
  grep -q "^$program $version " <<<"$shown" || fail "the manual page of $program does not name version $version"
  options_section=$(awk '/^OPTIONS$/ { inside = 1; next } /^[A-Z]/ { inside = 0 } inside' <<<"$shown")
  options=$("$build/$program" --help | grep -E '^  -' | grep -oE -- '--[a-z][a-z-]*' | sort -u)
  [ -n "$options" ] || fail "$program --help lists no options"
  examples=$(awk '/^\[EXAMPLES\]/ { inside = 1; next } /^\[/ { inside = 0 }
                  inside && /^\.B / { sub(/^\.B /, ""); gsub(/\\-/, "-"); print }' "$source/man/$program.h2m")
  for option in $options; do
    grep -qE -- "^ +$option( |$)" <<<"$options_section" || fail "the OPTIONS of man $program lack $option"
    grep -qE -- " $option( |$)" <<<"$examples" || fail "no example of man $program uses $option"
  done
  # The help's texts as a terminal shows them: UTF-8 kept, no accelerator marks, every "$ " example
  # line of the help a line of its own.
  # The help is read once into a string: a grep -q on a pipe from the program could end it by
  # SIGPIPE, which pipefail turns into a skipped check.
  help=$("$build/$program" --help)
  if grep -qF 'N·m' <<<"$help"; then
    grep -qF 'N·m' <<<"$shown" || fail "man $program does not show the help's N·m"
  fi
  grep -qF -- '??' <<<"$shown" && fail "man $program shows \"??\" for characters help2man could not take"
  grep -qE -- '[A-Za-z]&[A-Za-z]' <<<"$shown" && fail "man $program shows an accelerator mark"
  while IFS= read -r line; do
    # grep reads all of it: a grep -q that stops at the match would end sed by SIGPIPE, which
    # pipefail counts as a failure.
    sed 's/^ *//' <<<"$shown" | grep -xF -- "$line" >/dev/null ||
      fail "man $program does not show the help's example line \"$line\" on a line of its own"
  done < <(sed -n 's/^  \(\$ .*\)/\1/p' <<<"$help")
  while IFS= read -r example; do
    grep -qF -- "$example" <<<"$shown" || fail "man $program does not show the example \"$example\" as written"
    (cd "$work/examples" && timeout 60 bash -c "$example" >/dev/null 2>"$work/example.err") ||
      fail "the example \"$example\" of man $program exits $?: $(head -3 "$work/example.err")"
  done <<<"$examples"
done

[ "$failures" -eq 0 ] || exit 1
echo "both manual pages show every option, and their examples run"
