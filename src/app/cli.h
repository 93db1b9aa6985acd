// gearcap-cli: loads or sets inputs, runs the Calculation command and prints the results.
#pragma once

namespace gearcap {

// The whole program; returns the exit status.
int runCli(int argc, char** argv);

} // namespace gearcap
