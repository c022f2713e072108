// One Windows code page read through ICU's copy of its Windows table, one
// character at a time: the caller splits the bytes into characters by the
// Windows rule, where ICU's own rule for broken sequences differs.
#pragma once

#include "wintext.h"

#include <unicode/ucnv.h>

#include <cstddef>

namespace wintext {

class IcuCodePage {
public:
    explicit IcuCodePage(UINT codePage);
    ~IcuCodePage();
    IcuCodePage(const IcuCodePage&) = delete;
    IcuCodePage& operator=(const IcuCodePage&) = delete;

    bool ok() const { return converter_ != nullptr; }
    bool isLeadByte(unsigned char byte) const { return leadBytes_[byte] != 0; }

    // The units of the character in `bytes` (a single byte, or a lead byte
    // and its trail) written to `out`; 0 when the table has none for it.
    int decode(const char* bytes, size_t size, UChar* out, int capacity);

private:
    UConverter* converter_ = nullptr;
    UBool leadBytes_[256] = {};
};

}  // namespace wintext
