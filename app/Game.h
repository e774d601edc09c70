#pragma once
namespace laneweaver {
// Parses the command line, runs the game and returns the process exit code.
int runGame(int argc, char** argv);
} // namespace laneweaver
