/*
 * Reads a flat JSON object into a map of strings, going over the text once without backing up.
 * readPayload runs a Reader into a map of its own and merges that into the caller's only when the
 * whole text was accepted. Inside Reader, at_ is the shared position: object() drives the key and
 * value steps, and each step leaves at_ just past what it took. A key or value that cannot be read
 * ends the whole reading.
 */
#include "payload_json.h"

#include <cctype>
#include <cstdlib>

namespace nlsstandin {

namespace {

class Reader {
public:
    // Keeps a reference, not a copy, so the text must outlive the Reader.
    explicit Reader(const std::string& text) : text_(text) {}

    bool object(std::map<std::string, std::string>& out) {
        space();
        if (!take('{')) return false;
        space();
        if (take('}')) return end();
        for (;;) {
            std::string key, value;
            space();
            if (!string(key)) return false;
            space();
            if (!take(':')) return false;
            space();
            if (!this->value(value)) return false;
            // A key that comes twice keeps its last value: {"a":1,"a":2} gives "2".
            out[key] = value;
            space();
            if (take('}')) return end();
            // A comma obliges the loop to find another quoted key, so {"a":1,} is refused.
            if (!take(',')) return false;
        }
    }

private:
    bool end() {
        // Only white space may follow the closing brace; other text after it makes the reading
        // fail.
        space();
        return at_ == text_.size();
    }
    void space() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    static void utf8(unsigned code, std::string& out) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // Two bytes carry 5 + 6 bits: 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    bool hex4(unsigned& code) {
        // Checked once for all four digits, so the loop can index without a check of its own.
        if (at_ + 4 > text_.size()) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            // strtoul would turn a non-digit into 0, so it has to be refused first.
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
            code = code * 16 + static_cast<unsigned>(std::strtoul(std::string(1, c).c_str(), nullptr, 16));
        }
        return true;
    }
    bool string(std::string& out) {
        if (!take('"')) return false;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return false;
            const char e = text_[at_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned code = 0;
                    if (!hex4(code)) return false;
                    if (code >= 0xD800 && code < 0xDC00) {
                        unsigned low = 0;
                        if (!take('\\') || !take('u') || !hex4(low) || low < 0xDC00 || low >= 0xE000)
                            return false;
                        // A high and a low surrogate give ten bits each: D83D and DE00 make
                        // 0x10000 + 0xF400 + 0x200 = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    utf8(code, out);
                    break;
                }
                default: return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }
    // Strings unescaped; numbers, true, false and null as written. Nested
    // values are not needed here.
    bool value(std::string& out) {
        if (at_ < text_.size() && text_[at_] == '"') return string(out);
        const size_t from = at_;
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' &&
               !std::isspace(static_cast<unsigned char>(text_[at_]))) {
            ++at_;
        }
        // The token stops before the comma, brace or white space, which object() still has to see.
        // {"a":12} gives "12", and {"a":} gives an empty token, which is refused.
        out = text_.substr(from, at_ - from);
        return !out.empty();
    }

    const std::string& text_;
    size_t at_ = 0;
};

}  // namespace

bool readPayload(const std::string& text, std::map<std::string, std::string>& members) {
    std::map<std::string, std::string> read;
    if (!Reader(text).object(read)) return false;
    for (auto& member : read) members[member.first] = member.second;
    return true;
}

}  // namespace nlsstandin
