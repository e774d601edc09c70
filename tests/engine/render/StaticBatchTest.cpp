// Static scenery merged into one mesh per material under its root.
#include "support/TestRuntime.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/StaticBatch.h"

namespace {

using namespace engine::render;

class StaticBatch : public testing_support::RuntimeTest {};

TEST_F(StaticBatch, RenderersSharingAMaterialBecomeOneDraw) {
    auto box = MeshBuilder("Box").box(glm::vec3(1.0f)).build();
    auto concrete = std::make_shared<Material>("Concrete");
    auto glass = std::make_shared<Material>("Glass");
    engine::GameObject* tile = engine::GameObject::create("Tile");
    tile->transform()->setPosition({0, 0, 100});
    auto child = [&](glm::vec3 at, const std::shared_ptr<Material>& m) {
        engine::GameObject* g = engine::GameObject::create("Part");
        g->transform()->setParent(tile->transform(), false);
        g->transform()->setLocalPosition(at);
        return g->addComponent<MeshRenderer>(box, m);
    };
    for (int i = 0; i < 3; ++i)
        child({float(i) * 4.0f, 0, 0}, concrete);
    child({0, 5, 0}, glass);
    MeshRenderer* car = child({0, 0, 0}, concrete);
    car->castsBlobShadow = true; // moving things stay apart

    EXPECT_EQ(combineStaticMeshes(*tile), 3);
    step();
    const FrameList& f = runtime.service<Rendering>().frame();
    ASSERT_EQ(f.items.size(), 3u); // the merged concrete, the lone glass, the car
    const DrawItem* merged = nullptr;
    for (const DrawItem& item : f.items)
        if (item.mesh->triangleCount() == 36) merged = &item;
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->material, concrete.get());
    // Baked in the tile's space; the tile's placement still applies when drawn.
    EXPECT_EQ(merged->mesh->bounds().min.x, -0.5f);
    EXPECT_EQ(merged->mesh->bounds().max.x, 8.5f);
    EXPECT_EQ(glm::vec3(merged->world[3]), glm::vec3(0, 0, 100));
}

} // namespace
