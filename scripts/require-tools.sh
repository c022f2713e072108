# shellcheck shell=bash
# require_tools <script> <tool>[=<what it is>] ...: stops the script, naming
# each tool that is not on PATH, before a missing one shows up as some other
# fault further on. Sourced by the scripts that package and compile.
require_tools() {
  local who=$1 entry tool missing=0
  shift
  for entry in "$@"; do
    tool=${entry%%=*}
    command -v "$tool" >/dev/null 2>&1 && continue
    if [ "$tool" = "$entry" ]; then
      echo "$who: needs $tool, which is not on PATH" >&2
    else
      echo "$who: needs $tool (${entry#*=}), which is not on PATH" >&2
    fi
    missing=1
  done
  [ $missing -eq 0 ] || { echo "$who: see docs/packaging.md, \"What the scripts need\"" >&2; exit 1; }
}
