// main of gearcap-cli.
#include <csignal>

#include "app/cli.h"

int main(int argc, char** argv) {
    // A file beyond the size limit fails its write, which is told, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    return gearcap::runCli(argc, argv);
}
