// Finding gearcap-paint in the places of a program and running it with a pipe on its stdin.
#include "paint_helper/paint_helper.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace gearcap {

namespace {

constexpr const char* kHelperName = "gearcap-paint";
// The status of a helper that could not be run.
constexpr int kNoPaintHelper = -1;

bool runnable(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

// Writes all of `input` to `fd`; a helper that stops reading early only ends the writing.
void writeAll(int fd, std::string_view input) {
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    while (!input.empty()) {
        const ssize_t written = write(fd, input.data(), input.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        input.remove_prefix(static_cast<std::size_t>(written));
    }
    sigaction(SIGPIPE, &previous, nullptr);
}

// Starts `helper` with its stdin on the pipe's reading end and its stdout on our stderr (the pipe's
// ends are closed on exec, so the helper holds no writing end and sees the end of its input).
bool spawnHelper(const std::string& helper, const std::vector<std::string>& arguments, int readEnd,
                 pid_t& child) {
    std::vector<char*> argv{const_cast<char*>(helper.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, readEnd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    const int failed = posix_spawn(&child, helper.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0;
}

int exitStatusOf(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return kNoPaintHelper;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}

} // namespace

PaintHelperPlaces programPaintHelperPlaces() {
    PaintHelperPlaces places{
        "gearcap-cli", {}, "beside gearcap-cli (nor in its prefix's libexec/gearcap or libexec)"};
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return places;
    const std::filesystem::path folder = self.parent_path();
    places.candidates = {folder / kHelperName, folder / ".." / "libexec" / "gearcap" / kHelperName,
                         folder / ".." / "libexec" / kHelperName};
    return places;
}

std::string findPaintHelper(const PaintHelperPlaces& places) {
    if (const char* named = std::getenv(kPaintHelperVariable))
        return runnable(named) ? std::string(named) : std::string{};
    for (const std::filesystem::path& candidate : places.candidates)
        if (runnable(candidate)) return candidate.lexically_normal().string();
    return {};
}

namespace {

// Runs the helper with `arguments` and `input` on its stdin. Returns its exit status, or
// kNoPaintHelper with a message on `err` when it cannot be run.
int runPaintHelper(const PaintHelperPlaces& places, const std::vector<std::string>& arguments,
                   std::string_view input, std::ostream& err) {
    const std::string helper = findPaintHelper(places);
    if (helper.empty()) {
        if (const char* named = std::getenv(kPaintHelperVariable))
            err << places.program << ": the painting helper that " << kPaintHelperVariable << " names, \""
                << named << "\", cannot be run\n";
        else
            err << places.program << ": the painting helper gearcap-paint is not installed "
                << places.described << "; " << kPaintHelperVariable << " may name its path\n";
        return kNoPaintHelper;
    }
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        err << places.program << ": cannot open a pipe to " << helper << "\n";
        return kNoPaintHelper;
    }
    pid_t child = 0;
    const bool started = spawnHelper(helper, arguments, pipeEnds[0], child);
    close(pipeEnds[0]);
    if (started) writeAll(pipeEnds[1], input);
    close(pipeEnds[1]);
    if (!started) {
        err << places.program << ": cannot start " << helper << "\n";
        return kNoPaintHelper;
    }
    return exitStatusOf(child);
}

} // namespace

bool paintFile(const PaintHelperPlaces& places, std::string_view command, const std::string& path,
               std::string_view input, std::string_view what, std::ostream& err) {
    const int status = runPaintHelper(places, {std::string(command), path}, input, err);
    if (status == 0) return true;
    if (status == 1)
        err << places.program << ": cannot write " << what << " to \"" << path << "\"\n";
    else if (status != kNoPaintHelper)
        err << places.program << ": the painting helper failed (exit status " << status << ")\n";
    return false;
}

} // namespace gearcap
