// Prints the reference of the automation interfaces: qvreference > docs/automation-reference.md

#include "qvreference/Reference.h"

#include <cstdlib>
#include <iostream>

int main() {
    qv::writeReference(std::cout);
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
