// The command-line driver: one whole run of the tool over argc/argv.
#pragma once

// Runs the tool as `main` would and returns its exit status: 0, or -1 on any
// failure. Messages go to standard output and standard error.
int runTarvok(int argc, char** argv);
