// What one recognition event becomes: a status event and its diagnostic
// lines. Pure: nothing is printed or raised here.
#pragma once

#include "nls_sdk.h"

#include <optional>
#include <string>
#include <vector>

struct TranslatedEvent {
    const char* code;
    std::string level;               // fields joined by "||", result in UTF-8
    std::vector<std::string> lines;  // banner and details, result as the SDK's bytes
    bool linesAlways;                // written even while debugging is off
};

// Nothing for the types that ActionScript is not told about. The SDK's
// getters are not const, so the event is taken as the copy it is.
std::optional<TranslatedEvent> translateEvent(AlibabaNls::NlsEvent& event);

// The confidence as printf's %g writes it.
std::string confidenceText(double confidence);
