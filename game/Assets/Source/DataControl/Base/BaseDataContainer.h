#pragma once
// The base of the game's data containers: plain objects (not scene objects) whose state lives for
// the whole run, in the runtime's run-wide slots (content/ContainerAssets.h), driven by the data
// master through these six operations. Every one does nothing here; each container overrides the
// ones it needs.
//
// Order in which the data master uses them:
//   initializeContainer  once when the data master is created: publish `instance`, check references
//   updateEditor         every frame: keep the container's own data consistent
//   saveContainer        when the data master is disabled: write the persistent part to its file
//   loadContainer        when the data master is enabled: read it back, createContainerData on failure
//   createContainerData  write a fresh file from the in-memory state, then resetContainer
//   resetContainer       on the first launch and after createContainerData: back to the start state
//
// The persistent containers also take part in the data master's save of all their files at once
// (prepareSave, then finishSave), which replaces every file or none.

#include "engine/platform/Application.h"

#include <cstdint>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Source::DataControl::Base {

class BaseDataContainer {
  public:
    virtual ~BaseDataContainer() = default;

    virtual void initializeContainer() {}
    virtual void updateEditor() {}
    virtual void saveContainer() {}
    virtual void loadContainer() {}
    virtual void createContainerData() {}
    virtual void resetContainer() {}

    // What a save of a persistent container writes: its file and the new bytes.
    struct SaveContent {
        std::string path;
        std::vector<uint8_t> bytes;
    };
    // True for the containers with a save file; the data master saves those together.
    virtual bool isPersistent() const { return false; }
    // The save to write now, or nothing when the file must not be written (logged and counted).
    virtual std::optional<SaveContent> prepareSave() { return std::nullopt; }
    // After the data master wrote (or failed to write, `error` says why) prepareSave's content:
    // logs the save report, or the error, counted as a failed write.
    virtual void finishSave(const std::string& error) { (void)error; }

  protected:
    // Where a persistent container keeps its file: "{0}/{1}" of the application's data folder
    // and the file name.
    static std::string persistentFilePath(std::string_view fileName) {
        return fmt::format("{0}/{1}", engine::Application::persistentDataPath().string(), fileName);
    }

    BaseDataContainer() = default;
    BaseDataContainer(const BaseDataContainer&) = default;
    BaseDataContainer& operator=(const BaseDataContainer&) = default;
};

} // namespace Assets::Source::DataControl::Base
