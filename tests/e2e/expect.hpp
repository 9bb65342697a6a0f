// What the end-to-end tests expect of a run: its report lines and the bytes of
// the image afterwards, written from the cartridge header format.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "../support/image_oracle.hpp"
#include "run_tool.hpp"

namespace e2e {

inline constexpr int kFailed = 255; // -1 as the shell sees it

// What a build script sees of a run: the child ended by itself, with these
// lines on each stream and this status. Callers wrap it in
// ASSERT_NO_FATAL_FAILURE where a child that did not end stops the test.
inline void expectReport(const RunResult& run, const std::string& out, const std::string& err,
                         int status)
{
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, err);
    EXPECT_EQ(run.status, status);
}

// What a file must hold after the run.
struct After {
    std::string name;
    Bytes bytes;
    // The header was rewritten: bytes 0x04-0x9F must then be the logo block,
    // judged by its checksum; every other byte must equal `bytes`.
    bool logoWritten = false;
};

inline After unchanged(const std::string& name, const Bytes& bytes) { return {name, bytes, false}; }

inline After rewritten(const std::string& name, const Bytes& before, const std::string& title12,
                       const std::string& code4)
{
    return {name, oracle::withFields(before, title12, code4), true};
}

// The file as `after` describes it, grown with 0xFF bytes to `size`.
inline After paddedTo(After after, std::size_t size)
{
    after.bytes.resize(size, 0xFF);
    return after;
}

inline std::string opened(const std::string& path, int argc = 2)
{
    return "argv=" + std::to_string(argc) + "\nfile open:'" + path + "'\n";
}

inline std::string titleLine(const std::string& title, const std::string& code)
{
    return "TITLE='" + title + "' CODE='" + code + "'\n";
}

inline void expectFile(ScratchDir& dir, const After& after)
{
    const Bytes actual = readFile(hostPath(dir, after.name));
    ASSERT_EQ(actual.size(), after.bytes.size()) << after.name;
    std::size_t from = 0;
    if (after.logoWritten) {
        EXPECT_EQ(oracle::crc16Modbus(actual.data() + 0x04, 0x9C), oracle::kLogoCrc)
            << "logo block of " << after.name;
        EXPECT_TRUE(std::equal(actual.begin(), actual.begin() + 0x04, after.bytes.begin()));
        from = 0xA0;
    }
    const auto mismatch =
        std::mismatch(actual.begin() + static_cast<std::ptrdiff_t>(from), actual.end(),
                      after.bytes.begin() + static_cast<std::ptrdiff_t>(from));
    EXPECT_TRUE(mismatch.first == actual.end())
        << after.name << ": first differing byte at offset 0x" << std::hex
        << (mismatch.first - actual.begin());
}

// After a failed padding: the header as the run left it, every byte from 0xC0 up
// to the old end as it was, and nothing appended but 0xFF, short of the target.
inline void expectPartlyPadded(const Bytes& actual, const Bytes& expectedStart, std::size_t target)
{
    ASSERT_GE(actual.size(), expectedStart.size());
    EXPECT_LT(actual.size(), target) << "the padding cannot have been complete";
    EXPECT_EQ(oracle::crc16Modbus(actual.data() + 0x04, 0x9C), oracle::kLogoCrc);
    EXPECT_TRUE(
        std::equal(expectedStart.begin() + 0xA0, expectedStart.end(), actual.begin() + 0xA0))
        << "bytes that were in the file changed";
    EXPECT_TRUE(std::all_of(actual.begin() + static_cast<std::ptrdiff_t>(expectedStart.size()),
                            actual.end(), [](std::uint8_t b) { return b == 0xFF; }));
}

} // namespace e2e
