// tarvok: prepares a GBA cartridge image in place. Reads and checks the header,
// writes logo block, title, game code and a new check byte back (only when the
// check byte that came with the file was right), then pads the image with 0xFF
// to the next multiple of 64 KiB.
//
// Build scripts parse what this prints, so every line (lines.hpp), its stream
// and the exit status are fixed: change none of them lightly.

#include "driver.hpp"

#include <cstdio>
#include <memory>

#include "header_fields.hpp"
#include "header_image.hpp"
#include "report.hpp"
#include "size_padding.hpp"

namespace {

void printUsage()
{
    say<kBannerLine>(__DATE__, __TIME__);
    say<kUsageLine>();
}

// A run that fails after the open leaves through a return; closing the stream
// then flushes what it holds, as the end of the process would, and lets the
// driver run more than once in one process.
struct StreamCloser {
    void operator()(std::FILE* stream) const { (void)std::fclose(stream); }
};
using ImageStream = std::unique_ptr<std::FILE, StreamCloser>;

// Every stage of a run up to "done"; returns 0 or kFailure.
int prepareImage(int argc, char** argv)
{
    say<kArgcLine>(argc);

    // The path is used whole, however long: a shortened path would name, and
    // rewrite, some other file.
    const char* const path = argv[1];
    const char* const titleArg = (argc >= 3) ? argv[2] : nullptr;
    const char* const codeArg = (argc >= 4) ? argv[3] : nullptr;

    // "r+b": the image must exist; it is neither created nor truncated.
    ImageStream stream(std::fopen(path, "r+b"));
    std::FILE* const image = stream.get();
    if (image == nullptr) {
        say<kOpenErrorLine>(path);
        return kFailure;
    }
    say<kOpenLine>(path);

    HeaderImage header{};
    const std::size_t got = std::fread(header.data(), 1, header.size(), image);
    if (got < header.size()) {
        say<kTooShortLine>(static_cast<int>(got));
        return kFailure;
    }
    // The header goes back where it came from; written anywhere else it would
    // overwrite the program code that follows it.
    if (std::fseek(image, 0, SEEK_SET) != 0) {
        return reportFailure<kSeekErrorLine>();
    }

    // A header whose own check byte is wrong may not be a GBA header at all, so
    // it is reported and left as it is.
    const bool headerBroken = !verifyHeaderCheck(header);
    if (headerBroken) {
        say<kHeadBrokenLine>(static_cast<unsigned>(header[kCheckByteOffset]),
                             static_cast<unsigned>(computeHeaderCheck(header)));
    }

    TitleField title = blankTitle();
    GameCodeField code = blankGameCode();
    LogoBlock logo = storedLogoBlock;
    deriveTitle(title, path, titleArg);
    deriveGameCode(code, title, codeArg);
    unscrambleLogo(logo);
    assembleHeader(header, logo, title, code);

    // The flush puts the header into the file here, so that a failure to write
    // it is reported as such, on every platform, before anything else happens.
    if (!headerBroken) {
        if (std::fwrite(header.data(), 1, header.size(), image) != header.size()) {
            return reportFailure<kWriteErrorLine>();
        }
        if (std::fflush(image) != 0) {
            return reportFailure<kWriteErrorLine>();
        }
    }

    title[kTitleSize] = 0x00;
    code[kCodeSize] = 0x00;
    say<kFieldsLine>(reinterpret_cast<const char*>(title.data()),
                     reinterpret_cast<const char*>(code.data()));

    if (padImageSize(image) != 0) {
        return kFailure;
    }
    // Closing writes out whatever the stream still holds; a failure here means
    // the file may not hold what the lines above reported.
    if (std::fclose(stream.release()) != 0) {
        return reportFailure<kWriteErrorLine>();
    }
    say<kDoneLine>();
    return 0;
}

} // namespace

int runTarvok(int argc, char** argv)
{
    if (argc <= 1) {
        printUsage();
        return 0;
    }
    const int status = prepareImage(argc, argv);
    // The lines above are the run's report to its caller: a run whose report
    // was lost (a full disk under a log file, a closed pipe) has not succeeded.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return reportFailure<kWriteErrorLine>();
    }
    return status;
}
