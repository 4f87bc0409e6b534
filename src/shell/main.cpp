/*
 * Passes argc and argv to fw::Main and returns its result as the exit code.
 */
#include "shell/EntryPoint.h"

int main(int argc, char** argv) { return fw::Main(argc, argv); }
