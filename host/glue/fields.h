// Joins text fields with a separator of its own: a copy, so that a joiner
// made from a temporary (Fields("||")) outlives it safely.
#pragma once

#include <string>
#include <utility>

namespace fre {

class Fields {
public:
    explicit Fields(std::string separator) : separator_(std::move(separator)) {}

    Fields& add(const std::string& field) {
        if (!empty_) text_ += separator_;
        empty_ = false;
        text_ += field;
        return *this;
    }

    const std::string& text() const { return text_; }

private:
    std::string separator_;
    std::string text_;
    bool empty_ = true;
};

}  // namespace fre
