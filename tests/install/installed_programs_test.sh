#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the installation to another folder and checks it
# there (check-installed) with the source and build trees hidden, so that nothing the programs need
# at run time can come from either.
#   tests/install/installed_programs_test.sh CMAKE BUILD_DIR SOURCE_DIR VERSION [MODULE_DIR]
# MODULE_DIR: where the Python module goes under the prefix, when the build has it.
# The trees are hidden by run-with-trees-hidden; where no mount namespace is permitted the moved
# installation is checked with them in view, and the test says so.
set -euo pipefail
cmake=$1
build=$(realpath "$2")
source=$(realpath "$3")
version=$4
module_dir=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" ||
  { cat "$work/install.log"; exit 1; }
mv "$work/prefix" "$work/moved"

# What the build's own gearcap-cli prints and draws, for the installed one to match.
mkdir "$work/expected" "$work/config"
(
  cd "$work/expected"
  export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen
  "$build/gearcap-cli" >defaults.txt 2>/dev/null
  "$build/gearcap-cli" --courses courses.png >/dev/null 2>&1
)
cp "$source/tests/install/check-installed" "$source/tests/install/check-installed-module" "$work/"

"$source/tests/install/run-with-trees-hidden" "$build" "$source" -- \
  "$work/check-installed" "$work/moved" "$version" "$work/expected" $module_dir
