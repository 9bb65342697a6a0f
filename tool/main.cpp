#include "driver.hpp"

int main(int argc, char** argv) { return runTarvok(argc, argv); }
