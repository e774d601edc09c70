// The subject of scripts/kill-trials: a purchase-like save of both save files, over and over, through
// the game's own data master, until it is killed; and the game's start on the folder it leaves.
//
//   save_set_trial run DATA_DIR     saves generation 0, 1, 2, ... and writes "saved N" after each
//   save_set_trial check DATA_DIR   starts as the game does and writes "profile N cars M"
//
// Generation N is a purchase: the profile pays 10 per generation (cash 1000000 - 10 N, its best
// one-way score N) and the catalogue records N in the price of its third car and unlocks the car of
// index N % (cars - 1) + 1. Both files always belong to one generation; a kill -9 at any moment
// must leave the next start with generation L (both old) or L + 1 (both new), L the last one saved.
#include "content/ContainerAssets.h"
#include "content/DataScene.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

constexpr int32_t kStartCash = 1000000;

// Straight to the file descriptor: what was written is there when the process is killed.
void say(const std::string& line) {
    const std::string text = line + "\n";
    ssize_t ignored = ::write(STDOUT_FILENO, text.data(), text.size());
    (void)ignored;
}

void apply(content::DataContainers& data, int32_t generation) {
    data.profile.userCash = kStartCash - 10 * generation;
    data.profile.highestScoreOneWay = generation;
    auto& cars = data.cars.carsDataSlots;
    cars[2].carSpecs.price = static_cast<uint16_t>(generation);
    cars[1 + static_cast<std::size_t>(generation) % (cars.size() - 1)].carSpecs.isUnlocked = true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "run" && std::string(argv[1]) != "check")) {
        std::fprintf(stderr, "usage: save_set_trial run|check DATA_DIR\n");
        return 2;
    }
    const bool run = std::string(argv[1]) == "run";
    engine::Log::setConsoleEnabled(false);
    if (!engine::Application::setDataDir(argv[2]).ok() || !engine::Application::lockDataDir().ok()) return 1;
    (void)engine::Prefs::open(argv[2]);
    engine::Runtime runtime{engine::Runtime::Options{1.0 / 60.0}};
    if (!content::loadContainerAssets(content::contentDataDir()).ok()) return 1;
    engine::LogCapture log;
    auto* master = content::addDataMaster(); // loads, finishing a set save cut short
    content::DataContainers& data = content::dataContainers();
    if (data.cars.carsDataSlots.size() < 3) return 1;
    if (!run) {
        const bool finished = log.countContaining(engine::LogLevel::INFO, "it is finished now") > 0;
        say("profile " + std::to_string(data.profile.highestScoreOneWay) + " cars " +
            std::to_string(data.cars.carsDataSlots[2].carSpecs.price) + " cash " +
            std::to_string(data.profile.userCash) + (finished ? " finished-at-start" : ""));
        return 0;
    }
    for (int32_t generation = 0; generation < 65536; ++generation) {
        apply(data, generation);
        master->saveData();
        say("saved " + std::to_string(generation));
    }
    return 0;
}
