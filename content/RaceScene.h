#pragma once
// The race scene, as a scene file would hold it: the data master, the scene's object groups, the
// race master, the input master with the race screen's controls panel, the player's car builder,
// the road, the chase camera, the world's sun and sky, and the traffic and scoring
// (content/TrafficScene.h). Registered as scene "race".
namespace content {

struct RaceSceneOptions {
    // The built-in driver plays instead of the player (the command line's --autopilot).
    bool autopilot = false;
};

// Read by every build of the race scene; kept with the process-wide services of the outermost
// runtime, so a runtime made inside it builds its races the same way. A runtime must exist.
RaceSceneOptions& raceSceneOptions();

void buildRace();

} // namespace content
