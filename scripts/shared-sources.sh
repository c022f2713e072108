# shellcheck shell=bash
# place_shared_sources <templates folder> <package> <dest>: the sources both
# libraries carry, generated from their templates into <dest>/<package>/ in
# that package, as each library's build and test compile them. Sourced by
# the scripts that compile the libraries; the step itself is
# cmake/shared-sources.cmake, which the CMake build runs at configure time.
shared_sources_step=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/cmake/shared-sources.cmake
place_shared_sources() {
  cmake -DTEMPLATES="$1" -DPACKAGE="$2" -DDEST="$3/$2" -P "$shared_sources_step"
}
