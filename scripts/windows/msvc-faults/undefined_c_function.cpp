// A C function that nothing defines: it compiles, and link.exe stops (LNK2019).
// expect: no object defines and that are neither the runtime's
extern "C" int frame_checksum(const unsigned char* bytes, unsigned length);

int checksum_of(const unsigned char* bytes) { return frame_checksum(bytes, 16); }
