// gearcap-cli run as a script runs it: its exit status, stdout and stderr.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;

    bool outHas(const std::string& line) const {
        return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
    }
    bool errHas(const std::string& text) const { return err.find(text) != std::string::npos; }
    // The value printed for `symbol`, or NaN when there is no such line.
    double value(const std::string& symbol) const {
        const std::string key = "\n" + symbol + " ";
        const auto at = ("\n" + out).find(key);
        if (at == std::string::npos) return std::nan("");
        return std::stod(out.substr(at + key.size() - 1));
    }
};

// The current test's name with the process id: several builds may run this suite at the same time.
std::string uniqueTestName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return name + "_" + std::to_string(getpid());
}

// A folder of its own for the files of one test, removed with everything in it when the test ends.
class TestFolder {
  public:
    TestFolder() : path_(::testing::TempDir() + "gearcap_cli_files_" + uniqueTestName()) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `program` (a gearcap-cli) with `environment` ("NAME=VALUE ...", quoted for the shell) added.
CliRun runProgram(const std::string& program, const std::string& environment,
                  const std::vector<std::string>& arguments) {
    const std::string base = ::testing::TempDir() + "gearcap_cli_" + uniqueTestName();
    // A run that hangs is ended after a minute and reported as timeout's status 124.
    std::string command = environment + " timeout 60 '" + program + "'";
    // Quoted for the shell; a quote inside an argument (the symbol c') is closed, escaped and reopened.
    for (const std::string& argument : arguments) {
        std::string quoted;
        for (char c : argument)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += " '" + quoted + "'";
    }
    command += " >'" + base + ".out' 2>'" + base + ".err'";
    CliRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(base + ".out");
    run.err = slurp(base + ".err");
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return run;
}

CliRun runCliWith(const std::string& environment, const std::vector<std::string>& arguments) {
    return runProgram(GEARCAP_CLI, environment, arguments);
}

CliRun runCli(const std::vector<std::string>& arguments) {
    return runCliWith("", arguments);
}

// gearcap-cli with --set of each of `sets` in order, then --dump.
inline CliRun runCliDump(const std::vector<std::string>& sets) {
    std::vector<std::string> arguments;
    for (const std::string& set : sets) {
        arguments.push_back("--set");
        arguments.push_back(set);
    }
    arguments.push_back("--dump");
    return runCli(arguments);
}

} // namespace
