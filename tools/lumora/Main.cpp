/*
 * Hands Run the arguments and the standard streams, and exits with its status.
 */
#include "tools/lumora/Runner.h"

#include <iostream>

#include <unistd.h>

int main(int argc, char** argv)
{
    const Runner::CConsole console{std::cout, std::cerr, isatty(STDERR_FILENO) != 0};
    return static_cast<int>(Runner::Run({argv + 1, argv + argc}, console));
}
