// What MultiByteToWideChar makes of every input of one and of two bytes in a
// code page, and of a few longer inputs that show how broken sequences are
// read. Under wine it writes the fixtures from Windows' own function (the
// system's tables); natively the same program checks the stand-in against
// them, and under wine it checks that the fixtures still say what Windows
// says.
// Usage: code_page_dump CODEPAGE FIXTURE [--write]
#include "wintext.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Units = std::vector<WCHAR>;

// Longer inputs: a lead byte with a trail it has no character for, with
// another lead byte, with the terminator in between; the user-defined area
// and 0xFF amid text.
const std::vector<std::string> kSequences = {
    std::string("\x81\x20\x41", 3),         std::string("\x81\x81\x40", 3),
    std::string("\x81\x00\x81\x40", 4),     std::string("\xAA\xA1\xC4\xE3\xBA\xC3", 6),
    std::string("\xC4\xE3\xFF\xBA\xC3", 5), std::string("\xC4\xE3\xC4", 3),
};

struct Answer {
    bool converted = false;  // false: the text says why
    Units units;
    std::string text;
};

std::string hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

std::string hexBytes(const std::string& bytes) {
    std::string out;
    for (unsigned char byte : bytes) out += hex(byte, 2);
    return out;
}

std::string unitsText(const Units& units) {
    std::string out;
    for (WCHAR unit : units) out += (out.empty() ? "" : " ") + hex(unit, 4);
    return out;
}

// As callers use it: ask for the size, then convert into exactly that much.
Answer convert(UINT codePage, const std::string& bytes, int length) {
    Answer answer;
    const int needed = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    if (needed <= 0) {
        answer.text = "fails";
        return answer;
    }
    Units units(static_cast<size_t>(needed));
    const int written = MultiByteToWideChar(codePage, 0, bytes.data(), length, units.data(), needed);
    if (written != needed) {
        answer.text = "sized " + std::to_string(needed) + ", wrote " + std::to_string(written);
        return answer;
    }
    answer.converted = true;
    answer.units = units;
    answer.text = unitsText(units);
    return answer;
}

Answer concatenated(const Answer& first, const Answer& second) {
    Answer answer;
    answer.converted = first.converted && second.converted;
    answer.units = first.units;
    answer.units.insert(answer.units.end(), second.units.begin(), second.units.end());
    answer.text = answer.converted ? unitsText(answer.units) : first.text + " + " + second.text;
    return answer;
}

struct Entry {
    std::string name;  // the input, as the fixture writes it
    unsigned value;    // the input as a number, for ranges; 0 for others
    bool rangeable;
    Answer answer;
};

// Consecutive inputs of one unit each that is the same or counts up
// become one line.
std::vector<std::string> linesOf(const std::vector<Entry>& entries) {
    std::vector<std::string> lines;
    size_t i = 0;
    while (i < entries.size()) {
        const Entry& first = entries[i];
        size_t last = i;
        int step = 0;
        const bool single = first.rangeable && first.answer.converted && first.answer.units.size() == 1;
        for (int tryStep = 1; single && tryStep >= 0; --tryStep) {
            size_t j = i;
            while (j + 1 < entries.size()) {
                const Entry& next = entries[j + 1];
                const bool follows = next.rangeable && next.name.size() == first.name.size() &&
                                     next.value == entries[j].value + 1 && next.answer.converted &&
                                     next.answer.units.size() == 1 &&
                                     next.answer.units[0] == entries[j].answer.units[0] + tryStep;
                if (!follows) break;
                ++j;
            }
            if (j > last) {
                last = j;
                step = tryStep;
            }
        }
        if (last == i) {
            lines.push_back(first.name + " " + first.answer.text);
        } else {
            const WCHAR from = first.answer.units[0];
            const WCHAR to = entries[last].answer.units[0];
            lines.push_back(first.name + "-" + entries[last].name + " " + hex(from, 4) +
                            (step == 1 ? "-" + hex(to, 4) : ""));
        }
        i = last + 1;
    }
    return lines;
}

struct Dump {
    std::vector<std::string> lines;
    size_t inputs = 0;  // how many were converted
};

Dump dump(UINT codePage) {
    Dump result;
    std::vector<Entry> entries;
    std::vector<Answer> single(256);
    for (unsigned byte = 0; byte < 256; ++byte) {
        const std::string input(1, static_cast<char>(byte));
        single[byte] = convert(codePage, input, 1);
        entries.push_back({hexBytes(input), byte, true, single[byte]});
    }
    for (unsigned lead = 0; lead < 256; ++lead) {
        for (unsigned trail = 0; trail < 256; ++trail) {
            const std::string input = {static_cast<char>(lead), static_cast<char>(trail)};
            const Answer answer = convert(codePage, input, 2);
            if (answer.text != concatenated(single[lead], single[trail]).text) {
                entries.push_back({hexBytes(input), lead << 8 | trail, true, answer});
            }
        }
    }
    result.inputs = 256 + 65536;
    for (const std::string& input : kSequences) {
        entries.push_back(
            {hexBytes(input), 0, false, convert(codePage, input, static_cast<int>(input.size()))});
        ++result.inputs;
    }
    // A length of -1 reads up to and with the terminator: listed only where
    // that differs from passing the same bytes with their length.
    for (unsigned byte = 1; byte < 256; ++byte) {
        const std::string input = {static_cast<char>(byte), '\0'};
        const Answer answer = convert(codePage, input, -1);
        if (answer.text != convert(codePage, input, 2).text) {
            entries.push_back({"-1:" + hexBytes(input), 0, false, answer});
        }
        ++result.inputs;
    }

    result.lines = {
        "# MultiByteToWideChar(" + std::to_string(codePage) + ", 0, bytes, their length, ...)",
        "# as Windows answers it, for every input of one byte and of two bytes",
        "# and a few longer ones. Written by tests/wintext/code_page_dump.cpp",
        "# under wine. A pair not listed gives what its two bytes give one by one.",
        "# Each line: the bytes, then the UTF-16 units, in hex; a range of inputs",
        "# gives one unit each, the same unit or one counting up. \"-1:\" passes",
        "# the bytes with a length of -1.",
    };
    for (const std::string& line : linesOf(entries)) result.lines.push_back(line);
    return result;
}

std::vector<std::string> readLines(const char* path, bool& found) {
    std::ifstream file(path, std::ios::binary);
    found = static_cast<bool>(file);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) lines.push_back(line);
    return lines;
}

// Lists what one side has and the other lacks, in the order they come.
void listMissing(const std::vector<std::string>& from, const std::vector<std::string>& in,
                 const char* label) {
    const std::multiset<std::string> other(in.begin(), in.end());
    int shown = 0;
    for (const std::string& line : from) {
        if (other.count(line) != 0) continue;
        if (++shown > 20) {
            std::printf("%s: ...\n", label);
            return;
        }
        std::printf("%s: %s\n", label, line.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (argc == 4 && std::string(argv[3]) != "--write") || argc > 4) {
        std::fprintf(stderr, "usage: %s CODEPAGE FIXTURE [--write]\n", argv[0]);
        return 2;
    }
    const UINT codePage = static_cast<UINT>(std::strtoul(argv[1], nullptr, 10));
    const Dump answers = dump(codePage);
    const std::vector<std::string>& lines = answers.lines;
    if (argc == 4) {
        std::ofstream out(argv[2], std::ios::binary);
        for (const std::string& line : lines) out << line << '\n';
        return out ? 0 : 1;
    }
    bool found = false;
    const std::vector<std::string> fixture = readLines(argv[2], found);
    if (!found) {
        std::printf("cannot read %s\n", argv[2]);
        return 1;
    }
    if (lines != fixture) {
        std::printf("code page %u: the answers differ from %s\n", codePage, argv[2]);
        listMissing(fixture, lines, "fixture only");
        listMissing(lines, fixture, "here only");
        return 1;
    }
    std::printf("code page %u: %lu inputs answered as in %s\n", codePage,
                static_cast<unsigned long>(answers.inputs), argv[2]);
    return 0;
}
