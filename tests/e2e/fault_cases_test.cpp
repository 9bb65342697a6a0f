// Every way a run can fail after it starts, one row each: the report lines, the
// exit status and the bytes of the image afterwards. Linux only: the injected
// faults wrap the C library's stream calls, and the full file system is a tmpfs.

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../support/image_oracle.hpp"
#include "expect.hpp"
#include "run_tool.hpp"

namespace {

namespace fs = std::filesystem;
using e2e::Bytes;
using e2e::kFailed;
using e2e::opened;
using e2e::StandardOutput;
using e2e::titleLine;

// What the image holds after the run.
enum class Left {
    Unchanged,    // as it was
    HeaderCut,    // the first `cutAt` bytes of the new header, then the file as it was;
                  // a second run then does what `again` says
    Rewritten,    // the new header, not padded
    PartlyPadded, // the new header and some 0xFF bytes, short of the next 64 KiB
    Prepared,     // the new header and all the padding: a whole run's work
};

// What a second run, with nothing failing, does to a header cut short.
enum class Again {
    Prepares,      // the cut fell in the logo block, which the check byte does not cover
    ReportsBroken, // the cut fell in the title: the check byte found no longer fits
};

struct Fault {
    std::string name;
    // TARVOK_FAULT for the build with fault injection, "call:n": the n-th call
    // of the stream function on the image fails. Empty: a real fault, below.
    std::string inject{};
    long long fileSizeLimit = -1;
    StandardOutput standardOutput = StandardOutput::Pipe;
    std::size_t size = 0xFFFF; // one byte of padding, which the stream holds until flushed
    std::string out{};
    std::string err{};
    Left left = Left::Unchanged;
    std::size_t cutAt = 0;
    Again again = Again::Prepares;
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

std::vector<Fault> faults()
{
    const std::string title = titleLine("demo        ", "DEMO");
    const std::string sizeFix = "size fix $FFFF -> $10000 \n";
    // A row a fault, as clang-format would not keep them.
    // clang-format off
    return {
        {.name = "OpenFails", .inject = "fopen:1", .out = "argv=2\nfile open err:'demo.gba'\n",
         .left = Left::Unchanged},
        {.name = "ReadComesShort", .inject = "fread:1",
         .out = opened("demo.gba") + "GBA file too short !! size=96 \n", .left = Left::Unchanged},
        {.name = "SeekToStartFails", .inject = "fseek:1", .out = opened("demo.gba"),
         .err = "fseek error\n", .left = Left::Unchanged},
        {.name = "HeaderWriteFails", .inject = "fwrite:1", .out = opened("demo.gba"),
         .err = "write error\n", .left = Left::Unchanged},
        {.name = "HeaderFlushFails", .inject = "fflush:1", .out = opened("demo.gba"),
         .err = "write error\n", .left = Left::Unchanged},
        {.name = "SeekToEndFails", .inject = "fseeko:1", .out = opened("demo.gba") + title,
         .err = "fseek error\n", .left = Left::Rewritten},
        {.name = "PositionQueryFails", .inject = "ftello:1", .out = opened("demo.gba") + title,
         .err = "ftell error\n", .left = Left::Rewritten},
        {.name = "PaddingWriteFails", .inject = "fwrite:2", .out = opened("demo.gba") + title,
         .err = "write error\n", .left = Left::Rewritten},
        {.name = "PaddingFlushFails", .inject = "fflush:2", .out = opened("demo.gba") + title,
         .err = "write error\n", .left = Left::Rewritten},
        {.name = "CloseFails", .inject = "fclose:1", .out = opened("demo.gba") + title + sizeFix,
         .err = "write error\n", .left = Left::Prepared},
        // Real faults of the kernel: a file-size limit (ulimit -f), whose signal
        // the tool must ignore to report it, standard output on a full device, and
        // standard output a pipe whose reader has gone, whose signal it ignores too.
        {.name = "HeaderCutInLogoBlock", .fileSizeLimit = 100, .size = 0x10000,
         .out = opened("demo.gba"), .err = "write error\n", .left = Left::HeaderCut, .cutAt = 100,
         .again = Again::Prepares},
        {.name = "HeaderCutInTitle", .fileSizeLimit = 168, .size = 0x10000,
         .out = opened("demo.gba"), .err = "write error\n", .left = Left::HeaderCut, .cutAt = 168,
         .again = Again::ReportsBroken},
        {.name = "PaddingFlushPastFileSizeLimit", .fileSizeLimit = 0xFFFF,
         .out = opened("demo.gba") + title, .err = "write error\n", .left = Left::Rewritten},
        {.name = "PaddingWritePastFileSizeLimit", .fileSizeLimit = 0x3B000, .size = 0x3A123,
         .out = opened("demo.gba") + title, .err = "write error\n", .left = Left::PartlyPadded},
        {.name = "StandardOutputFull", .standardOutput = StandardOutput::FullDevice,
         .err = "write error\n", .left = Left::Prepared},
        {.name = "StandardOutputReaderGone", .standardOutput = StandardOutput::ReaderGone,
         .err = "write error\n", .left = Left::Prepared},
    };
    // clang-format on
}

// The size a complete padding gives: the next multiple of 0x10000, or the size
// itself where it is one already.
std::size_t paddedSize(std::size_t size) { return (size + 0xFFFF) / 0x10000 * 0x10000; }

// The image as a run with nothing failing leaves it: `before` with the whole
// new header, taken from such a run of the tool under test, whose logo block
// and fields are checked first.
Bytes preparedByAWholeRun(const Bytes& before)
{
    e2e::ScratchDir dir;
    e2e::writeFile(dir.path() / "demo.gba", before);
    const e2e::RunResult run = e2e::runTool(dir.path(), {"demo.gba"});
    EXPECT_EQ(run.status, 0) << "the control run";
    const e2e::After rewritten = e2e::rewritten("demo.gba", before, "demo        ", "DEMO");
    e2e::expectFile(dir, e2e::paddedTo(rewritten, paddedSize(before.size())));
    return e2e::readFile(dir.path() / "demo.gba");
}

// A header cut short: the bytes before the cut are a whole run's new header,
// those from the cut on as they were. Then a run with nothing failing: where
// the cut fell in the logo block, the check byte found still fits the bytes it
// covers, and the run writes the whole header; where it fell in the title, the
// check byte no longer fits, and the run reports the header broken and leaves
// it as the cut left it.
void expectCutThenRunAgain(e2e::ScratchDir& dir, const Fault& f, const Bytes& before)
{
    const Bytes cut = e2e::readFile(dir.path() / "demo.gba");
    const Bytes whole = preparedByAWholeRun(before);
    ASSERT_EQ(cut.size(), before.size());
    const auto at = static_cast<std::ptrdiff_t>(f.cutAt);
    EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + at, cut.begin()))
        << "the bytes before the cut are the new header's";
    EXPECT_TRUE(std::equal(before.begin() + at, before.end(), cut.begin() + at))
        << "the bytes from the cut on are as they were";

    SCOPED_TRACE("the second run");
    const e2e::RunResult run = e2e::runTool(dir.path(), {"demo.gba"});
    const std::string title = titleLine("demo        ", "DEMO");
    if (f.again == Again::Prepares) {
        ASSERT_NO_FATAL_FAILURE(
            e2e::expectReport(run, opened("demo.gba") + title + "done\n", "", 0));
        EXPECT_TRUE(e2e::readFile(dir.path() / "demo.gba") == whole)
            << "the second run wrote the whole header";
    } else {
        const std::uint8_t fits = oracle::checkByte(cut.data());
        ASSERT_NE(cut[0xBD], fits) << "the cut left a check byte that fits";
        char broken[80];
        (void)std::snprintf(broken, sizeof broken,
                            "GBA file head broken. (cheksum error data=%X sum=%X) \n", cut[0xBD],
                            fits);
        ASSERT_NO_FATAL_FAILURE(
            e2e::expectReport(run, opened("demo.gba") + broken + title + "done\n", "", 0));
        e2e::expectFile(dir, e2e::unchanged("demo.gba", cut));
    }
}

void expectLeft(e2e::ScratchDir& dir, const Fault& f, const Bytes& before)
{
    const fs::path file = dir.path() / "demo.gba";
    const e2e::After rewritten = e2e::rewritten("demo.gba", before, "demo        ", "DEMO");
    switch (f.left) {
    case Left::Unchanged:
        e2e::expectFile(dir, e2e::unchanged("demo.gba", before));
        break;
    case Left::HeaderCut:
        expectCutThenRunAgain(dir, f, before);
        break;
    case Left::Rewritten:
        e2e::expectFile(dir, rewritten);
        break;
    case Left::PartlyPadded:
        e2e::expectPartlyPadded(e2e::readFile(file), rewritten.bytes, paddedSize(before.size()));
        break;
    case Left::Prepared:
        e2e::expectFile(dir, e2e::paddedTo(rewritten, paddedSize(before.size())));
        break;
    }
    // Nothing else appeared beside the image.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

class FaultRun : public ::testing::TestWithParam<Fault> {};

// Each row runs twice: with the streams apart, and with both in one pipe as in a
// log taken with 2>&1, where the failure line must come last, after what
// standard output held.
TEST_P(FaultRun, ReportStatusAndBytes)
{
    const Fault& f = GetParam();
    if (!f.inject.empty() && e2e::faultyToolPath().empty()) {
        GTEST_SKIP() << "Linux only: the faults are injected into the C library calls of a Linux "
                        "build, and the tool under test has none";
    }
    for (const bool merged : {false, true}) {
        if (merged && f.standardOutput != StandardOutput::Pipe) {
            continue; // both streams would go where nothing can be written
        }
        SCOPED_TRACE(merged ? "streams in one pipe" : "streams apart");
        e2e::ScratchDir dir;
        const Bytes before = oracle::validImage(f.size, 0x35);
        e2e::writeFile(dir.path() / "demo.gba", before);
        e2e::RunOptions options{.fileSizeLimit = f.fileSizeLimit,
                                .mergeStreams = merged,
                                .standardOutput = f.standardOutput};
        if (!f.inject.empty()) {
            options.faulty = true;
            options.environment = {"TARVOK_FAULT=" + f.inject};
        }
        const e2e::RunResult run = e2e::runTool(dir.path(), {"demo.gba"}, options);
        ASSERT_NO_FATAL_FAILURE(
            e2e::expectReport(run, merged ? f.out + f.err : f.out, merged ? "" : f.err, kFailed));
        expectLeft(dir, f, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultRun, ::testing::ValuesIn(faults()),
                         [](const auto& info) { return info.param.name; });

// The positive control of the table: the same image, the same build with fault
// injection but no fault named, prepares the image and reports success.
TEST(FaultRunControl, NoFaultNamedIsANormalRun)
{
    if (e2e::faultyToolPath().empty()) {
        GTEST_SKIP() << "Linux only: it checks the Linux build with fault injection, and the tool "
                        "under test has none";
    }
    e2e::ScratchDir dir;
    const Bytes before = oracle::validImage(0xFFFF, 0x35);
    e2e::writeFile(dir.path() / "demo.gba", before);
    const e2e::RunResult run = e2e::runTool(dir.path(), {"demo.gba"}, {.faulty = true});
    ASSERT_NO_FATAL_FAILURE(e2e::expectReport(run,
                                              opened("demo.gba") +
                                                  titleLine("demo        ", "DEMO") +
                                                  "size fix $FFFF -> $10000 \n" + "done\n",
                                              "", 0));
    e2e::expectFile(
        dir, e2e::paddedTo(e2e::rewritten("demo.gba", before, "demo        ", "DEMO"), 0x10000));
}

// A file system that is really full. Mounting a small tmpfs needs root and a
// machine that allows it; elsewhere the case is reported as skipped.
TEST(FaultRunFullFileSystem, PaddingIsAWriteError)
{
    if (!e2e::runningAsRoot()) {
        GTEST_SKIP() << "needs root to mount a small tmpfs; not run";
    }
    e2e::ScratchDir dir;
    const fs::path mountPoint = dir.path() / "small";
    fs::create_directory(mountPoint);
    if (::mount("tarvok-test", mountPoint.c_str(), "tmpfs", 0, "size=96k") != 0) {
        GTEST_SKIP() << "this machine does not allow mounting a tmpfs (" << std::strerror(errno)
                     << "); not run";
    }
    struct Unmount {
        std::string point;
        ~Unmount() { (void)::umount2(point.c_str(), MNT_DETACH); }
    } unmount{mountPoint.string()};

    const Bytes image = oracle::validImage(0x10001, 0x33);
    e2e::writeFile(mountPoint / "demo.gba", image);
    const e2e::RunResult run = e2e::runTool(mountPoint, {"demo.gba"});
    ASSERT_NO_FATAL_FAILURE(e2e::expectReport(
        run, opened("demo.gba") + titleLine("demo        ", "DEMO"), "write error\n", kFailed));
    e2e::expectPartlyPadded(e2e::readFile(mountPoint / "demo.gba"),
                            oracle::withFields(image, "demo        ", "DEMO"), 0x20000);
}

} // namespace
