// Fuzz target: the real driver on a real file built from the input, with random
// arguments. Whatever the input, the run ends with 0 or -1, never changes a byte
// from 0xC0 up to the old end of the file, and appends nothing but 0xFF, up to
// the next multiple of 0x10000 at the most. The header as found decides the
// rest: with a check byte right by the format's sum, the header is rewritten
// (the logo block, a check byte that fits, the untouched bytes kept); with a
// wrong one, it is left byte for byte.
//
// Input: byte 0 picks the argument count (1 to 5); byte 1 bit 0 points the path
// at a file that does not exist; bytes 2-4 give how many filler bytes follow the
// file's given head (up to 320 KiB); bytes 5-7 give the lengths of the file
// name, TITLE and CODE, whose bytes come next; the rest is the head of the file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/image_oracle.hpp"
#include "driver.hpp"
#include "fuzz_check.hpp"
#include "header_image.hpp"

namespace {

constexpr std::size_t kMaxFiller = 0x50000; // 320 KiB

std::filesystem::path gFolder;
std::filesystem::path gStartFolder;

std::vector<std::uint8_t> readBack(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    FUZZ_CHECK(in != nullptr);
    std::uint8_t chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    (void)std::fclose(in); // read only: nothing to lose
    return bytes;
}

struct Reader {
    const std::uint8_t* data;
    const std::uint8_t* end;
    std::uint8_t byte() { return data < end ? *data++ : 0; }
    std::string text(std::size_t length)
    {
        const std::size_t take =
            std::min<std::size_t>(length, static_cast<std::size_t>(end - data));
        std::string result(data, data + take);
        data += take;
        return result;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    // A folder of its own, the first free one of tarvok-fuzz-0, -1, ...:
    // create_directory is false where the name is taken. Numbered, not random:
    // libFuzzer keeps the bytes that the code compares, these paths' among them,
    // and a random name would make two runs with one seed differ.
    std::filesystem::path folder;
    for (unsigned n = 0;; ++n) {
        folder = std::filesystem::temp_directory_path() / ("tarvok-fuzz-" + std::to_string(n));
        if (std::filesystem::create_directory(folder)) {
            break;
        }
    }
    gFolder = folder;
    // The runs work inside it with names alone.
    gStartFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    // The tool's report lines would drown the fuzzer's own.
#ifdef _WIN32
    FUZZ_CHECK(std::freopen("NUL", "w", stdout) != nullptr);
#else
    FUZZ_CHECK(std::freopen("/dev/null", "w", stdout) != nullptr);
#endif
    (void)std::atexit([] {
        std::error_code ignored;
        std::filesystem::current_path(gStartFolder, ignored);
        std::filesystem::remove_all(gFolder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader in{data, data + size};
    const int argc = 1 + in.byte() % 5;
    const bool missing = (in.byte() & 1U) != 0;
    const std::size_t fillerHigh = in.byte();
    const std::size_t fillerMiddle = in.byte();
    const std::size_t fillerLow = in.byte();
    const std::size_t filler =
        ((fillerHigh << 16U) | (fillerMiddle << 8U) | fillerLow) % kMaxFiller;
    const std::size_t nameLength = in.byte() % 48;
    const std::size_t titleLength = in.byte() % 24;
    const std::size_t codeLength = in.byte() % 12;
    std::string name = in.text(nameLength);
    std::string title = in.text(titleLength);
    std::string code = in.text(codeLength);
    // A file name holds no '/' and no 0x00; everything else, backslashes and
    // dots included, is fair. Windows also refuses control bytes and \:*?"<>|.
    std::replace(name.begin(), name.end(), '/', '_');
#ifdef _WIN32
    std::replace_if(
        name.begin(), name.end(),
        [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || std::strchr("\\:*?\"<>|", c) != nullptr;
        },
        '_');
#endif
    name.erase(std::find(name.begin(), name.end(), '\0'), name.end());
    if (name.empty() || name == "." || name == "..") {
        name = "image.gba";
    }

    std::vector<std::uint8_t> original(in.data, in.end);
    original.reserve(original.size() + filler);
    for (std::size_t i = 0; i < filler; ++i) {
        original.push_back(static_cast<std::uint8_t>(i * 131U + 7U));
    }
    const std::string& path = name;
    {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        FUZZ_CHECK(out != nullptr);
        FUZZ_CHECK(std::fwrite(original.data(), 1, original.size(), out) == original.size());
        FUZZ_CHECK(std::fclose(out) == 0);
    }

    std::string target = missing ? std::string("not-there.gba") : path;
    std::vector<std::string> args = {"tarvok", target, title, code, "extra"};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (int i = 0; i < argc; ++i) {
        argv.push_back(args[static_cast<std::size_t>(i)].data());
    }
    argv.push_back(nullptr);
    const int status = runTarvok(argc, argv.data());
    (void)std::fflush(stdout); // stdout is /dev/null here

    FUZZ_CHECK(status == 0 || status == -1);
    const std::vector<std::uint8_t> after = readBack(path);
    const std::size_t oldSize = original.size();
    const std::size_t padded = (oldSize + 0xFFFF) / 0x10000 * 0x10000;
    if (argc < 2 || missing || oldSize < kHeaderSize) {
        FUZZ_CHECK(after == original);
    } else {
        FUZZ_CHECK(status == 0);
        FUZZ_CHECK(after.size() == padded);
        FUZZ_CHECK(std::equal(original.begin() + kHeaderSize, original.end(),
                              after.begin() + kHeaderSize));
        FUZZ_CHECK(std::all_of(after.begin() + static_cast<std::ptrdiff_t>(oldSize), after.end(),
                               [](std::uint8_t b) { return b == 0xFF; }));
        const bool foundRight = original[0xBD] == oracle::checkByte(original.data());
        if (foundRight) {
            FUZZ_CHECK(oracle::crc16Modbus(after.data() + 0x04, 0x9C) == oracle::kLogoCrc);
            FUZZ_CHECK(after[0xBD] == oracle::checkByte(after.data()));
            FUZZ_CHECK(std::equal(original.begin(), original.begin() + 0x04, after.begin()));
            FUZZ_CHECK(
                std::equal(original.begin() + 0xB0, original.begin() + 0xBD, after.begin() + 0xB0));
            FUZZ_CHECK(original[0xBE] == after[0xBE] && original[0xBF] == after[0xBF]);
        } else {
            FUZZ_CHECK(std::equal(original.begin(), original.begin() + kHeaderSize, after.begin()));
        }
    }
    FUZZ_CHECK(std::remove(path.c_str()) == 0);
    return 0;
}
