// as_fixtures <folder>
// Loads Mirelta and Quillora beside this program, drives them through the
// SDK stand-ins and writes what ActionScript would see to
// <folder>/mirelta.json and <folder>/quillora.json: the function tables and,
// for every status code, levels really raised with the values that went in.
#include "fixtures.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

namespace {

bool write(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text << '\n';
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    try {
        if (!write(folder + "/mirelta.json", fixtures::mirelta()) ||
            !write(folder + "/quillora.json", fixtures::quillora())) {
            std::fprintf(stderr, "as_fixtures: cannot write into %s\n", folder.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "as_fixtures: %s\n", e.what());
        return 1;
    }
    return 0;
}
