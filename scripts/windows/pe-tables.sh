# Reading a Windows PE file's header and tables; sourced by check-dlls and
# check-package.

objdump=objdump
for candidate in x86_64-w64-mingw32-objdump i686-w64-mingw32-objdump; do
  if command -v "$candidate" >/dev/null; then objdump=$candidate; break; fi
done

imports_of_file() { "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
# The names a PE file imports from one DLL, one a line.
import_names_from() {
  "$objdump" -p "$1" | awk -v dll="$2" '
    /^[[:space:]]*DLL Name: / { sub(/^[[:space:]]*DLL Name: /, ""); inside = (tolower($0) == tolower(dll)); next }
    inside && /^[[:space:]]*$/ { inside = 0 }
    inside && NF >= 3 && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ { print $3 }'
}
# Named exports, one a line.
export_names() {
  "$objdump" -p "$1" | awk '
    /^\[Ordinal\/Name Pointer\] Table/ { names = 1; next }
    names && /^[[:space:]]*$/ { names = 0 }
    names && match($0, /^[[:space:]]*\[[[:space:]]*[0-9]+\][[:space:]]+/) { print substr($0, RLENGTH + 1) }'
}
# Every entry of the export address table, named or not.
export_slots() { "$objdump" -p "$1" | grep -cE '\+base\[[[:space:]]*[0-9]+\][[:space:]]+[0-9a-f]+[[:space:]]+(Export|Forwarder) RVA' || true; }

# The machine a PE file is built for, from its COFF header: "i386",
# "x86-64", "0x<hex>" for another, or nothing when the file is no PE file.
pe_machine() {
  local file=$1 offset signature machine
  [ "$(head -c 2 "$file" 2>/dev/null)" = MZ ] || return 0
  offset=$(od -An -tu4 -j60 -N4 "$file" | tr -d ' ')
  [ -n "$offset" ] || return 0
  signature=$(od -An -tx1 -j"$offset" -N4 "$file" | tr -d ' ')
  [ "$signature" = 50450000 ] || return 0
  machine=$(od -An -tx2 -j$((offset + 4)) -N2 "$file" | tr -d ' ')
  case $machine in
    014c) echo i386 ;;
    8664) echo x86-64 ;;
    *) echo "0x$machine" ;;
  esac
}
