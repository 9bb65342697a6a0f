// How a run ends on a failure: one line on standard error and the status -1.
#pragma once

// The status every failure ends with; shells see it as 255.
inline constexpr int kFailure = -1;

// Writes `message` to standard error and returns kFailure. Standard output is
// flushed first: it is fully buffered when it goes to a file or a pipe, so a
// log that takes both streams would otherwise show this line too early.
int reportFailure(const char* message);
