// The field joiner keeps its own separator: one given as a temporary is
// still there for every later field (AddressSanitizer sees a kept
// reference to it), and empty fields are fields too.
#include "glue/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    std::vector<std::string> fields;
    std::string joined;
};

TEST(FieldsTest, JoinsWithItsOwnCopyOfTheSeparator) {
    const Case cases[] = {
        {{}, ""}, {{"a"}, "a"}, {{"1", "a", "-2"}, "1||a||-2"}, {{"", "x"}, "||x"}, {{"x", "", ""}, "x||||"},
    };
    for (const Case& c : cases) {
        fre::Fields fields(std::string("|") + "|");
        for (const std::string& field : c.fields) fields.add(field);
        EXPECT_EQ(fields.text(), c.joined);
    }
}

}  // namespace
