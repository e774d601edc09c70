/*
 * Turns an Enter press into a capture request: the countdown in update() gates makeScreenshot(),
 * which checks the path, creates the folder and settles on a free number before handing the file
 * to the rendering service.
 */
#include "game/Assets/Source/Utilities/AssetRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Rendering.h"

#include <system_error>

namespace Assets::Source::Utilities {

namespace {

// A relative path that stays inside the folder it is taken from.
bool staysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute()) return false;
    // Refuses ".." anywhere, even in "a/../b", which would still end up inside.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

} // namespace

void AssetRenderer::update() {
    counter -= engine::Time::deltaTime();
    isAllowed = counter <= 0.0f;
    if (isAllowed && engine::Input::getKeyDown(engine::Key::RETURN)) {
        makeScreenshot();
        // Restarts the pause even after a refused capture, since the returned path is not looked
        // at here.
        counter = counterMax;
    }
}

std::filesystem::path AssetRenderer::makeScreenshot() {
    const std::filesystem::path relative(screenshotPath);
    if (!staysInside(relative) || screenshotName.find('/') != std::string::npos) {
        engine::Log::error("AssetRenderer: '" + screenshotPath + "/" + screenshotName +
                           "' does not stay inside the data folder; no screenshot");
        return {};
    }
    const std::filesystem::path folder = engine::Application::persistentDataPath() / relative;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        engine::Log::error("AssetRenderer: cannot create '" + folder.string() + "': " + ec.message());
        return {};
    }
    std::filesystem::path file;
    // With files 0 and 1 present, `i` stops at 2; an exists() that fails reads as false and ends
    // the search too.
    for (;; ++i) {
        file = folder / (screenshotName + std::to_string(i) + ".png");
        if (!std::filesystem::exists(file, ec)) break;
    }
    engine::Runtime::current().service<engine::render::Rendering>().captureScreenshot(file, resolution);
    engine::Log::info("AssetRenderer: screenshot " + file.string());
    // The picture is written only at the end of the frame, so exists() could not yet keep a second
    // call from reusing this number.
    ++i;
    return file;
}

} // namespace Assets::Source::Utilities
