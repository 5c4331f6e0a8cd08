#pragma once

namespace lv {

class GameHost;
struct CommandLine;

// What plays the game in a window. The executable hands it in, so this layer stays free of
// the window libraries and the test programs link without them.
using WindowedRun = int (*)(GameHost& host, const CommandLine& commandLine);

// Parses the command line and runs the game: in the window when one is given and --headless is
// not, else the headless runner or the scripted driver.
int runMain(int argc, char** argv, WindowedRun windowed = nullptr);

}  // namespace lv
