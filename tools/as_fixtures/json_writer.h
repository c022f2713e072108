// Just enough JSON for the fixtures: objects, arrays, texts and numbers,
// written as they are added.
#pragma once

#include <cstdint>
#include <string>

namespace fixtures {

class Json {
public:
    Json& beginObject();
    Json& endObject();
    Json& beginArray();
    Json& endArray();
    Json& key(const std::string& name);
    Json& text(const std::string& utf8);
    Json& number(int64_t value);
    Json& number(uint64_t value);
    Json& number(double value);
    Json& boolean(bool value);
    const std::string& str() const { return out_; }

private:
    void separate();
    std::string out_;
    bool first_ = true;
};

}  // namespace fixtures
