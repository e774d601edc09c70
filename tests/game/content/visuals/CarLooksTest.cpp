// The car models and wheel packs look like what they are: painted body, dark glass, lights of
// the right colours, a ground shadow, rims, and few triangles.
#include "support/TestRuntime.h"

#include "content/Templates.h"
#include "content/visuals/MaterialLibrary.h"

#include "game/Assets/Source/Vehicles/Components/CarLights.h"

#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using engine::render::MeshRenderer;
using engine::render::ShaderKind;

class CarLooksTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override { content::createTemplates(); }
};

float luminance(glm::vec4 c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

TEST_F(CarLooksTest, EveryCarHasItsBodyGlassLightsAndShadow) {
    std::set<std::string> paints;
    for (const content::TemplateInfo& info : content::templateTable()) {
        if (info.kind != content::TEMPLATE_KIND::GARAGE_CAR) continue;
        const engine::GameObject* car = content::findTemplate(info.name);
        SCOPED_TRACE(info.name);
        std::map<std::string, const MeshRenderer*> parts;
        std::size_t triangles = 0;
        for (MeshRenderer* r : car->getComponentsInChildren<MeshRenderer>(true)) {
            parts[r->gameObject()->name()] = r;
            triangles += r->mesh->triangleCount();
        }
        for (const char* part :
             {"BodyMesh", "Cabin", "Windscreen", "RearWindow", "SideWindowLeft", "BumperFront", "BumperRear",
              "HeadlightLeft", "TailLightRight", "TurnLightLeft", "TurnLightRearRight", "StopLightLeft",
              "StopLightHigh", "Shadow"})
            ASSERT_TRUE(parts.count(part)) << part;
        const auto material = [&](const char* part) { return parts[part]->sharedMaterial; };
        paints.insert(material("BodyMesh")->name());
        EXPECT_EQ(material("Cabin"), material("BodyMesh"));
        EXPECT_LT(luminance(material("Windscreen")->color()), 0.15f);
        // Lights shine whatever the sun: the stop lights brighter than the tail lights under them,
        // both red; turn lights amber; headlights near white.
        for (const char* light : {"HeadlightLeft", "TailLightRight", "StopLightLeft", "TurnLightLeft"})
            EXPECT_EQ(material(light)->shader(), ShaderKind::UNLIT) << light;
        const glm::vec4 tail = material("TailLightRight")->color(), stop = material("StopLightLeft")->color();
        EXPECT_GT(stop.r, tail.r * 1.8f);
        EXPECT_GT(tail.r, 3 * tail.g);
        EXPECT_GT(stop.r, 3 * stop.g);
        const glm::vec4 amber = material("TurnLightLeft")->color();
        EXPECT_GT(amber.r, 0.8f);
        EXPECT_GT(amber.g, 0.35f);
        EXPECT_LT(amber.b, 0.2f);
        EXPECT_GT(luminance(material("HeadlightLeft")->color()), 0.9f);
        // The stop lights are under the stop-light object that braking switches on.
        const auto* lights = car->getComponent<Assets::Source::Vehicles::Components::CarLights>();
        EXPECT_EQ(parts["StopLightLeft"]->gameObject()->parent(), lights->carStopLights.get());
        // The shadow is a soft ellipse as wide as the car, nothing drawn itself.
        const MeshRenderer* shadow = parts["Shadow"];
        EXPECT_TRUE(shadow->castsBlobShadow);
        EXPECT_EQ(shadow->mesh->triangleCount(), 0u);
        EXPECT_GT(shadow->shadowSize.x, 1.6f);
        EXPECT_GT(shadow->shadowSize.y, 3.5f);
        EXPECT_LT(triangles, 800u);
    }
    EXPECT_EQ(paints.size(), 6u); // a paint per model
}

TEST_F(CarLooksTest, WheelPacksHaveATyreARimAndTheirOwnSpokes) {
    std::set<std::size_t> shapes;
    for (const content::TemplateInfo& info : content::templateTable()) {
        if (info.kind != content::TEMPLATE_KIND::GARAGE_WHEEL) continue;
        const engine::GameObject* wheel = content::findTemplate(info.name);
        SCOPED_TRACE(info.name);
        std::size_t triangles = 0;
        for (MeshRenderer* r : wheel->getComponentsInChildren<MeshRenderer>(true))
            triangles += r->mesh->triangleCount();
        auto* tyre = wheel->transform()->find("Tyre")->gameObject()->getComponent<MeshRenderer>();
        auto* rim = wheel->transform()->find("Rim")->gameObject()->getComponent<MeshRenderer>();
        ASSERT_TRUE(tyre && rim);
        EXPECT_LT(luminance(tyre->sharedMaterial->color()), 0.1f);
        EXPECT_NE(rim->sharedMaterial, tyre->sharedMaterial);
        // The rim stands proud of the tyre's wall, so it shows from the side.
        EXPECT_GT(rim->transform()->localScale().y, tyre->transform()->localScale().y);
        EXPECT_LT(triangles, 450u);
        shapes.insert(triangles);
    }
    EXPECT_GE(shapes.size(), 4u); // the packs differ
}

} // namespace
