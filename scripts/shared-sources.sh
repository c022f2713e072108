# shellcheck shell=bash
# place_shared_sources <shared folder> <package> <dest>: the sources both
# libraries carry, written into <dest>/<package>/ with their placeholder
# package named, as each library's build and test compile them. Sourced by
# the scripts that compile the libraries.
place_shared_sources() {
  local from=$1 package=$2 dest=$3 f
  mkdir -p "$dest/$package"
  for f in "$from"/*.as; do
    sed "s/^package PACKAGE {/package $package {/" "$f" >"$dest/$package/$(basename "$f")"
  done
}
