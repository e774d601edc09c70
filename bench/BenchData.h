#pragma once
// A data folder and preference store of its own for a benchmark's run of the game's scenes, with
// the console log off; both are removed when it goes.
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

class BenchData {
  public:
    BenchData() {
        engine::Log::setConsoleEnabled(false);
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
    std::string _folder;
};

} // namespace bench
