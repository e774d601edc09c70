// Static parts of a template baked into one mesh per material, shared by the template's copies.
#include "support/TestRuntime.h"

#include "content/Parts.h"
#include "content/visuals/MaterialLibrary.h"
#include "content/visuals/StaticMerge.h"

#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace {

using content::PART_SHAPE;
using engine::render::MeshRenderer;

// Builds small templates from parts, runs mergeStaticParts on them and looks up the outcome by
// node path. One test mixes posts of one material with parts that must stay apart, then
// instantiates the result; the other has no two parts that share a material. The merge has to come
// before instantiate, since the copies are expected to point at the mesh it made.
class StaticMergeTest : public testing_support::RuntimeTest {};

TEST_F(StaticMergeTest, PartsSharingAMaterialBecomeOneMeshThatCopiesShare) {
    engine::GameObject* tile = engine::GameObject::createTemplate("Tile");
    engine::Transform* root = tile->transform();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Post_" + std::to_string(i);
        content::addPart(root,
                         {name.c_str(), PART_SHAPE::BOX, "concrete", {float(i) * 4, 1, 0}, {0.5f, 2, 0.5f}});
    }
    content::addPart(root, {"Lamp", PART_SHAPE::BOX, "sodiumLamp", {0, 3, 0}, {1, 0.2f, 0.4f}});
    content::addPart(root, {"Shadow", PART_SHAPE::DISC, "shadow", {0, 0, 0}, {2, 1, 4}});
    engine::GameObject* hidden = content::addNode(root, "Hidden", {0, 0, 0});
    content::addPart(hidden->transform(), {"HiddenPost", PART_SHAPE::BOX, "concrete", {9, 1, 0}, {1, 1, 1}});
    // HiddenPost is concrete like the posts, so only its inactive parent keeps it out of their
    // mesh; the parent must be switched off before the merge.
    hidden->setActive(false);

    // The result counts the parts merged, here the three posts, not the meshes made, which is one.
    EXPECT_EQ(content::visuals::mergeStaticParts(*tile), 3);

    // The three posts are one mesh on "Combined/concrete"; the lone lamp, the shadow and the hidden
    // post keep theirs; the posts' objects stay, without renderers.
    engine::Transform* merged = root->find("Combined/concrete");
    ASSERT_NE(merged, nullptr);
    auto* r = merged->gameObject()->getComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    // Three boxes of 12 triangles each.
    EXPECT_EQ(r->mesh->triangleCount(), 36u);
    EXPECT_EQ(r->sharedMaterial, content::visuals::MaterialLibrary::current().material("concrete"));
    // The posts' offsets are baked into the vertices: centres at x = 0, 4 and 8 with a width of
    // 0.5 span -0.25 to 8.25. HiddenPost, centred at 9 and 1 wide, would push the maximum to 9.5.
    EXPECT_NEAR(r->mesh->bounds().min.x, -0.25f, 1e-5f);
    EXPECT_NEAR(r->mesh->bounds().max.x, 8.25f, 1e-5f);
    EXPECT_NEAR(r->mesh->bounds().max.y, 2.0f, 1e-5f);
    for (const char* post : {"Post_0", "Post_1", "Post_2"}) {
        ASSERT_NE(root->find(post), nullptr) << post;
        EXPECT_EQ(root->find(post)->gameObject()->getComponent<MeshRenderer>(), nullptr) << post;
    }
    EXPECT_NE(root->find("Lamp")->gameObject()->getComponent<MeshRenderer>(), nullptr);
    EXPECT_TRUE(root->find("Shadow")->gameObject()->getComponent<MeshRenderer>()->castsBlobShadow);
    EXPECT_NE(root->find("Hidden/HiddenPost")->gameObject()->getComponent<MeshRenderer>(), nullptr);
    // A material with a single part gets no node here, so concrete is the only child.
    EXPECT_EQ(root->find("Combined")->childCount(), 1);

    engine::GameObject* a = engine::instantiate(*tile);
    engine::GameObject* b = engine::instantiate(*tile);
    auto* ra = a->transform()->find("Combined/concrete")->gameObject()->getComponent<MeshRenderer>();
    auto* rb = b->transform()->find("Combined/concrete")->gameObject()->getComponent<MeshRenderer>();
    // Compares pointers: the copies refer to the template's mesh object, not to equal duplicates.
    EXPECT_EQ(ra->mesh, r->mesh);
    EXPECT_EQ(rb->mesh, r->mesh);
}

TEST_F(StaticMergeTest, NothingToMergeLeavesTheTemplateAlone) {
    engine::GameObject* tile = engine::GameObject::createTemplate("Tile");
    content::addPart(tile->transform(), {"One", PART_SHAPE::BOX, "concrete", {0, 0, 0}, {1, 1, 1}});
    content::addPart(tile->transform(), {"Two", PART_SHAPE::BOX, "steel", {0, 0, 0}, {1, 1, 1}});
    // Two parts, but each is alone in its material, so not even an empty Combined node is added.
    EXPECT_EQ(content::visuals::mergeStaticParts(*tile), 0);
    EXPECT_EQ(tile->transform()->find("Combined"), nullptr);
}

} // namespace
