# shellcheck shell=bash
# Sourced by the scripts that run wine themselves.
# wine_settings <prefix>: the settings of the test presets of CMakePresets.json.
wine_settings() {
  export WINEPREFIX=$1
  export WINEDEBUG=-all
  # No Mono or Gecko installer, no menu entries.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}
# wine_server_start: one server and one set of wine's own services for all
# test programs, started with no pipe of CTest's: a service that a test
# program started would hold that test's output open, and CTest would wait
# on it. Ended by `wineserver -k`.
wine_server_start() {
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1
}
