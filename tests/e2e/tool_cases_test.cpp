// The tool run end to end on real files: what it prints, on which stream, the
// exit status, and every byte of the image afterwards.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/image_oracle.hpp"
#include "expect.hpp"
#include "run_tool.hpp"

namespace {

namespace fs = std::filesystem;
using e2e::After;
using e2e::Bytes;
using e2e::kFailed;
using e2e::opened;
using e2e::paddedTo;
using e2e::rewritten;
using e2e::titleLine;
using e2e::unchanged;

struct Case {
    std::string name{};
    std::vector<std::pair<std::string, Bytes>> files{}; // created before the run
    std::vector<std::string> dirs{};                    // created before the files
    std::vector<std::string> args{};                    // after the program name
    std::string out{};
    std::string err{};
    int status = 0;
    std::vector<After> after{};
    // Names that must not exist after the run: a failed open creates nothing.
    std::vector<std::string> absent{};
    bool usageOnStderr = false;
    // Why the case cannot run where arguments arrive as text (Windows, Node),
    // or null.
    const char* rawArgumentsOnly = nullptr;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

Bytes zeroCheckRange(Bytes bytes)
{
    for (std::size_t offset = 0xA0; offset <= 0xBD; ++offset) {
        bytes[offset] = 0x00;
    }
    return bytes;
}

std::vector<Case> cases()
{
    using namespace std::string_literals;
    const Bytes image64k = oracle::validImage(0x10000);
    const Bytes image128k = oracle::validImage(0x20000, 0x42);
    const Bytes demoImage = oracle::validImage(0x3A123, 0x43);

    // Check range zero: found 0, computed E7.
    const Bytes brokenHeaderOnly = zeroCheckRange(oracle::patternImage(0xC0, 4));
    // Check range 0xFF with 0x00 at 0xBD: computed 04 prints without a leading zero.
    Bytes brokenFF = oracle::patternImage(0x10000, 6);
    for (std::size_t offset = 0xA0; offset <= 0xBC; ++offset) {
        brokenFF[offset] = 0xFF;
    }
    brokenFF[0xBD] = 0x00;
    // Off by one from the right value.
    Bytes brokenByOne = oracle::validImage(0x10000, 9);
    brokenByOne[0xBD] = static_cast<std::uint8_t>(brokenByOne[0xBD] + 1);

    // Title "sample", game code derived "SAMP", 0xB0-0xBC zero: the new check
    // byte is 0x74, spelled out here rather than taken from the oracle.
    Bytes sampleVector = oracle::patternImage(0x10000, 8);
    for (std::size_t offset = 0xB0; offset <= 0xBC; ++offset) {
        sampleVector[offset] = 0x00;
    }
    sampleVector[0xBD] = oracle::checkByte(sampleVector.data());
    After sampleAfter = rewritten("demo.gba", sampleVector, "sample      ", "SAMP");
    sampleAfter.bytes[0xBD] = 0x74;

    const std::string longDir(200, 'd');
    const std::string longName = longDir + "/" + std::string(100, 'e') + ".gba";
    const std::string cutName = longName.substr(0, 255);

    std::vector<Case> all;
    all.push_back({.name = "NoArguments", .usageOnStderr = true});
    all.push_back({.name = "MissingFile",
                   .args = {"missing.gba"},
                   .out = "argv=2\nfile open err:'missing.gba'\n",
                   .status = kFailed,
                   .absent = {"missing.gba"}});
    all.push_back({.name = "EmptyPath",
                   .args = {""},
                   .out = "argv=2\nfile open err:''\n",
                   .status = kFailed});
    all.push_back({.name = "Directory",
                   .dirs = {"roms"},
                   .args = {"roms"},
                   .out = "argv=2\nfile open err:'roms'\n",
                   .status = kFailed});
    all.push_back({.name = "DashIsAPathNotAnOption",
                   .args = {"-h"},
                   .out = "argv=2\nfile open err:'-h'\n",
                   .status = kFailed,
                   .absent = {"-h"}});
    for (std::size_t size : {0, 100, 191}) {
        const Bytes bytes = oracle::validImage(size);
        all.push_back({.name = "TooShort" + std::to_string(size),
                       .files = {{"short.gba", bytes}},
                       .args = {"short.gba"},
                       .out = opened("short.gba") +
                           "GBA file too short !! size=" + std::to_string(size) + " \n",
                       .status = kFailed,
                       .after = {unchanged("short.gba", bytes)}});
    }
    all.push_back({.name = "ValidImageRewritten",
                   .files = {{"demo.gba", image64k}},
                   .args = {"demo.gba"},
                   .out = opened("demo.gba") + titleLine("demo        ", "DEMO") + "done\n",
                   .after = {rewritten("demo.gba", image64k, "demo        ", "DEMO")}});
    // The worked example: a valid image at a Windows-style path, padded.
    all.push_back(
        {.name = "BackslashPathTitleFromLastComponentPadded",
         .files = {{R"(C:\work\demo.gba)", demoImage}},
         .args = {R"(C:\work\demo.gba)"},
         .out = opened(R"(C:\work\demo.gba)") + titleLine("demo        ", "DEMO") +
             "size fix $3A123 -> $40000 \n" + "done\n",
         .after = {paddedTo(rewritten(R"(C:\work\demo.gba)", demoImage, "demo        ", "DEMO"),
                            0x40000)}});
    struct Padding {
        std::size_t size;
        std::size_t padded;
        const char* line;
    };
    for (const Padding& p : {Padding{0xC0, 0x10000, "size fix $00C0 -> $10000 \n"},
                             Padding{0xFFFF, 0x10000, "size fix $FFFF -> $10000 \n"},
                             Padding{0x10001, 0x20000, "size fix $10001 -> $20000 \n"},
                             Padding{0x40000, 0x40000, ""}}) {
        char name[48];
        std::snprintf(name, sizeof name, "Size%zXPaddedTo%zX", p.size, p.padded);
        const Bytes bytes = oracle::validImage(p.size, static_cast<std::uint8_t>(p.size));
        all.push_back(
            {.name = name,
             .files = {{"pad.gba", bytes}},
             .args = {"pad.gba"},
             .out = opened("pad.gba") + titleLine("pad         ", "PAD") + p.line + "done\n",
             .after = {paddedTo(rewritten("pad.gba", bytes, "pad         ", "PAD\0"s), p.padded)}});
    }
    all.push_back({.name = "BrokenCheckByteStillPadded",
                   .files = {{"demo.gba", brokenHeaderOnly}},
                   .args = {"demo.gba"},
                   .out = opened("demo.gba") +
                       "GBA file head broken. (cheksum error data=0 sum=E7) \n" +
                       titleLine("demo        ", "DEMO") + "size fix $00C0 -> $10000 \n" + "done\n",
                   .after = {paddedTo(unchanged("demo.gba", brokenHeaderOnly), 0x10000)}});
    all.push_back({.name = "ForwardSlashIsPartOfTheTitle",
                   .files = {{"roms/game.gba", image64k}},
                   .dirs = {"roms"},
                   .args = {"roms/game.gba"},
                   .out = opened("roms/game.gba") + titleLine("roms/game   ", "ROMS") + "done\n",
                   .after = {rewritten("roms/game.gba", image64k, "roms/game   ", "ROMS")}});
    all.push_back({.name = "CodeShownUpToItsFirstZeroByte",
                   .files = {{"my.game.gba", image64k}},
                   .args = {"my.game.gba"},
                   .out = opened("my.game.gba") + titleLine("my          ", "MY") + "done\n",
                   .after = {rewritten("my.game.gba", image64k, "my          ", "MY\0\0"s)}});
    all.push_back({.name = "TitleArgumentCodeFromIt",
                   .files = {{"demo.gba", sampleVector}},
                   .args = {"demo.gba", "sample"},
                   .out = opened("demo.gba", 3) + titleLine("sample      ", "SAMP") + "done\n",
                   .after = {sampleAfter}});
    all.push_back({.name = "EmptyTitleArgument",
                   .files = {{"demo.gba", image64k}},
                   .args = {"demo.gba", ""},
                   .out = opened("demo.gba", 3) + titleLine("            ", "") + "done\n",
                   .after = {rewritten("demo.gba", image64k, "            ", "\0\0\0\0"s)}});
    all.push_back({.name = "TitleAndCodeArguments",
                   .files = {{"demo.gba", image64k}},
                   .args = {"demo.gba", "A Long Title Cut", "ab"},
                   .out = opened("demo.gba", 4) + titleLine("A Long Title", "AB  ") + "done\n",
                   .after = {rewritten("demo.gba", image64k, "A Long Title", "AB  ")}});
    // A name whose bytes are not UTF-8 opens as those bytes, and gives them to
    // the title and the code as they are.
    all.push_back(
        {.name = "NonUtf8NameOpensAsItsBytes",
         .files = {{"\xE0\xE1.gba", image64k}},
         .args = {"\xE0\xE1.gba"},
         .out = opened("\xE0\xE1.gba") + titleLine("\xE0\xE1          ", "\xC0\xC1") + "done\n",
         .after = {rewritten("\xE0\xE1.gba", image64k, "\xE0\xE1          ", "\xC0\xC1\0\0"s)},
         .rawArgumentsOnly = "these bytes are not UTF-8, and Windows hands a program its arguments "
                             "as text, so they cannot arrive as given"});
    // UTF-8 text in TITLE and CODE: its bytes go into the header as they come,
    // cut by byte count, bit 5 cleared in the code's (0xA9 becomes 0x89).
    all.push_back(
        {.name = "Utf8TitleAndCodeArguments",
         .files = {{"demo.gba", image64k}},
         .args = {"demo.gba", "\u00E9t\u00E9", "\u00E9x"},
         .out = opened("demo.gba", 4) + titleLine("\u00E9t\u00E9       ", "\xC3\x89X ") + "done\n",
         .after = {rewritten("demo.gba", image64k, "\u00E9t\u00E9       ", "\xC3\x89X ")}});
    // File names in scripts that no single Windows code page holds, one inside
    // code page 1252 with an accent, and an emoji (two UTF-16 units): the title
    // is the name's bytes up to its dot, the code its first four with bit 5 clear.
    struct Named {
        const char* label;
        std::string file;
        std::string title12;
        std::string code4;
    };
    const std::vector<Named> names = {
        {"Japanese", "\u30B2\u30FC\u30E0.gba", "\u30B2\u30FC\u30E0   ", "\xC3\x82\x92\xC3"},
        {"CyrillicAndGerman", "\u0416\u0443\u043A-\u00FC\u00DF.gba",
         "\u0416\u0443\u043A-\u00FC\u00DF ", "\xD0\x96\xD1\x83"},
        {"Emoji", "\U0001F600x.gba", "\U0001F600x       ", "\xD0\x9F\x98\x80"},
        {"AccentInCodePage1252", "caf\u00E9.gba", "caf\u00E9       ", "CAF\xC3"}};
    std::transform(names.begin(), names.end(), std::back_inserter(all), [&](const Named& n) {
        return Case{.name = std::string("NonAsciiName") + n.label,
                    .files = {{n.file, image64k}},
                    .args = {n.file},
                    .out = opened(n.file) + titleLine(n.title12, n.code4) + "done\n",
                    .after = {rewritten(n.file, image64k, n.title12, n.code4)}};
    });
    all.push_back({.name = "FiveArgumentsExtraIgnoredButCounted",
                   .files = {{"demo.gba", image64k}},
                   .args = {"demo.gba", "Hello", "ab", "extra", "more"},
                   .out = opened("demo.gba", 6) + titleLine("Hello       ", "AB  ") + "done\n",
                   .after = {rewritten("demo.gba", image64k, "Hello       ", "AB  ")}});
    all.push_back({.name = "BrokenCheckByteNoLeadingZero",
                   .files = {{"demo.gba", brokenFF}},
                   .args = {"demo.gba"},
                   .out = opened("demo.gba") +
                       "GBA file head broken. (cheksum error data=0 sum=4) \n" +
                       titleLine("demo        ", "DEMO") + "done\n",
                   .after = {unchanged("demo.gba", brokenFF)}});
    {
        char line[96];
        std::snprintf(line, sizeof line, "GBA file head broken. (cheksum error data=%X sum=%X) \n",
                      static_cast<unsigned>(brokenByOne[0xBD]),
                      static_cast<unsigned>(oracle::checkByte(brokenByOne.data())));
        all.push_back(
            {.name = "BrokenCheckByteOffByOne",
             .files = {{"demo.gba", brokenByOne}},
             .args = {"demo.gba", "x", "y"},
             .out = opened("demo.gba", 4) + line + titleLine("x           ", "Y   ") + "done\n",
             .after = {unchanged("demo.gba", brokenByOne)}});
    }
    // A path longer than 255 bytes is opened whole; the file that a path cut to
    // 255 bytes would name is a different one and must stay as it was.
    all.push_back({.name = "LongPathUsedWhole",
                   .files = {{longName, image64k}, {cutName, image128k}},
                   .dirs = {longDir},
                   .args = {longName},
                   .out = opened(longName) + titleLine("dddddddddddd", "DDDD") + "done\n",
                   .after = {rewritten(longName, image64k, "dddddddddddd", "DDDD"),
                             unchanged(cutName, image128k)}});
    return all;
}

// The usage text carries the build's date and time ("Dec 18 2026 10:58:11",
// the day padded with a space), which the test cannot know; it checks their form.
bool isUsageText(const std::string& text)
{
    const std::string head = "TARVOK TARVOK modify tool ";
    const std::string tail = "\nUsage: TARVOK [GBA file] [TITLE] [CODE] \n";
    //                       "Mmm dd yyyy hh:mm:ss"
    const std::string form = "Aaa Dd 0000 00:00:00";
    if (text.size() != head.size() + form.size() + tail.size() || text.rfind(head, 0) != 0 ||
        text.compare(head.size() + form.size(), tail.size(), tail) != 0) {
        return false;
    }
    for (std::size_t i = 0; i < form.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[head.size() + i]);
        const bool fits = (form[i] == 'A' && std::isupper(c) != 0) ||
            (form[i] == 'a' && std::islower(c) != 0) ||
            (form[i] == 'D' && (c == ' ' || std::isdigit(c) != 0)) ||
            ((form[i] == 'd' || form[i] == '0') && std::isdigit(c) != 0) ||
            (static_cast<unsigned char>(form[i]) == c);
        if (!fits) {
            return false;
        }
    }
    return true;
}

void runCase(const Case& c)
{
    if (!e2e::rawArguments() && c.rawArgumentsOnly != nullptr) {
        GTEST_SKIP() << "Not for this tool: " << c.rawArgumentsOnly;
    }
    e2e::ScratchDir dir;
    for (const auto& sub : c.dirs) {
        fs::create_directories(e2e::hostPath(dir, sub));
    }
    for (const auto& [name, bytes] : c.files) {
        e2e::writeFile(e2e::hostPath(dir, name), bytes);
    }

    const e2e::RunResult run = e2e::runTool(dir.path(), c.args);
    EXPECT_FALSE(run.bareLineFeed) << "a Windows text stream ends its lines with CRLF";
    if (c.usageOnStderr) {
        EXPECT_TRUE(isUsageText(run.err)) << "stderr: " << run.err;
        ASSERT_NO_FATAL_FAILURE(e2e::expectReport(run, c.out, run.err, c.status));
    } else {
        ASSERT_NO_FATAL_FAILURE(e2e::expectReport(run, c.out, c.err, c.status));
    }
    for (const auto& after : c.after) {
        e2e::expectFile(dir, after);
    }
    for (const auto& name : c.absent) {
        EXPECT_FALSE(fs::exists(e2e::hostPath(dir, name))) << name << " was created";
    }
}

class ToolRun : public ::testing::TestWithParam<Case> {};

TEST_P(ToolRun, OutputStatusAndBytes) { runCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, ToolRun, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

// A file that may be read but not written: the open for update fails. Root may
// open any file, so as root the tool runs as the unprivileged user 65534; the
// same run on a file that user may write shows that the run itself works.
TEST(ToolRunPermissions, OnlyAWritableFileIsOpened)
{
    if (e2e::runningAsRoot()) {
        if (e2e::windowsTool()) {
            GTEST_SKIP()
                << "Linux only as root: Wine will not run as uid 65534 in a prefix that root owns";
        }
        std::cout << "[ NOTE     ] running the tool as uid 65534, since root may write any file\n";
    }
    const auto everyone = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
        fs::perms::others_read | fs::perms::others_exec;
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto writable =
        readOnly | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const bool mayWrite : {true, false}) {
        SCOPED_TRACE(mayWrite ? "writable" : "read-only");
        e2e::ScratchDir dir(e2e::Reach::everyone);
        fs::permissions(dir.path(), everyone);
        const Bytes image = oracle::validImage(0x10000);
        const fs::path file = dir.path() / "locked.gba";
        e2e::writeFile(file, image);
        fs::permissions(file, mayWrite ? writable : readOnly);

        const e2e::RunResult run = e2e::runTool(dir.path(), {"locked.gba"}, {.unprivileged = true});
        if (mayWrite) {
            ASSERT_NO_FATAL_FAILURE(e2e::expectReport(
                run, opened("locked.gba") + titleLine("locked      ", "LOCK") + "done\n", "", 0));
            e2e::expectFile(dir, rewritten("locked.gba", image, "locked      ", "LOCK"));
        } else {
            ASSERT_NO_FATAL_FAILURE(
                e2e::expectReport(run, "argv=2\nfile open err:'locked.gba'\n", "", kFailed));
            EXPECT_EQ(e2e::readFile(file), image);
        }
    }
}

// The file is changed in place: a second name for it (a hard link) sees the
// prepared bytes, and nothing else appears in the folder, no temporary file and
// no backup.
TEST(ToolRunInPlace, NoTemporaryFileNoBackup)
{
    e2e::ScratchDir dir;
    const Bytes image = oracle::validImage(0x10001);
    e2e::writeFile(dir.path() / "game.gba", image);
    fs::create_hard_link(dir.path() / "game.gba", dir.path() / "other-name");
    const e2e::RunResult run = e2e::runTool(dir.path(), {"game.gba", "MYGAME", "AMGE"});
    ASSERT_NO_FATAL_FAILURE(e2e::expectReport(run,
                                              opened("game.gba", 4) +
                                                  titleLine("MYGAME      ", "AMGE") +
                                                  "size fix $10001 -> $20000 \n" + "done\n",
                                              "", 0));
    e2e::expectFile(dir,
                    e2e::paddedTo(rewritten("game.gba", image, "MYGAME      ", "AMGE"), 0x20000));
    EXPECT_EQ(e2e::readFile(dir.path() / "other-name"), e2e::readFile(dir.path() / "game.gba"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

// Paths reach the system as given, and open what it resolves them to: from
// the current folder, absolute, up with "..", through a link to a folder (whose
// ".." is the linked folder's parent, not the current folder), through links to
// files inside and outside the folder. A decoy beside each target stays as it
// was. TITLE and CODE are given, so that only the path is under test.
TEST(ToolRunPaths, OpenWhatTheSystemResolves)
{
    if (e2e::windowsTool()) {
        GTEST_SKIP() << "Windows resolves \"..\" by name before it follows a link, and its paths "
                        "are not these";
    }
    struct PathCase {
        const char* label;
        std::string arg;  // the path given, with the tool started in work/
        std::string file; // the file it must rewrite, under the scratch folder
    };
    e2e::ScratchDir dir;
    const fs::path root = dir.path();
    for (const char* sub : {"work/sub", "elsewhere/inner", "outside"}) {
        fs::create_directories(root / sub);
    }
    fs::create_directory_symlink(root / "elsewhere" / "inner", root / "work" / "lnk");
    fs::create_symlink(root / "work" / "real.gba", root / "work" / "in.gba");
    fs::create_symlink(root / "outside" / "far.gba", root / "work" / "out.gba");
    const std::vector<PathCase> paths = {
        {"relative", "sub/t.gba", "work/sub/t.gba"},
        {"absolute", (root / "outside" / "abs.gba").string(), "outside/abs.gba"},
        {"up", "../up.gba", "up.gba"},
        {"linked folder, then up", "lnk/../t.gba", "elsewhere/t.gba"},
        {"link to a file inside", "in.gba", "work/real.gba"},
        {"link to a file outside", "out.gba", "outside/far.gba"},
    };
    const Bytes image = oracle::validImage(0x10000, 0x51);
    const std::vector<std::string> everyFile = {
        "work/sub/t.gba", "outside/abs.gba", "up.gba",         "elsewhere/t.gba",
        "work/t.gba",     "work/real.gba",   "outside/far.gba"};
    for (const PathCase& p : paths) {
        SCOPED_TRACE(p.label);
        for (const auto& name : everyFile) {
            e2e::writeFile(root / name, image);
        }
        const e2e::RunResult run = e2e::runTool(root / "work", {p.arg, "PATH", "PATH"});
        ASSERT_NO_FATAL_FAILURE(e2e::expectReport(
            run, opened(p.arg, 4) + titleLine("PATH        ", "PATH") + "done\n", "", 0));
        for (const auto& name : everyFile) {
            e2e::expectFile(dir,
                            name == p.file ? rewritten(name, image, "PATH        ", "PATH")
                                           : unchanged(name, image));
        }
    }
}

// A stream that cannot seek: the header is read, the seek back to its start
// fails, and nothing may be written anywhere else.
TEST(ToolRunSeek, UnseekableFileEndsWithFseekError)
{
    e2e::ScratchDir dir;
    const fs::path fifo = dir.path() / "pipe.gba";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Holding the FIFO open for both ends keeps the tool's open from blocking and
    // lets the header wait in the pipe.
    const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    const Bytes image = oracle::validImage(0xC0);
    ASSERT_EQ(::write(fd, image.data(), image.size()), static_cast<ssize_t>(image.size()));

    const e2e::RunResult run = e2e::runTool(dir.path(), {"pipe.gba"});
    ASSERT_NO_FATAL_FAILURE(e2e::expectReport(run, opened("pipe.gba"), "fseek error\n", kFailed));
    std::uint8_t leftover = 0;
    EXPECT_EQ(::read(fd, &leftover, 1), -1) << "the tool wrote into the stream";
    ::close(fd);
}

} // namespace

// Sizes past 4 GiB print in full. The image is sparse, so it costs no disk.
TEST(ToolRunLarge, SizePastFourGiBPrintsInFull)
{
    e2e::ScratchDir dir;
    const fs::path file = dir.path() / "huge.gba";
    const Bytes header = oracle::validImage(0xC0, 0x34);
    e2e::writeFile(file, header);
    constexpr std::uintmax_t kSize = 0x100000123ULL;
    std::error_code error;
    fs::resize_file(file, kSize, error);
    if (error) {
        GTEST_SKIP() << "this file system cannot hold a sparse file past 4 GiB: "
                     << error.message();
    }

    const e2e::RunResult run = e2e::runTool(dir.path(), {"huge.gba"});
    ASSERT_NO_FATAL_FAILURE(e2e::expectReport(run,
                                              opened("huge.gba") +
                                                  titleLine("huge        ", "HUGE") +
                                                  "size fix $100000123 -> $100010000 \n" + "done\n",
                                              "", 0));
    EXPECT_EQ(fs::file_size(file), 0x100010000ULL);

    std::ifstream in(file, std::ios::binary);
    Bytes start(0xC0);
    in.read(reinterpret_cast<char*>(start.data()), 0xC0);
    EXPECT_EQ(oracle::crc16Modbus(start.data() + 0x04, 0x9C), oracle::kLogoCrc);
    const Bytes expected = oracle::withFields(header, "huge        ", "HUGE");
    EXPECT_TRUE(std::equal(expected.begin() + 0xA0, expected.end(), start.begin() + 0xA0));
    Bytes tail(0x10000 - 0x123);
    in.seekg(static_cast<std::streamoff>(kSize));
    in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
    ASSERT_TRUE(in.good());
    EXPECT_TRUE(std::all_of(tail.begin(), tail.end(), [](std::uint8_t b) { return b == 0xFF; }));
}
