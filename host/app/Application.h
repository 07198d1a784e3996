#pragma once

/// The whole program: reads the arguments, starts the host with its module, and runs the main window.
/// Returns the exit code.
int RunVelmora(int argc, char** argv, const char* version);
