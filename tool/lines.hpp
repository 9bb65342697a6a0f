// Every line the tool prints, with its stream and printf format, in the one
// place it is written: build scripts match these lines, and the manual lists them.
#pragma once

#include <algorithm>
#include <cinttypes>
#include <iterator>
#include <string_view>

enum class Stream { out, err };

struct Line {
    const char* name; // what the lines' table (tarvok_lines) calls it
    Stream stream;
    const char* format; // printf's, its line break included
};

// In the order a run can print them; an argument of the wrong type is caught
// by the end-to-end cases, which hold every line to its bytes.
inline constexpr Line kBannerLine{"banner", Stream::err, "TARVOK TARVOK modify tool %s %s\n"};
inline constexpr Line kUsageLine{"usage", Stream::err,
                                 "Usage: TARVOK [GBA file] [TITLE] [CODE] \n"};
inline constexpr Line kArgcLine{"argc", Stream::out, "argv=%d\n"};
inline constexpr Line kOpenErrorLine{"open-error", Stream::out, "file open err:'%s'\n"};
inline constexpr Line kOpenLine{"open", Stream::out, "file open:'%s'\n"};
inline constexpr Line kTooShortLine{"too-short", Stream::out, "GBA file too short !! size=%d \n"};
inline constexpr Line kSeekErrorLine{"fseek-error", Stream::err, "fseek error\n"};
inline constexpr Line kHeadBrokenLine{"head-broken", Stream::out,
                                      "GBA file head broken. (cheksum error data=%X sum=%X) \n"};
inline constexpr Line kWriteErrorLine{"write-error", Stream::err, "write error\n"};
inline constexpr Line kFieldsLine{"title-code", Stream::out, "TITLE='%s' CODE='%s'\n"};
inline constexpr Line kTellErrorLine{"ftell-error", Stream::err, "ftell error\n"};
inline constexpr Line kSizeFixLine{"size-fix", Stream::out,
                                   "size fix $%04" PRIX64 " -> $%04" PRIX64 " \n"};
inline constexpr Line kDoneLine{"done", Stream::out, "done\n"};

// Every line above: one that is printed and not listed here does not compile
// (report.hpp), so that the table the tests read is the whole of them.
inline constexpr const Line* kAllLines[] = {
    &kBannerLine,    &kUsageLine,     &kArgcLine,       &kOpenErrorLine,  &kOpenLine,
    &kTooShortLine,  &kSeekErrorLine, &kHeadBrokenLine, &kWriteErrorLine, &kFieldsLine,
    &kTellErrorLine, &kSizeFixLine,   &kDoneLine,
};

// By name, which the table holds unique (check_lines.sh): an address is no
// constant to compare under AddressSanitizer.
consteval bool isListed(const Line& line)
{
    return std::any_of(std::begin(kAllLines), std::end(kAllLines), [&line](const Line* listed) {
        return std::string_view(listed->name) == line.name;
    });
}
