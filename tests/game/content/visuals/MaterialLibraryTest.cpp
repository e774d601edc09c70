// The material library: every material the templates use is in it, one shared object per name,
// a clear fallback for names it lacks, and each car model's paint of its own.
#include "support/TestRuntime.h"

#include "content/Templates.h"
#include "content/visuals/MaterialLibrary.h"

#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using content::visuals::MaterialLibrary;
using engine::render::MeshRenderer;

class MaterialLibraryTest : public testing_support::RuntimeTest {
  protected:
    MaterialLibrary& library() { return MaterialLibrary::current(); }
};

// The name a renderer's material was asked for: its own, or the base of a model's variant
// ("paint (Car_Sparrow)" is a variant of "paint").
std::string baseName(const std::string& name) {
    const auto open = name.find(" (");
    return open == std::string::npos ? name : name.substr(0, open);
}

TEST_F(MaterialLibraryTest, EveryMaterialTheTemplatesUseIsInTheLibrary) {
    content::createTemplates();
    std::set<std::string> used;
    int renderers = 0;
    for (const content::TemplateInfo& info : content::templateTable()) {
        const engine::GameObject* t = content::findTemplate(info.name);
        ASSERT_NE(t, nullptr) << info.name;
        for (MeshRenderer* r : t->getComponentsInChildren<MeshRenderer>(true)) {
            ++renderers;
            ASSERT_TRUE(r->mesh && r->sharedMaterial) << info.name << ": " << r->gameObject()->name();
            const std::string name = baseName(r->sharedMaterial->name());
            EXPECT_TRUE(library().has(name))
                << info.name << ": " << r->gameObject()->name() << " uses " << name;
            EXPECT_NE(name, content::visuals::FALLBACK_MATERIAL)
                << info.name << ": " << r->gameObject()->name();
            used.insert(name);
        }
    }
    EXPECT_GT(renderers, 300);
    EXPECT_TRUE(library().unknownNames().empty()) << library().unknownNames().front();
    EXPECT_EQ(log.countContaining(engine::LogLevel::WARNING, "not in the material library"), 0u);
    // And the other way round: nothing in the table is left over but the fallback (and what the
    // traffic models use, whose parts come with the traffic work).
    const std::set<std::string> spare{content::visuals::FALLBACK_MATERIAL, "cargo", "taxiSign"};
    for (const auto& spec : content::visuals::materialSpecs()) {
        if (!spare.count(spec.name)) {
            EXPECT_TRUE(used.count(spec.name)) << spec.name << " is in the table but no template uses it";
        }
    }
}

TEST_F(MaterialLibraryTest, TheTableNamesEachMaterialOnceAndTexturedOnesHaveAScale) {
    std::set<std::string> names;
    for (const auto& spec : content::visuals::materialSpecs()) {
        EXPECT_TRUE(names.insert(spec.name).second) << spec.name << " appears twice";
        if (spec.texture != content::visuals::TEXTURE::NONE) {
            EXPECT_GT(spec.metresPerRepeat.x, 0.0f) << spec.name;
            EXPECT_GT(spec.metresPerRepeat.y, 0.0f) << spec.name;
        }
    }
    ASSERT_NE(content::visuals::findMaterialSpec("shadow"), nullptr);
    EXPECT_TRUE(library().material("shadow")->transparent());
}

TEST_F(MaterialLibraryTest, ANameIsOneSharedMaterialForEveryUser) {
    const auto& a = library().material("concrete");
    const auto& b = library().material("concrete");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), library().material("steel").get());
    // Every tile part of a name draws with that one object, across tiles and worlds.
    content::createTemplates();
    const std::shared_ptr<engine::render::Material> lane = library().material("lanePaint");
    int users = 0;
    for (const char* tile : {"Tile_Highway_Straight", "Tile_Highway_Tunnel", "Tile_Bridge_Span"})
        for (MeshRenderer* r : content::findTemplate(tile)->getComponentsInChildren<MeshRenderer>(true))
            if (r->sharedMaterial->name() == "lanePaint") {
                EXPECT_EQ(r->sharedMaterial, lane) << tile;
                ++users;
            }
    EXPECT_GE(users, 6); // edge lines and dashes, and the middle line, of each tile
    lane->setColor({1, 0, 0, 1});
    for (MeshRenderer* r :
         content::findTemplate("Tile_Bridge_Span")->getComponentsInChildren<MeshRenderer>(true))
        if (r->sharedMaterial->name() == "lanePaint") {
            EXPECT_EQ(r->sharedMaterial->color(), glm::vec4(1, 0, 0, 1));
        }
}

TEST_F(MaterialLibraryTest, AnUnknownNameShowsTheFallbackWithOneWarning) {
    const auto& first = library().material("moonDust");
    const auto& again = library().material("moonDust");
    const auto& other = library().material("marsDust");
    EXPECT_EQ(first.get(), again.get());
    EXPECT_NE(first.get(), other.get()); // a colour change of one does not reach the other
    EXPECT_EQ(first->color(), glm::vec4(1, 0, 1, 1));
    EXPECT_EQ(first->name(), "moonDust");
    EXPECT_EQ(log.count(engine::LogLevel::WARNING,
                        "Material 'moonDust' is not in the material library (content/visuals/"
                        "MaterialLibrary.cpp); its parts show in magenta"),
              1u);
    EXPECT_EQ(log.countContaining(engine::LogLevel::WARNING, "'marsDust'"), 1u);
    EXPECT_EQ(library().unknownNames(), (std::vector<std::string>{"moonDust", "marsDust"}));
    EXPECT_FALSE(library().has("moonDust"));
}

TEST_F(MaterialLibraryTest, EachCarModelHasAPaintOfItsOwnOnAllItsPaintedParts) {
    content::createTemplates();
    engine::GameObject* sparrow = content::findTemplate("Car_Sparrow");
    engine::GameObject* marlin = content::findTemplate("Car_Marlin");
    const auto& sparrowPaint = library().variant("paint", "Car_Sparrow");
    EXPECT_EQ(sparrowPaint.get(), library().variant("paint", "Car_Sparrow").get());
    EXPECT_NE(sparrowPaint.get(), library().variant("paint", "Car_Marlin").get());
    EXPECT_NE(sparrowPaint.get(), library().material("paint").get());

    // The garage paints the material of the body mesh; every painted part of that model follows.
    ASSERT_NE(sparrow->transform()->find("Body/BodyMesh"), nullptr);
    auto* body = sparrow->transform()->find("Body/BodyMesh")->gameObject()->getComponent<MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->sharedMaterial, sparrowPaint);
    const glm::vec4 marlinBefore = library().variant("paint", "Car_Marlin")->color();
    body->sharedMaterial->setColor({0.1f, 0.9f, 0.2f, 1});
    std::set<std::string> painted;
    for (MeshRenderer* r : sparrow->getComponentsInChildren<MeshRenderer>(true))
        if (r->sharedMaterial == sparrowPaint) painted.insert(r->gameObject()->name());
    for (const char* part : {"BodyMesh", "Cabin", "Bonnet", "MirrorLeft", "MirrorRight"})
        EXPECT_TRUE(painted.count(part)) << part;
    EXPECT_EQ(library().variant("paint", "Car_Marlin")->color(), marlinBefore);
    for (MeshRenderer* r : marlin->getComponentsInChildren<MeshRenderer>(true))
        EXPECT_NE(r->sharedMaterial, sparrowPaint) << r->gameObject()->name();

    // A copy of the model (the showroom's, the race's) shares its paint.
    engine::GameObject* copy = engine::instantiate(*sparrow);
    ASSERT_NE(copy->transform()->find("Body/BodyMesh"), nullptr);
    auto* copied = copy->transform()->find("Body/BodyMesh")->gameObject()->getComponent<MeshRenderer>();
    EXPECT_EQ(copied->sharedMaterial, sparrowPaint);
}

} // namespace
