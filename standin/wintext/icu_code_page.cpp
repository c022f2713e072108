#include "icu_code_page.h"

#include "code_page.h"

#include <string>

namespace wintext {

IcuCodePage::IcuCodePage(UINT codePage) {
    const std::string name = icuConverterOf(codePage);
    if (name.empty()) return;
    // Opened per call: ICU shares the table itself between converters, and
    // a converter of one's own needs no lock.
    UErrorCode error = U_ZERO_ERROR;
    converter_ = ucnv_open(name.c_str(), &error);
    if (U_FAILURE(error)) {
        converter_ = nullptr;
        return;
    }
    ucnv_setToUCallBack(converter_, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    // A single-byte code page has no lead bytes.
    UErrorCode startersError = U_ZERO_ERROR;
    ucnv_getStarters(converter_, leadBytes_, &startersError);
    if (U_FAILURE(error) || U_FAILURE(startersError)) {
        ucnv_close(converter_);
        converter_ = nullptr;
    }
}

IcuCodePage::~IcuCodePage() {
    if (converter_ != nullptr) ucnv_close(converter_);
}

int IcuCodePage::decode(const char* bytes, size_t size, UChar* out, int capacity) {
    UErrorCode error = U_ZERO_ERROR;
    const int32_t count = ucnv_toUChars(converter_, out, capacity, bytes, static_cast<int32_t>(size), &error);
    return U_FAILURE(error) ? 0 : count;
}

}  // namespace wintext
