// Runs the built tarvok executable in a folder of its own and captures what a
// build script would see: standard output, standard error and the exit status.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

using Bytes = std::vector<std::uint8_t>;

enum class StandardOutput {
    Pipe,       // a pipe that the runner reads: RunResult::out
    FullDevice, // /dev/full, where every write fails with ENOSPC
    // A pipe whose reader has gone, as in `tarvok game.gba | true`. For a Linux
    // tool SIGPIPE keeps its default action, which kills the child unless the
    // tool ignores it; under Wine it is ignored, as Windows has none.
    ReaderGone,
};

struct RunOptions {
    // Run the child as uid/gid 65534 (nobody) when the test runs as root.
    bool unprivileged = false;
    // Limit the size of files the child may write (RLIMIT_FSIZE). For a Linux
    // tool SIGXFSZ keeps its default action, which kills the child unless the
    // tool ignores it; under Wine it is ignored. Negative: no limit. The
    // captured streams are pipes, outside the limit.
    long long fileSizeLimit = -1;
    // Both streams into one pipe, as `2>&1` does: `out` then holds them in the
    // order the child wrote them, and `err` stays empty.
    bool mergeStreams = false;
    // Where the child's standard output goes.
    StandardOutput standardOutput = StandardOutput::Pipe;
    // Run the build of the tool with fault injection in place of the one under
    // test (the fault table; Linux only).
    bool faulty = false;
    // Set in the child's environment, as NAME=VALUE.
    std::vector<std::string> environment{};
};

struct RunResult {
    // With a Windows tool, line ends arrive as CRLF; they are given here as LF,
    // and `bareLineFeed` tells whether any line ended without its CR.
    std::string out;
    std::string err;
    bool bareLineFeed = false;
    int status = -1;     // the exit status as a shell sees it, 0..255
    std::string failure; // set when the child did not exit normally, or in time
};

// Takes the suite's own options out of the command line (after GoogleTest has
// taken its own):
//   --tool=PATH          the executable under test (default: the one this build made);
//                        a name ending in .exe is a Windows tool: paths are then
//                        Windows paths and its standard streams text streams
//   --faulty-tool=PATH   the build of the tool with fault injection that belongs to
//                        the tool under test (default: the one this build made)
//   --launcher=CMD,ARG…  what starts a foreign tool (Wine, an emulator): the tool's
//                        path and arguments follow it on the command line; it
//                        starts a --faulty-tool too
//   --wine-prefix=DIR    the Wine prefix that the launcher uses, whose drives the
//                        Windows paths name
// Returns false, having said why, on an option it does not know.
bool configure(int argc, char** argv);

std::string toolPath();
bool windowsTool();
// The tool is a Node runner of the WebAssembly build: a name ending in .mjs,
// or a link to one.
bool nodeTool();
// Arguments reach the tool as the bytes given; Windows takes them as text, so
// bytes that are not UTF-8 cannot arrive there as given. The Node runner reads
// them from the process's command line.
bool rawArguments();
// The build of the tool with fault injection, or empty where there is none.
std::string faultyToolPath();

// Runs the tool with `args` (program name excluded) in `cwd`. A child that has
// not ended after a minute is killed and reported as `failure`.
RunResult runTool(const std::filesystem::path& cwd, const std::vector<std::string>& args,
                  const RunOptions& options = {});

// A fresh, empty folder that is removed when the object goes.
// A scratch folder under TMPDIR, removed with everything in it. One that the
// user 65534 must reach (a run with privileges dropped) lies where every user
// may enter: under TMPDIR where every folder on its way lets them, else under
// /tmp, since TMPDIR may lie below a private folder.
enum class Reach { owner, everyone };
class ScratchDir {
public:
    explicit ScratchDir(Reach reach = Reach::owner);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Also removes `other` when the folder goes.
    void adopt(const std::filesystem::path& other) { adopted_.push_back(other); }

private:
    std::filesystem::path path_;
    std::vector<std::filesystem::path> adopted_;
};

// Where the file that the tool is given as `name`, with the tool started in
// `scratch`, lives on this machine. For a Linux tool that is the name itself,
// backslashes and all. For a Windows tool a backslash separates folders, and
// C: names the Wine prefix's drive_c (its top folder is removed with `scratch`).
// Folders on the way are made.
std::filesystem::path hostPath(ScratchDir& scratch, const std::string& name);

Bytes readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const Bytes& bytes);

bool runningAsRoot();

} // namespace e2e
