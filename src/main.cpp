#include "src/ui/frame/ProgramEntry.h"

int main(int argc, char** argv) {
    return ProgramEntry::main(argc, argv);
}
