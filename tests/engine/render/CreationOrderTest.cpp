// The number materials and meshes are drawn in the order of: rising as they are made, a fresh one for
// a copy, and its own kept through an assignment.
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::render;

TEST(CreationOrder, RisesAsResourcesAreMadeAndCopiesAreMadeAnew) {
    Material first("First");
    Mesh mesh("Mesh");
    Material second("Second");
    EXPECT_LT(first.creationOrder(), mesh.creationOrder());
    EXPECT_LT(mesh.creationOrder(), second.creationOrder());

    const std::shared_ptr<Material> copied = first.copy();
    EXPECT_GT(copied->creationOrder(), second.creationOrder());
    const Material constructed(second);
    EXPECT_GT(constructed.creationOrder(), copied->creationOrder());

    // An assignment takes the settings, never the number: two materials never share one.
    const std::uint64_t before = first.creationOrder();
    first = second;
    EXPECT_EQ(first.name(), "Second");
    EXPECT_EQ(first.creationOrder(), before);
}

} // namespace
