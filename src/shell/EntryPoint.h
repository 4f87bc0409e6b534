#pragma once

namespace fw {

// The program: one copy per user, the splash, the table window, the event loop.
int Main(int argc, char** argv);

}  // namespace fw
