# ane_import_library_machine(<library> <variable>): the machine an import
# library is for, read from its first object member: "x86", "x64", "arm64",
# "0x<hex>" for another, or "" when the file is no COFF archive. The linker
# would take a library of the other architecture without a word and fail
# on every symbol, or the DLL would fail to load; this says it at configure
# time instead.
function(ane_import_library_machine library variable)
  set(${variable} "" PARENT_SCOPE)
  file(READ "${library}" magic LIMIT 8 HEX)
  if(NOT magic STREQUAL "213c617263683e0a")  # "!<arch>\n"
    return()
  endif()
  file(SIZE "${library}" size)
  set(offset 8)
  while(offset LESS size)
    # A member: 60 bytes of header (name 16, date 12, ids 12, mode 8, size
    # 10, "`\n"), then its data, padded to an even length.
    file(READ "${library}" name OFFSET ${offset} LIMIT 16)
    math(EXPR size_at "${offset} + 48")
    file(READ "${library}" member_size OFFSET ${size_at} LIMIT 10)
    string(STRIP "${name}" name)
    string(STRIP "${member_size}" member_size)
    if(NOT member_size MATCHES "^[0-9]+$")
      return()
    endif()
    math(EXPR data "${offset} + 60")
    # The linker members ("/", and "/<...>/" of newer tools) and the long
    # name table ("//") carry no machine.
    if(NOT name MATCHES "^/(/|<[A-Z]+>/)?$")
      file(READ "${library}" head OFFSET ${data} LIMIT 8 HEX)
      # A short import member (0x0000, 0xFFFF, version, machine) or a COFF
      # object (machine first), both little-endian.
      if(head MATCHES "^0000ffff....(..)(..)")
        set(machine "${CMAKE_MATCH_2}${CMAKE_MATCH_1}")
      elseif(head MATCHES "^(..)(..)")
        set(machine "${CMAKE_MATCH_2}${CMAKE_MATCH_1}")
      else()
        return()
      endif()
      if(machine STREQUAL "014c")
        set(machine x86)
      elseif(machine STREQUAL "8664")
        set(machine x64)
      elseif(machine STREQUAL "aa64")
        set(machine arm64)
      else()
        set(machine "0x${machine}")
      endif()
      set(${variable} ${machine} PARENT_SCOPE)
      return()
    endif()
    math(EXPR offset "${data} + ${member_size} + (${member_size} % 2)")
  endwhile()
endfunction()
