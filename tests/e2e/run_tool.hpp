// Runs the built tarvok executable in a folder of its own and captures what a
// build script would see: standard output, standard error and the exit status.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

using Bytes = std::vector<std::uint8_t>;

struct RunOptions {
    // Run the child as uid/gid 65534 (nobody) when the test runs as root.
    bool unprivileged = false;
    // Limit the size of files the child may write (RLIMIT_FSIZE), SIGXFSZ ignored,
    // so that a write past it fails with EFBIG. Negative: no limit.
    long long fileSizeLimit = -1;
};

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;     // the exit status as a shell sees it, 0..255
    std::string failure; // set when the child did not exit normally
};

// The executable under test: $TARVOK_TOOL, or the one this build made.
std::string toolPath();

// Runs the tool with `args` (program name excluded) in `cwd`.
RunResult runTool(const std::filesystem::path& cwd, const std::vector<std::string>& args,
                  const RunOptions& options = {});

// A fresh, empty folder that is removed when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

Bytes readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const Bytes& bytes);

bool runningAsRoot();

} // namespace e2e
