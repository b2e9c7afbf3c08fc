#pragma once
// The entry of the main program: everything a start does, so that the executable's main() only
// hands over its arguments and tests can drive a start.

// Returns the process exit code.
int WinMain(int argc, char** argv);
