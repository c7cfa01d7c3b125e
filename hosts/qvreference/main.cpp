// Prints the reference of the automation interfaces, or writes it into a file: qvreference [FILE]

#include "qvreference/Reference.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: qvreference [FILE]\n";
        return 2;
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
