// How the tool prints a line of lines.hpp, and how a run ends on a failure: one
// line on standard error and the status -1.
#pragma once

#include <cstdio>

#include "lines.hpp"

// The status every failure ends with; shells see it as 255.
inline constexpr int kFailure = -1;

// Prints `line` on its stream, its format filled with `args`; what the stream
// does with it is examined where the run ends.
template <const Line& line, typename... Args> void say(Args... args)
{
    static_assert(isListed(line), "a line the tool prints is listed in kAllLines");
    std::FILE* const stream = line.stream == Stream::out ? stdout : stderr;
    if constexpr (sizeof...(args) == 0) {
        (void)std::fputs(line.format, stream);
    } else {
        (void)std::fprintf(stream, line.format, args...);
    }
}

// Prints `line`, one of standard error's, and returns kFailure. Standard output
// is flushed first: it is fully buffered when it goes to a file or a pipe, so a
// log that takes both streams would otherwise show this line too early.
template <const Line& line> int reportFailure()
{
    static_assert(line.stream == Stream::err, "a failure is reported on standard error");
    (void)std::fflush(stdout); // its failure is caught where the run ends
    say<line>();
    return kFailure;
}
