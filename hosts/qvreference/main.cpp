// Prints the reference of the automation interfaces, or writes it into a file: qvreference [FILE]

#include "qvreference/Reference.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: qvreference [FILE]\n"
                               "Prints the reference of the automation interfaces, or writes it into FILE.\n";
constexpr int kUsageError = 2;

} // namespace

int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc == 2 && (first == "--help" || first == "-h")) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    // A file name that begins with a dash is given as ./-name.
    if (argc > 2 || first.starts_with('-')) {
        std::cerr << "qvreference: " << (argc > 2 ? "too many arguments" : "unknown option " + std::string(first))
                  << '\n'
                  << kUsage;
        return kUsageError;
    }
    if (argc == 1) {
        qv::writeReference(std::cout);
        return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    std::ofstream file(argv[1], std::ios::binary);
    qv::writeReference(file);
    file.close();
    if (!file) {
        std::cerr << "qvreference: cannot write " << argv[1] << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
