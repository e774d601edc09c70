#pragma once
// The content's named templates: road tiles, traffic cars, the garage's cars, wheel packs and
// paints, the on-screen control sets and the interface pieces. The container assets refer to them
// by name. Road tiles, traffic cars, car models, wheel packs and control sets have their parts
// (content/TileTemplates.h, TrafficTemplates.h, CarTemplates.h, ControlSetTemplates.h); interface
// pieces are still named placeholders, given their parts by the interface work.
//
// Templates belong to the runtime they were made in and vanish with it, so each runtime makes its
// own: createTemplates() makes every template that is not alive in the current runtime.
#include "engine/core/GameObject.h"

#include <glm/vec4.hpp>
#include <span>
#include <string_view>

namespace content {

enum class TEMPLATE_KIND {
    ROAD_TILE,
    TRAFFIC_CAR,
    GARAGE_CAR,
    GARAGE_WHEEL,
    GARAGE_PAINT,
    CONTROL_SET,
    INTERFACE
};

struct TemplateInfo {
    const char* name;
    TEMPLATE_KIND kind;
    glm::vec4 paintColor; // RGBA of a paint template; unused by the other kinds
};

// Every template of the content, in creation order.
std::span<const TemplateInfo> templateTable();
// The table entry of `name`, or nullptr.
const TemplateInfo* templateInfo(std::string_view name);
// "road tile template", "garage car template", ...
const char* describe(TEMPLATE_KIND kind);

// Makes, in the current runtime, every template that is not alive yet (a second call in the same
// runtime makes nothing). Needs a runtime; without one it logs an error and makes nothing.
void createTemplates();
// The live template called `name`, or nullptr (unknown name, or not made in this runtime).
engine::GameObject* findTemplate(std::string_view name);

} // namespace content
