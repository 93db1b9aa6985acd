// gearcap-cli.
#include "app/cli.h"

namespace gearcap {

int runCli(int, char**) { return 0; }

} // namespace gearcap
