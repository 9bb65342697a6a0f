// How the end-to-end cases run the tool under test and read what it left: the
// folder of its own, its streams and status, under a launcher where it is
// foreign (run_tool.hpp says what each function gives).
#include "run_tool.hpp"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#ifndef TARVOK_BUILT_TOOL
#error "TARVOK_BUILT_TOOL must name the executable under test"
#endif

namespace e2e {

namespace fs = std::filesystem;

namespace {

struct Config {
    std::string tool = TARVOK_BUILT_TOOL;
#ifdef TARVOK_FAULTY_TOOL
    std::string faultyTool = TARVOK_FAULTY_TOOL;
#else
    std::string faultyTool;
#endif
    // Starts the tool under test, and its build with fault injection, where it
    // is a foreign one; empty for this build's own.
    std::vector<std::string> launcher;
};

Config& config()
{
    static Config current;
    return current;
}

} // namespace

bool configure(int argc, char** argv)
{
    bool toolGiven = false;
    bool faultyToolGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&arg](const std::string& name) { return arg.substr(name.size()); };
        if (arg.rfind("--tool=", 0) == 0) {
            config().tool = value("--tool=");
            toolGiven = true;
        } else if (arg.rfind("--faulty-tool=", 0) == 0) {
            config().faultyTool = value("--faulty-tool=");
            faultyToolGiven = true;
        } else if (arg.rfind("--launcher=", 0) == 0) {
            std::string list = value("--launcher=");
            for (std::size_t comma = 0; comma != std::string::npos;) {
                comma = list.find(',');
                config().launcher.push_back(list.substr(0, comma));
                list.erase(0, comma == std::string::npos ? comma : comma + 1);
            }
        } else if (arg.rfind("--wine-prefix=", 0) == 0) {
            // The launcher takes it from the environment, which the runs inherit.
            if (::setenv("WINEPREFIX", value("--wine-prefix=").c_str(), 1) != 0) {
                return false;
            }
        } else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return false;
        }
    }
    // This build's tool with fault injection belongs to this build's tool only.
    if (toolGiven && !faultyToolGiven) {
        config().faultyTool.clear();
    }
    return true;
}

std::string toolPath() { return config().tool; }

std::string faultyToolPath() { return config().faultyTool; }

bool runningAsRoot() { return ::geteuid() == 0; }

namespace {

// The tool's own file: the one its name links to, where it is a link (the
// command that npm installs).
fs::path toolFile() { return fs::weakly_canonical(config().tool); }

bool toolNameEndsWith(const std::string& suffix)
{
    const std::string tool = toolFile().string();
    return tool.size() > suffix.size() &&
        tool.compare(tool.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

bool windowsTool() { return toolNameEndsWith(".exe"); }

bool nodeTool() { return toolNameEndsWith(".mjs"); }

bool rawArguments() { return !windowsTool(); }

fs::path hostPath(ScratchDir& scratch, const std::string& name)
{
    if (!windowsTool()) {
        fs::create_directories((scratch.path() / name).parent_path());
        return scratch.path() / name;
    }
    std::string rest = name;
    fs::path base = scratch.path();
    if (rest.size() >= 3 && std::isalpha(static_cast<unsigned char>(rest[0])) != 0 &&
        rest[1] == ':' && rest[2] == '\\') {
        const char* prefix = std::getenv("WINEPREFIX");
        if (prefix == nullptr) {
            throw std::runtime_error("a Windows path needs WINEPREFIX");
        }
        if (std::tolower(static_cast<unsigned char>(rest[0])) != 'c') {
            throw std::runtime_error("a Windows path of the cases is on drive C: " + name);
        }
        rest = rest.substr(3);
        base = fs::path(prefix) / "drive_c";
        scratch.adopt(base / rest.substr(0, rest.find('\\')));
    }
    std::replace(rest.begin(), rest.end(), '\\', '/');
    fs::create_directories((base / rest).parent_path());
    return base / rest;
}

namespace {

// Whether a user other than the owner may pass through every folder from the
// root down to `folder`.
bool everyoneReaches(const fs::path& folder)
{
    std::error_code error;
    fs::path at = fs::weakly_canonical(folder, error);
    if (error) {
        return false;
    }
    for (;; at = at.parent_path()) {
        const fs::perms perms = fs::status(at, error).permissions();
        if (error || (perms & fs::perms::others_exec) == fs::perms::none) {
            return false;
        }
        if (at == at.root_path()) {
            return true;
        }
    }
}

fs::path scratchBase(Reach reach)
{
    fs::path temp = fs::temp_directory_path();
    if (reach == Reach::owner || everyoneReaches(temp)) {
        return temp;
    }
    if (everyoneReaches("/tmp")) {
        return "/tmp";
    }
    throw std::runtime_error("no scratch folder that every user may enter: neither TMPDIR (" +
                             temp.string() + ") nor /tmp lets them through");
}

} // namespace

ScratchDir::ScratchDir(Reach reach)
{
    std::string pattern = (scratchBase(reach) / "tarvok-e2e-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed in " + fs::path(pattern).parent_path().string());
    }
    path_ = pattern;
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
    for (const auto& other : adopted_) {
        fs::remove_all(other, ignored);
    }
}

Bytes readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const Bytes& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

namespace {

// A text stream's CRLF line ends as LF; notes any LF that came without its CR.
std::string fromTextStream(const std::string& text, bool& bareLineFeed)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            bareLineFeed = true;
        }
        plain.push_back(text[i]);
    }
    return plain;
}

// Long enough for a first Wine start on a busy machine; a run takes milliseconds.
constexpr auto kChildTimeout = std::chrono::seconds(60);

// The read end of a pipe that a child writes one of its streams into.
struct Capture {
    int fd;
    std::string* text;
};

// Reads what the pipes hold now, without blocking; a pipe at its end is closed.
void drain(std::vector<Capture>& captures)
{
    char chunk[4096];
    for (auto& capture : captures) {
        while (capture.fd >= 0) {
            const ssize_t got = ::read(capture.fd, chunk, sizeof chunk);
            if (got > 0) {
                capture.text->append(chunk, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got == 0) {
                ::close(capture.fd);
                capture.fd = -1;
            }
            break;
        }
    }
}

void closeAll(const std::vector<Capture>& captures)
{
    for (const auto& capture : captures) {
        if (capture.fd >= 0) {
            ::close(capture.fd);
        }
    }
}

// Waits for the child `pid` to end, reading its pipes meanwhile so that none
// fills up, and returns its wait status; a child still running at the deadline
// is killed, and the result is empty. What the child wrote is all read once it
// has ended, even when something it started holds the pipes open.
std::optional<int> waitForChild(pid_t pid, std::vector<Capture> captures)
{
    const auto deadline = std::chrono::steady_clock::now() + kChildTimeout;
    for (;;) {
        std::vector<pollfd> fds;
        fds.reserve(captures.size());
        for (const auto& capture : captures) {
            fds.push_back({capture.fd, POLLIN, 0});
        }
        (void)::poll(fds.data(), fds.size(), 20);
        drain(captures);
        int wstatus = 0;
        const pid_t ended = ::waitpid(pid, &wstatus, WNOHANG);
        if (ended < 0 && errno != EINTR) {
            throw std::runtime_error("waitpid failed");
        }
        if (ended == pid) {
            drain(captures);
            closeAll(captures);
            return wstatus;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            (void)::kill(pid, SIGKILL);
            (void)::waitpid(pid, &wstatus, 0);
            closeAll(captures);
            return std::nullopt;
        }
    }
}

// A pipe whose ends close on exec; the child's copies on 1 and 2 stay open.
std::array<int, 2> makePipe()
{
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0 || ::fcntl(ends[0], F_SETFD, FD_CLOEXEC) != 0 ||
        ::fcntl(ends[1], F_SETFD, FD_CLOEXEC) != 0 || ::fcntl(ends[0], F_SETFL, O_NONBLOCK) != 0) {
        throw std::runtime_error("pipe failed");
    }
    return ends;
}

} // namespace

RunResult runTool(const fs::path& cwd, const std::vector<std::string>& args,
                  const RunOptions& options)
{
    // The build with fault injection is a Linux one; with a launcher it is the
    // foreign build's (a foreign tool without one has none).
    const bool windows = !options.faulty && windowsTool();
    const bool foreign = !config().launcher.empty();

    // The user 65534 may not be able to reach the build folder (a clone under a
    // private folder), so it runs a copy in a folder open to every user.
    const bool dropPrivileges = options.unprivileged && runningAsRoot();
    std::optional<ScratchDir> toolCopyDir;
    std::string tool = options.faulty ? faultyToolPath() : toolPath();
    if (dropPrivileges && !windows) {
        const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
            fs::perms::others_read | fs::perms::others_exec;
        toolCopyDir.emplace(Reach::everyone);
        fs::permissions(toolCopyDir->path(), open);
        // The tool under its own name; a Node runner with the program it loads.
        const fs::path copy = toolCopyDir->path() / fs::weakly_canonical(tool).filename();
        fs::copy_file(tool, copy);
        fs::permissions(copy, open);
        if (nodeTool() && !options.faulty) {
            const fs::path program = toolFile().replace_filename("tarvok.wasm");
            fs::copy_file(program, toolCopyDir->path() / program.filename());
            fs::permissions(toolCopyDir->path() / program.filename(), open);
        }
        tool = copy.string();
    }

    std::vector<std::string> argvStore;
    if (foreign) {
        argvStore = config().launcher;
    }
    argvStore.push_back(tool);
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(argvStore.size() + 1);
    for (auto& arg : argvStore) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> environmentStore = options.environment;

    // Pipes, not files: a file-size limit on the child does not apply to them.
    const std::array<int, 2> outPipe = makePipe();
    const std::array<int, 2> errPipe = makePipe();
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        int out = outPipe[1];
        if (options.standardOutput == StandardOutput::FullDevice) {
            out = ::open("/dev/full", O_WRONLY);
        } else if (options.standardOutput == StandardOutput::ReaderGone) {
            std::array<int, 2> gone{};
            if (::pipe(gone.data()) != 0 || ::close(gone[0]) != 0) {
                ::_exit(126);
            }
            out = gone[1];
            // Reset, as the runner may have been started with it ignored.
            (void)std::signal(SIGPIPE, windows ? SIG_IGN : SIG_DFL);
        }
        const int err = options.mergeStreams ? out : errPipe[1];
        if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
            ::chdir(cwd.c_str()) != 0) {
            ::_exit(126);
        }
        for (auto& setting : environmentStore) {
            if (::putenv(setting.data()) != 0) {
                ::_exit(126);
            }
        }
        if (options.fileSizeLimit >= 0) {
            // The Linux tool must ignore SIGXFSZ itself (the runner may have been
            // started with it ignored, so it is reset). Windows has no such
            // signal, and Wine does not ignore it for the program it runs: there
            // it is ignored here, so that the limit shows as the failed write a
            // full disk gives on Windows.
            (void)std::signal(SIGXFSZ, windows ? SIG_IGN : SIG_DFL);
            const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                               static_cast<rlim_t>(options.fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                ::_exit(126);
            }
        }
        if (dropPrivileges) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
                ::_exit(126);
            }
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);

    RunResult result;
    const std::optional<int> wstatus =
        waitForChild(pid, {{outPipe[0], &result.out}, {errPipe[0], &result.err}});
    if (windows) {
        result.out = fromTextStream(result.out, result.bareLineFeed);
        result.err = fromTextStream(result.err, result.bareLineFeed);
    }
    if (!wstatus) {
        result.failure = "did not end within a minute; killed";
    } else if (WIFEXITED(*wstatus)) {
        result.status = WEXITSTATUS(*wstatus);
    } else if (WIFSIGNALED(*wstatus)) {
        result.failure = "killed by signal " + std::to_string(WTERMSIG(*wstatus));
    }
    return result;
}

} // namespace e2e
