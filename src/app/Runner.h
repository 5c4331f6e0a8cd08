#pragma once

namespace lv {

// Parses the command line and runs the game (headless runner or scripted driver).
int runMain(int argc, char** argv);

}  // namespace lv
