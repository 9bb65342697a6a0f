// The header's check byte on its own: the value for known headers, the start-up
// file's placeholders, only the bytes 0xA0-0xBC counted, and the stored byte
// compared with the one the header calls for.
#include "header_image.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "../support/image_oracle.hpp"

namespace {

HeaderImage headerWith(std::uint8_t fill)
{
    HeaderImage image{};
    image.fill(fill);
    return image;
}

void putText(HeaderImage& image, std::size_t offset, const char* text)
{
    std::memcpy(image.data() + offset, text, std::strlen(text));
}

struct CheckCase {
    const char* name;
    const char* title; // 12 bytes at 0xA0, or null to keep the fill
    const char* code;  // 4 bytes at 0xAC, or null to keep the fill
    std::uint8_t fill; // every other byte
    std::uint8_t expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckByte : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckByte, MatchesKnownValue)
{
    const CheckCase& c = GetParam();
    HeaderImage image = headerWith(c.fill);
    if (c.title != nullptr) {
        putText(image, kTitleOffset, c.title);
    }
    if (c.code != nullptr) {
        putText(image, kCodeOffset, c.code);
    }
    EXPECT_EQ(computeHeaderCheck(image), c.expected);
    EXPECT_EQ(computeHeaderCheck(image), oracle::checkByte(image.data()));
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, CheckByte,
    ::testing::Values(CheckCase{"AllZero", nullptr, nullptr, 0x00, 0xE7},
                      CheckCase{"AllFF", nullptr, nullptr, 0xFF, 0x04},
                      CheckCase{"SpacesTitleZeroCode", "            ", nullptr, 0x00, 0x67},
                      CheckCase{"SampleCapitals", "SAMPLE      ", "SAMP", 0x00, 0x34},
                      CheckCase{"SampleSmall", "sample      ", "SAMP", 0x00, 0x74}),
    [](const auto& info) { return std::string(info.param.name); });

// What a start-up file lays out before the image is prepared: the check range
// all zero but the fixed value 0x96 at 0xB2.
TEST(CheckByte, StartUpFilePlaceholders)
{
    HeaderImage image = headerWith(0x00);
    image[0xB2] = 0x96;
    EXPECT_EQ(computeHeaderCheck(image), 0x51);
}

TEST(CheckByte, IgnoresEveryByteOutsideTheCheckRange)
{
    const auto pattern = oracle::patternImage(kHeaderSize);
    HeaderImage base{};
    std::copy(pattern.begin(), pattern.end(), base.begin());
    const std::uint8_t reference = computeHeaderCheck(base);
    for (std::size_t offset = 0; offset < kHeaderSize; ++offset) {
        HeaderImage changed = base;
        changed[offset] = static_cast<std::uint8_t>(changed[offset] + 0x5A);
        const bool inRange = offset >= kCheckRangeFirst && offset <= kCheckRangeLast;
        if (inRange) {
            EXPECT_NE(computeHeaderCheck(changed), reference) << "offset " << offset;
        } else {
            EXPECT_EQ(computeHeaderCheck(changed), reference) << "offset " << offset;
        }
    }
}

TEST(VerifyHeaderCheck, ComparesTheStoredByteWithTheComputedOne)
{
    HeaderImage image = headerWith(0x00);
    EXPECT_FALSE(verifyHeaderCheck(image)); // stored 0x00, computed 0xE7
    image[kCheckByteOffset] = 0xE7;
    EXPECT_TRUE(verifyHeaderCheck(image));
    image[kCheckByteOffset] = 0xE6;
    EXPECT_FALSE(verifyHeaderCheck(image));
    image[kCheckByteOffset] = 0xE8;
    EXPECT_FALSE(verifyHeaderCheck(image));
}

} // namespace
