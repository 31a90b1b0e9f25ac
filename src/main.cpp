/*
 * Hands argc and argv to ProgramEntry::main and returns its exit code.
 */
#include "src/ui/app/ProgramEntry.h"

int main(int argc, char** argv) {
    return ProgramEntry::main(argc, argv);
}
