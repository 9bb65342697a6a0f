// Runs a prepared cartridge image in the mGBA emulator core, as a player's
// emulator would, and checks what a player and the core see: the screen the
// program paints, all of it the one colour given, and the title, game code,
// logo block and check byte read through the core's bus, and the title and
// code that mGBA itself reports. No BIOS file: the core's own boots the
// cartridge.
//
// usage: emulator_check IMAGE TITLE CODE COLOUR
//   TITLE and CODE as tarvok was given them; COLOUR the program's, as the GBA
//   takes it (15 bits, blue in the high five), for example 0x03E0

#include <mgba/core/config.h>
#include <mgba/core/core.h>
#include <mgba/core/log.h>
#include <mgba-util/vfs.h>

#include <fcntl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../support/image_oracle.hpp"

namespace {

constexpr std::uint32_t kCartridge = 0x08000000;
constexpr int kFrames = 10;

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

void silence(mLogger* /*logger*/, int /*category*/, mLogLevel /*level*/, const char* /*format*/,
             va_list /*args*/)
{
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fputs("usage: emulator_check IMAGE TITLE CODE COLOUR\n", stderr);
        return 2;
    }
    const auto colour = static_cast<std::uint16_t>(std::strtoul(argv[4], nullptr, 0));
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
    for (int frame = 0; frame < kFrames; ++frame) {
        core->runFrame(core);
    }

    // The screen as the core drew it: every pixel the program's colour, in
    // the core's own form of it (the alpha bits left out).
    const color_t painted = mColorFrom555(colour);
    const auto mismatched = std::count_if(video.begin(), video.end(), [painted](color_t pixel) {
        return ((pixel ^ painted) & M_COLOR_WHITE) != 0;
    });
    std::printf("the screen's first pixel: 0x%08X, the colour 0x%04X in the core's form: 0x%08X\n",
                static_cast<unsigned>(video.front()), static_cast<unsigned>(colour),
                static_cast<unsigned>(painted));
    expect(mismatched == 0,
           "the program ran: the whole screen, " + std::to_string(video.size()) +
               " pixels, is its colour (" + std::to_string(mismatched) + " are not)");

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
