// Writes the table of the tool's lines (lines.hpp) for what reads them outside
// C++: the manual's test, the build scripts' tests, the page's.
//
// One line a line: its name, its stream (stdout or stderr) and its format, each
// separated by a tab; a backslash, a tab or a line break in the format is
// written as \\, \t or \n.

#include <cstdio>

#include "lines.hpp"

int main()
{
    for (const Line* line : kAllLines) {
        std::printf("%s\t%s\t", line->name, line->stream == Stream::out ? "stdout" : "stderr");
        for (const char* c = line->format; *c != '\0'; ++c) {
            if (*c == '\\') {
                std::fputs("\\\\", stdout);
            } else if (*c == '\t') {
                std::fputs("\\t", stdout);
            } else if (*c == '\n') {
                std::fputs("\\n", stdout);
            } else {
                std::putchar(*c);
            }
        }
        std::putchar('\n');
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
