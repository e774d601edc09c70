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

#include "engine/platform/Application.h"

#include <fmt/format.h>
#include <string>
#include <string_view>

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
