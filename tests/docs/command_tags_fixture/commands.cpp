#define COMMAND(name) FREObject name(const fre::Call& call)

FREObject plainOne(const fre::Call& call) { return nullptr; }

COMMAND(macroBodied) { return nullptr; }
