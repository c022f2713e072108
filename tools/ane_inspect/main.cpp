// ane_inspect [<library> <initializer> <finalizer>]...
// Loads each extension library through the loader, as the runtime would,
// and prints the function table its context initializer hands over: a line
// "<library>: <count> functions", then one name per line. A library given
// by bare name is looked for beside this program.
#include "ane_loader.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

struct Library {
    std::string name, initializer, finalizer;
};

std::string pathOf(const std::string& name) {
    const bool bare = name.find_first_of("/\\.") == std::string::npos;
    return bare ? aneloader::libraryPath(name) : name;
}

bool inspect(const Library& library) {
    std::vector<std::string> names;
    try {
        // What the library prints while loading and finalizing is not ours.
        aneloader::StdoutCapture quiet;
        aneloader::Extension ext(pathOf(library.name), library.initializer, library.finalizer);
        ext.initialize();
        names = ext.functionNames();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", library.name.c_str(), e.what());
        return false;
    }
    std::printf("%s: %u functions\n", library.name.c_str(), static_cast<unsigned>(names.size()));
    for (const auto& name : names) std::printf("%s\n", name.c_str());
    for (const auto& rule : airstandin::violations()) {
        std::fprintf(stderr, "%s: broke a rule: %s\n", library.name.c_str(), rule.c_str());
    }
    airstandin::clearViolations();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Library> libraries;
    if (argc == 1) {
        libraries = {{"Mirelta", "MireltaExtInitializer", "MireltaExtFinalizer"},
                     {"Quillora", "QuilloraExtInitializer", "QuilloraExtFinalizer"}};
    } else if ((argc - 1) % 3 != 0) {
        std::fprintf(stderr, "usage: %s [<library> <initializer> <finalizer>]...\n", argv[0]);
        return 2;
    } else {
        for (int i = 1; i + 2 < argc; i += 3) libraries.push_back({argv[i], argv[i + 1], argv[i + 2]});
    }
    bool ok = true;
    for (const auto& library : libraries) ok = inspect(library) && ok;
    std::fflush(stdout);
    return ok ? 0 : 1;
}
