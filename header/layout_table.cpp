// Writes the header's layout (header_layout.hpp) for what reads it outside
// C++: the page's header_layout.js is held to it.
//
// One field a line: its name, its first byte and its size in bytes, in
// decimal, each separated by a tab.

#include <cstdio>

#include "header_layout.hpp"

int main()
{
    for (const HeaderField* field : kAllFields) {
        std::printf("%s\t%zu\t%zu\n", field->name, field->at, field->size);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
