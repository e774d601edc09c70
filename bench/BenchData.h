#pragma once
// A data folder and preference store of its own for a benchmark's run of the game's scenes, with
// the console log off; both are removed when it goes. They belong to a runtime of its own, inside
// which the benchmark makes the runtime it measures (which shares them, as runtimes made inside
// another do).
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

class BenchData {
  public:
    BenchData() {
        _folder = (std::filesystem::temp_directory_path() / "laneweaver-bench-XXXXXX").string();
        ok = mkdtemp(_folder.data()) && engine::Application::setDataDir(_folder).ok();
        if (ok) (void)engine::Prefs::open(_folder);
    }
    ~BenchData() {
        engine::Prefs::close();
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }
    BenchData(const BenchData&) = delete;
    BenchData& operator=(const BenchData&) = delete;
    bool ok = false;

  private:
    // Before the runtime, so that nothing it logs reaches the console.
    struct QuietLog {
        QuietLog() { engine::Log::setConsoleEnabled(false); }
    } _quiet;
    engine::Runtime _services;
    std::string _folder;
};

} // namespace bench
