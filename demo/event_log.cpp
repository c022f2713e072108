/*
 * Cuts the level at each "||" from left to right, keeping empty fields: "a||||b" gives "a", "" and
 * "b", and an empty level gives one empty field.
 */
#include "event_log.h"

#include <vector>

std::vector<std::string> levelFields(const std::string& level) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = level.find("||", start);
        if (end == std::string::npos) {
            fields.push_back(level.substr(start));
            return fields;
        }
        fields.push_back(level.substr(start, end - start));
        start = end + 2;
    }
}
