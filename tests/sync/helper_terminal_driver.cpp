// A terminal without a window, driven line by line (support/TerminalDriver.h).
#include "support/TerminalDriver.h"

int main(int argc, char *argv[]) { return TerminalDriver::main(argc, argv); }
