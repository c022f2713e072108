# shellcheck shell=bash
# time_limit <seconds> <what is awaited> <command> ...: runs the command, and
# when it has not ended after the given seconds stops it (and its children;
# killed 10 s later if they do not stop), says which program did not end and
# what it was waiting for, and answers 124. Otherwise answers the command's
# own status. Sourced by the scripts whose tests start programs, so that a
# hang (a deadlock while a DLL loads, a test that waits for an event that
# never comes) fails with a line instead of holding the run.
time_limit() {
  local seconds=$1 what=$2 status=0 program
  shift 2
  timeout --kill-after=10 "$seconds" "$@" || status=$?
  if [ $status -eq 124 ] || [ $status -eq 137 ]; then
    program=$(basename "$1")
    case $program in wine | wine64) program=$(basename "$2") ;; esac
    echo "$(basename "$0"): $program did not end within $seconds s: stopped while waiting for $what" >&2
    return 124
  fi
  return $status
}
