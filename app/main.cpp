/*
 * Hands the arguments to runGame and returns its exit code.
 */
#include "app/Game.h"

int main(int argc, char** argv) {
    return laneweaver::runGame(argc, argv);
}
