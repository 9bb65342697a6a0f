// The header's fields on their own: the title and game code taken from the path
// or the arguments, the logo block's bytes, and a header assembled with them
// and its check byte, with no other byte changed.
#include "header_fields.hpp"

#include <gtest/gtest.h>

#include <string>

#include "../support/image_oracle.hpp"

namespace {

// Takes an explicit size, so zero bytes inside a field stay in the string and a mismatch after one
// is still seen; a C-string conversion would stop at the first.
std::string bytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// One row of the table. A null argument and an empty one are different cases: null makes the field
// fall back to its source (path for the title, title for the code), while "" counts as given and
// leaves the field blank.
struct FieldCase {
    const char* name;
    const char* path;
    const char* titleArg; // null: absent
    const char* codeArg;  // null: absent
    std::string title;    // the 12 bytes expected
    // A std::string, since the code can hold zero bytes; a row whose code ends in them needs the s
    // suffix, or the literal would be cut at its first zero.
    std::string code;     // the 4 bytes expected
};

// googletest finds this by argument-dependent lookup and prints the row's name instead of dumping
// the struct's raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class Fields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Fields, DeriveTitleAndCode)
{
    const FieldCase& c = GetParam();
    TitleField title = blankTitle();
    GameCodeField code = blankGameCode();
    deriveTitle(title, c.path, c.titleArg);
    // Must follow deriveTitle: with no code argument the code is built from the finished title, so
    // a blank title would give four zero bytes.
    deriveGameCode(code, title, c.codeArg);
    EXPECT_EQ(bytesOf(title.data(), kTitleSize), c.title);
    EXPECT_EQ(bytesOf(code.data(), kCodeSize), c.code);
    // Each field has one byte beyond its text, which has to stay zero because the fields are also
    // printed as C strings.
    EXPECT_EQ(title[kTitleSize], 0x00);
    EXPECT_EQ(code[kCodeSize], 0x00);
}

using namespace std::string_literals;

// Code bytes taken from a title or an argument have bit 0x20 cleared, which capitalises letters
// but also turns ':' (0x3A) into 0x1A and '1' (0x31) into 0x11. Title padding (0x20) thus becomes
// 0x00, so "my" gives "MY\0\0", while a short code argument leaves the blank field's spaces: "ab"
// gives "AB  ". Literals such as "A\x0E" "B\0" are split because a hex escape would swallow the B.
// The row names become test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, Fields,
    ::testing::Values(
        FieldCase{"WindowsPathStopsAtFirstDot", R"(C:\roms\my.game.gba)", nullptr, nullptr,
                  "my          ", "MY\0\0"s},
        FieldCase{"WindowsPathTitleAfterLastBackslash", R"(C:\work\demo.gba)", nullptr, nullptr,
                  "demo        ", "DEMO"},
        FieldCase{"ForwardSlashIsNoSeparator", "roms/game.gba", nullptr, nullptr, "roms/game   ",
                  "ROMS"},
        FieldCase{"LeadingDotCopiesNothing", "./x.gba", nullptr, nullptr, "            ",
                  "\0\0\0\0"s},
        FieldCase{"DotBackslash", R"(.\x.gba)", nullptr, nullptr, "x           ", "X\0\0\0"s},
        FieldCase{"TrailingBackslash", "C:\\roms\\", nullptr, nullptr, "            ", "\0\0\0\0"s},
        FieldCase{"NoDirectoryNoDot", "plain", nullptr, nullptr, "plain       ", "PLAI"},
        FieldCase{"DriveColonIsNoSeparator", "C:game.gba", nullptr, nullptr, "C:game      ",
                  "C\x1AGA"},
        FieldCase{"LongNameCutAt12", R"(d\abcdefghijklmnop.gba)", nullptr, nullptr, "abcdefghijkl",
                  "ABCD"},
        FieldCase{"EmptyPath", "", nullptr, nullptr, "            ", "\0\0\0\0"s},
        FieldCase{"TitleArgCutAt12", "x.gba", "ABCDEFGHIJKLMNOP", nullptr, "ABCDEFGHIJKL", "ABCD"},
        FieldCase{"TitleArgKeepsDot", "x.gba", "a.b", nullptr, "a.b         ",
                  "A\x0E"
                  "B\0"s},
        FieldCase{"TitleArgKeepsCaseCodeCapital", "x.gba", "sample", nullptr, "sample      ",
                  "SAMP"},
        FieldCase{"TitleArgIgnoresPath", R"(C:\work\demo.gba)", "zelda", nullptr, "zelda       ",
                  "ZELD"},
        FieldCase{"EmptyTitleArgIsPresent", R"(C:\work\demo.gba)", "", nullptr, "            ",
                  "\0\0\0\0"s},
        FieldCase{"CodeArgShortKeepsSpaces", "x.gba", nullptr, "ab", "x           ", "AB  "},
        FieldCase{"CodeArgCutAt4", "x.gba", nullptr, "abcdef", "x           ", "ABCD"},
        FieldCase{"CodeArgDigitsBecomeControlBytes", "x.gba", nullptr, "a1b2", "x           ",
                  "A\x11"
                  "B\x12"s},
        FieldCase{"EmptyCodeArgKeepsSpaces", "x.gba", nullptr, "", "x           ", "    "},
        FieldCase{"HighBytesCopiedRaw", "x.gba", "\xE9t\xE9\xFF", "\xE9\xFFz",
                  "\xE9t\xE9\xFF        ", "\xC9\xDFZ "},
        FieldCase{"HighBytesInFileName", "\\\xE0\xE1.gba", nullptr, nullptr, "\xE0\xE1          ",
                  "\xC0\xC1\0\0"s},
        FieldCase{"DashIsAnOrdinaryName", "-h", nullptr, nullptr, "-h          ",
                  "\x0D"
                  "H\0\0"s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Logo, UnscrambledBlockHasThePublishedChecksum)
{
    // A copy, because unscrambleLogo works in place and the stored block is shared by the other
    // tests.
    LogoBlock logo = storedLogoBlock;
    unscrambleLogo(logo);
    EXPECT_EQ(oracle::crc16Modbus(logo.data(), logo.size()), oracle::kLogoCrc);
    // The first bytes of the logo are well known; a wrong key would not give them.
    EXPECT_EQ(logo[0], 0x24);
    EXPECT_EQ(logo[1], 0xFF);
    EXPECT_EQ(logo[kLogoSize - 1], 0x07);
}

TEST(Logo, StoredBlockIsNotThePlainLogo)
{
    // Without this, a block stored already in plain form could go unnoticed.
    EXPECT_NE(oracle::crc16Modbus(storedLogoBlock.data(), storedLogoBlock.size()),
              oracle::kLogoCrc);
    LogoBlock logo = storedLogoBlock;
    unscrambleLogo(logo);
    std::size_t same = 0;
    for (std::size_t i = 0; i < kLogoSize; ++i) {
        same += static_cast<std::size_t>(logo[i] == storedLogoBlock[i]);
    }
    // A few bytes may match by chance, so the limit is a quarter of the block rather than none.
    EXPECT_LT(same, kLogoSize / 4);
}

TEST(AssembleHeader, WritesTheFieldsAndCheckByteAndNothingElse)
{
    const auto pattern = oracle::patternImage(kHeaderSize, 7);
    HeaderImage image{};
    std::copy(pattern.begin(), pattern.end(), image.begin());
    // Taken before assembly, as the reference for the bytes that must survive it.
    const HeaderImage before = image;

    TitleField title = blankTitle();
    GameCodeField code = blankGameCode();
    deriveTitle(title, "x.gba", "SAMPLE");
    deriveGameCode(code, title, nullptr);
    // A terminator byte that is not 0x00 must not leak into the header either.
    title[kTitleSize] = 0xAA;
    // A copy one byte too long would put this at 0xB0, just past the code, where the last loop
    // looks.
    code[kCodeSize] = 0xAA;
    LogoBlock logo = storedLogoBlock;
    unscrambleLogo(logo);
    assembleHeader(image, logo, title, code);

    // Read back from the image at its offset, so a misplaced or cut logo fails as well as a wrong
    // one.
    EXPECT_EQ(oracle::crc16Modbus(image.data() + kLogoOffset, kLogoSize), oracle::kLogoCrc);
    EXPECT_EQ(bytesOf(image.data() + kTitleOffset, kTitleSize), "SAMPLE      ");
    EXPECT_EQ(bytesOf(image.data() + kCodeOffset, kCodeSize), "SAMP");
    // The expected value comes from the test's own oracle, so an error shared by assembleHeader
    // and verifyHeaderCheck cannot hide itself.
    EXPECT_EQ(image[kCheckByteOffset], oracle::checkByte(image.data()));
    EXPECT_TRUE(verifyHeaderCheck(image));
    // These lie outside the written fields: four bytes before the logo and two after the check
    // byte at 0xBD.
    for (std::size_t offset : {0x00, 0x01, 0x02, 0x03, 0xBE, 0xBF}) {
        EXPECT_EQ(image[offset], before[offset]) << "offset " << offset;
    }
    // These bytes between the code and the check byte are counted in the check byte but belong to
    // the image, so they must be summed as found and not cleared.
    for (std::size_t offset = 0xB0; offset <= 0xBC; ++offset) {
        EXPECT_EQ(image[offset], before[offset]) << "offset " << offset;
    }
}

} // namespace
