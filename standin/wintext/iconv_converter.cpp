/*
 * Runs one iconv descriptor over a buffer, appending to the caller's string until the input is
 * used up or a sequence stops it, and reports how far it got.
 */
#include "iconv_converter.h"

#include <cerrno>

namespace wintext {

IconvConverter::IconvConverter(const std::string& toCharset, const std::string& fromCharset)
    : descriptor_(iconv_open(toCharset.c_str(), fromCharset.c_str())) {}

IconvConverter::~IconvConverter() {
    if (ok()) iconv_close(descriptor_);
}

IconvConverter::Result IconvConverter::convert(const char* in, size_t size, std::string& out) {
    // Start clean after an earlier stop; none of our charsets keeps a shift state.
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    char* input = const_cast<char*>(in);
    size_t inputLeft = size;
    while (true) {
        const size_t start = out.size();
        // Four output bytes for each input byte left, plus 16. Should that fall short, E2BIG loops
        // round with input and inputLeft already advanced, so nothing is converted twice.
        const size_t room = inputLeft * 4 + 16;
        out.resize(start + room);
        char* output = &out[start];
        size_t outputLeft = room;
        const size_t rc = iconv(descriptor_, &input, &inputLeft, &output, &outputLeft);
        // Saved at once, since the resize below may change errno.
        const int error = errno;
        out.resize(start + (room - outputLeft));
        const size_t consumed = size - inputLeft;
        if (rc != static_cast<size_t>(-1)) return {Stop::Done, consumed};
        if (error == E2BIG) continue;
        if (error == EILSEQ) return {Stop::Invalid, consumed};
        if (error == EINVAL) return {Stop::Incomplete, consumed};
        return {Stop::Failed, consumed};
    }
}

}  // namespace wintext
