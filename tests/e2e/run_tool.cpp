#include "run_tool.hpp"

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#ifndef TARVOK_BUILT_TOOL
#error "TARVOK_BUILT_TOOL must name the executable under test"
#endif

namespace e2e {

namespace fs = std::filesystem;

std::string toolPath()
{
    const char* fromEnv = std::getenv("TARVOK_TOOL");
    return (fromEnv != nullptr && *fromEnv != '\0') ? fromEnv : TARVOK_BUILT_TOOL;
}

bool runningAsRoot() { return ::geteuid() == 0; }

ScratchDir::ScratchDir()
{
    std::string pattern = (fs::temp_directory_path() / "tarvok-e2e-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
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
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

namespace {

std::string slurp(const fs::path& file)
{
    const Bytes bytes = readFile(file);
    return {bytes.begin(), bytes.end()};
}

} // namespace

RunResult runTool(const fs::path& cwd, const std::vector<std::string>& args, const RunOptions& options)
{
    // The child's streams go to files, not pipes: nothing can block on a full
    // pipe, and a helper process the child leaves behind cannot hold them open.
    ScratchDir streams;
    const fs::path outFile = streams.path() / "stdout";
    const fs::path errFile = streams.path() / "stderr";

    std::vector<std::string> argvStore;
    if (const char* wrapper = std::getenv("TARVOK_WRAPPER"); wrapper != nullptr && *wrapper != '\0') {
        argvStore.emplace_back(wrapper);
    }
    argvStore.push_back(toolPath());
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(argvStore.size() + 1);
    for (auto& arg : argvStore) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || in < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
            ::dup2(in, 0) < 0 || ::chdir(cwd.c_str()) != 0) {
            ::_exit(126);
        }
        if (options.fileSizeLimit >= 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                               static_cast<rlim_t>(options.fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                ::_exit(126);
            }
        }
        if (options.unprivileged && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
                ::_exit(126);
            }
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }

    int wstatus = 0;
    while (::waitpid(pid, &wstatus, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("waitpid failed");
        }
    }
    RunResult result;
    result.out = slurp(outFile);
    result.err = slurp(errFile);
    if (WIFEXITED(wstatus)) {
        result.status = WEXITSTATUS(wstatus);
    } else if (WIFSIGNALED(wstatus)) {
        result.failure = "killed by signal " + std::to_string(WTERMSIG(wstatus));
    }
    return result;
}

} // namespace e2e
