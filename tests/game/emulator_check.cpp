// Runs a prepared cartridge image in the mGBA emulator core, as a player's
// emulator would, and checks what a player and the core see: the screen the
// program paints, all of it the one colour given, or with a box on it that
// moves, and the title, game code, logo block and check byte read through the
// core's bus, and the title and code that mGBA itself reports. No BIOS file:
// the core's own boots the cartridge.
//
// usage: emulator_check IMAGE TITLE CODE COLOUR [X Y SIZE BOX_COLOUR]
//   TITLE and CODE as tarvok was given them; COLOUR the program's, as the GBA
//   takes it (15 bits, blue in the high five), for example 0x03E0. With a box
//   (the C game's): the first frame that shows only the screen's colour and
//   a square of SIZE pixels in BOX_COLOUR shows it at X,Y, its start, and the
//   next frame a pixel to the right, as the frames counted since the start
//   move it.

#include <mgba/core/config.h>
#include <mgba/core/core.h>
#include <mgba/core/log.h>
#include <mgba-util/vfs.h>

#include <fcntl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../support/image_oracle.hpp"

namespace {

constexpr std::uint32_t kCartridge = 0x08000000;
constexpr int kFrames = 10;
// Long enough for the C game built at -O0 to paint its screen and show the box.
constexpr int kBoxFrames = 120;

int failures = 0;

void expect(bool ok, const std::string& what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    failures += ok ? 0 : 1;
}

std::string bytesAt(mCore* core, std::uint32_t address, std::size_t count)
{
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes.push_back(
            static_cast<char>(core->busRead8(core, address + static_cast<std::uint32_t>(i))));
    }
    return bytes;
}

// The TITLE and CODE arguments as the header holds them: the title space-filled
// to 12 bytes, the code space-filled to 4 with bit 5 of each given byte cleared.
std::string headerFields(const std::string& title, const std::string& code)
{
    std::string fields = (title + std::string(12, ' ')).substr(0, 12);
    for (std::size_t i = 0; i < 4; ++i) {
        fields.push_back(i < code.size() ? static_cast<char>(code[i] & 0xDF) : ' ');
    }
    return fields;
}

// Where a frame shows a box: the top left corner of a square of the box's
// colour, its side given, on a screen otherwise all the background's colour.
struct Box {
    // cppcheck-suppress unusedStructMember ; read through std::optional, unseen by cppcheck
    long x;
    // cppcheck-suppress unusedStructMember ; as x
    long y;
};

std::optional<Box> boxShown(const std::vector<color_t>& video, unsigned width, color_t background,
                            color_t colour, long side)
{
    long left = -1;
    long top = -1;
    long count = 0;
    for (std::size_t i = 0; i < video.size(); ++i) {
        const color_t pixel = video[i] & M_COLOR_WHITE;
        if (pixel == colour) {
            if (count++ == 0) {
                left = static_cast<long>(i % width);
                top = static_cast<long>(i / width);
            }
            const long x = static_cast<long>(i % width) - left;
            const long y = static_cast<long>(i / width) - top;
            if (x < 0 || x >= side || y >= side) {
                return std::nullopt;
            }
        } else if (pixel != background) {
            return std::nullopt;
        }
    }
    if (count != side * side) {
        return std::nullopt;
    }
    return Box{left, top};
}

void silence(mLogger* /*logger*/, int /*category*/, mLogLevel /*level*/, const char* /*format*/,
             va_list /*args*/)
{
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 9) {
        std::fputs("usage: emulator_check IMAGE TITLE CODE COLOUR [X Y SIZE BOX_COLOUR]\n", stderr);
        return 2;
    }
    const auto colour = static_cast<std::uint16_t>(std::strtoul(argv[4], nullptr, 0));
    const bool moving = argc == 9;
    mLogger quiet{};
    quiet.log = silence;
    mLogSetDefaultLogger(&quiet);

    mCore* core = mCoreFind(argv[1]);
    if (core == nullptr || !core->init(core)) {
        std::fprintf(stderr, "mGBA does not take %s as a cartridge\n", argv[1]);
        return 1;
    }
    mCoreInitConfig(core, nullptr);
    unsigned width = 0;
    unsigned height = 0;
    core->desiredVideoDimensions(core, &width, &height);
    if (width == 0 || height == 0) {
        std::fprintf(stderr, "mGBA gives the screen no size\n");
        return 1;
    }
    std::vector<color_t> video(static_cast<std::size_t>(width) * height);
    core->setVideoBuffer(core, video.data(), width);
    VFile* rom = VFileOpen(argv[1], O_RDONLY);
    if (rom == nullptr || !core->loadROM(core, rom)) {
        std::fprintf(stderr, "mGBA could not load %s\n", argv[1]);
        return 1;
    }
    core->reset(core);
    // The screen as the core drew it, in the core's own form of a colour
    // (the alpha bits left out).
    const color_t painted = mColorFrom555(colour) & M_COLOR_WHITE;
    if (moving) {
        const long x = std::strtol(argv[5], nullptr, 0);
        const long y = std::strtol(argv[6], nullptr, 0);
        const long side = std::strtol(argv[7], nullptr, 0);
        const color_t boxColour =
            mColorFrom555(static_cast<std::uint16_t>(std::strtoul(argv[8], nullptr, 0))) &
            M_COLOR_WHITE;
        std::optional<Box> first;
        int frame = 0;
        while (!first && frame < kBoxFrames) {
            core->runFrame(core);
            ++frame;
            first = boxShown(video, width, painted, boxColour, side);
        }
        expect(first.has_value(),
               "the program ran: a frame of the first " + std::to_string(kBoxFrames) +
                   " shows the box alone on the screen's colour");
        if (first) {
            std::printf("frame %d shows the box at %ld,%ld\n", frame, first->x, first->y);
            expect(first->x == x && first->y == y,
                   "the box is first shown at its start, " + std::to_string(x) + "," +
                       std::to_string(y));
            core->runFrame(core);
            const auto next = boxShown(video, width, painted, boxColour, side);
            if (next) {
                std::printf("frame %d shows the box at %ld,%ld\n", frame + 1, next->x, next->y);
            }
            expect(next && next->x == first->x + 1 && next->y == first->y,
                   "the next frame shows it a pixel to the right");
        }
    } else {
        for (int frame = 0; frame < kFrames; ++frame) {
            core->runFrame(core);
        }
        const auto mismatched = std::count_if(video.begin(), video.end(), [painted](color_t pixel) {
            return (pixel & M_COLOR_WHITE) != painted;
        });
        std::printf(
            "the screen's first pixel: 0x%08X, the colour 0x%04X in the core's form: 0x%08X\n",
            static_cast<unsigned>(video.front()), static_cast<unsigned>(colour),
            static_cast<unsigned>(painted));
        expect(mismatched == 0,
               "the program ran: the whole screen, " + std::to_string(video.size()) +
                   " pixels, is its colour (" + std::to_string(mismatched) + " are not)");
    }

    const std::string expected = headerFields(argv[2], argv[3]);
    expect(bytesAt(core, kCartridge + 0xA0, 16) == expected,
           "the title and game code on the bus are those tarvok was given");
    const std::string logo = bytesAt(core, kCartridge + 0x04, 0x9C);
    expect(oracle::crc16Modbus(reinterpret_cast<const std::uint8_t*>(logo.data()), logo.size()) ==
               oracle::kLogoCrc,
           "the logo block on the bus has the published checksum");
    const std::string header = bytesAt(core, kCartridge, 0xC0);
    expect(static_cast<std::uint8_t>(header[0xBD]) ==
               oracle::checkByte(reinterpret_cast<const std::uint8_t*>(header.data())),
           "the check byte on the bus is right for the header there");

    char title[16] = {};
    char code[16] = {};
    core->getGameTitle(core, title);
    core->getGameCode(core, code);
    std::printf("mGBA reports the title '%s' and the code '%s'\n", title, code);
    expect(std::string(title) == expected.substr(0, 12), "mGBA reports the title tarvok wrote");
    expect(std::string(code) == "AGB-" + expected.substr(12, 4),
           "mGBA reports the game code tarvok wrote");

    mCoreConfigDeinit(&core->config); // what mCoreInitConfig set up
    core->deinit(core);
    return failures == 0 ? 0 : 1;
}
