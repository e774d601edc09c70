#include "app/Game.h"
namespace laneweaver { int runGame(int, char**) { return 0; } }
