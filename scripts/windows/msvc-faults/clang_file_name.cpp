// clang's __FILE_NAME__, an unknown name to cl.exe (C2065).
// expect: cl.exe does not define __FILE_NAME__: use __FILE__
const char* source_name() { return __FILE_NAME__; }
