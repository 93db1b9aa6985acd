// main of gearcap-cli.
#include "app/cli.h"

int main(int argc, char** argv) {
    return gearcap::runCli(argc, argv);
}
