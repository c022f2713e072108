// One iconv conversion, stopped at the first sequence it cannot convert so
// that the caller decides what stands in its place.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <string>

namespace wintext {

class IconvConverter {
public:
    IconvConverter(const std::string& toCharset, const std::string& fromCharset);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    bool ok() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

    enum class Stop { Done, Invalid, Incomplete, Failed };
    struct Result {
        Stop stop;
        size_t consumed;  // input bytes converted before the stop
    };
    // Appends the converted bytes to `out`. Invalid: the input at `consumed`
    // is not valid or has no mapping; Incomplete: the input ends inside a
    // sequence.
    Result convert(const char* in, size_t size, std::string& out);

private:
    iconv_t descriptor_;
};

}  // namespace wintext
