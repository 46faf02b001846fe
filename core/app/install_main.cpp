// Installs the program from a staged copy into a program folder (core/app/program_install.h).
//   q763-install STAGED-FOLDER PROGRAM-FOLDER
#include "core/app/program_install.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: q763-install STAGED-FOLDER PROGRAM-FOLDER\n";
        return 2;
    }
    InstallFileOps ops;
    const ProgramInstallResult r = InstallProgram(argv[1], argv[2], ops);
    for (const std::string& line : r.lines) std::cout << "q763-install: " << line << '\n';
    return r.ok ? 0 : 1;
}
