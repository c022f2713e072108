// Round trips through the two conversion calls, the way callers use them:
// ask for the size, then convert into a buffer of exactly that size.
#pragma once

#include "wintext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace wintexttest {

using Units = std::vector<WCHAR>;

class WintextTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("WINTEXT_ACP");
        wintextSetAnsiCodePage(936);
    }
    void TearDown() override {
        unsetenv("WINTEXT_ACP");
        // Zero takes the setting back, after which WINTEXT_ACP and then the default decide.
        wintextSetAnsiCodePage(0);
    }

    // Empty when either call fails.
    static Units toWide(UINT codePage, const std::string& bytes, DWORD flags = 0) {
        // The explicit length lets zeros inside the bytes through and keeps a terminator out of
        // the count.
        const int size = static_cast<int>(bytes.size());
        const int needed = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
        if (needed <= 0) return {};
        Units out(needed);
        const int written = MultiByteToWideChar(codePage, flags, bytes.data(), size, out.data(), needed);
        if (written != needed) return {};
        return out;
    }

    static std::string toMultiByte(UINT codePage, const Units& units, const CHAR* defaultChar = nullptr,
                                   BOOL* usedDefault = nullptr) {
        const int size = static_cast<int>(units.size());
        const int needed =
            WideCharToMultiByte(codePage, 0, units.data(), size, nullptr, 0, defaultChar, usedDefault);
        if (needed <= 0) return "<failed>";
        std::string out(needed, '\0');
        const int written =
            WideCharToMultiByte(codePage, 0, units.data(), size, &out[0], needed, defaultChar, usedDefault);
        if (written != needed) return "<failed>";
        return out;
    }
};

}  // namespace wintexttest
