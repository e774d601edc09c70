// The mesh file format (an OBJ subset): faces, colours, texture coordinates, and errors that name
// the file and the line.
#include "engine/render/MeshFile.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace engine::render;

TEST(MeshFile, ReadsFacesColoursAndTextureCoordinates) {
    const char* text = "# a ramp\n"
                       "o ramp\n"
                       "v 0 0 0 1 0 0\n"
                       "v 1 0 0 1 0 0\n"
                       "v 1 0 1 1 0 0\n"
                       "v 0 0 1\n"
                       "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                       "vn 0 1 0\n"
                       "f 4/4/1 3/3/1 2/2/1 1/1/1\n"
                       "f -4 -3 -2\n";
    auto mesh = parseMeshText(text, "ramp.obj");
    ASSERT_TRUE(mesh) << mesh.error();
    EXPECT_EQ((*mesh)->name(), "ramp");
    EXPECT_EQ((*mesh)->triangleCount(), 3u);
    const Vertex& first = (*mesh)->vertices()[0];
    // 4 3 2 1 goes clockwise seen from above (our axes): the face points up.
    EXPECT_NEAR(first.normal.y, 1.0f, 1e-5f);
    EXPECT_EQ(first.color, glm::u8vec4(255, 64, 64, 255)); // a flat face takes its corners' mean colour
    EXPECT_EQ(first.uv, glm::vec2(0, 1));
    // The second face was given the other way round: it points down.
    EXPECT_NEAR((*mesh)->vertices()[4].normal.y, -1.0f, 1e-5f);
}

TEST(MeshFile, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c :
         {Case{"v 0 0 0\nv 1 0\n", "car.obj:2: a position needs 3 numbers"},
          Case{"v 0 0 x\n", "car.obj:1: bad number 'x'"},
          Case{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n", "car.obj:4: corner '9' names no vertex (there are 3)"},
          Case{"v 0 0 0\nv 1 0 0\nf 1 2\n", "car.obj:3: a face needs at least 3 corners"},
          Case{"v 0 0 0\nbogus 1\n", "car.obj:2: unknown statement 'bogus'"},
          Case{"v 0 0 0\n", "car.obj: no faces"}}) {
        auto mesh = parseMeshText(c.text, "car.obj");
        ASSERT_FALSE(mesh) << c.text;
        EXPECT_NE(mesh.error().find(c.error), std::string::npos) << mesh.error();
    }
}

TEST(MeshFile, LoadsFromDiskAndNamesAMissingFile) {
    testing_support::TempDir dir;
    std::ofstream(dir / "tri.obj") << "v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\n";
    auto mesh = loadMeshFile(dir / "tri.obj");
    ASSERT_TRUE(mesh) << mesh.error();
    EXPECT_EQ((*mesh)->triangleCount(), 1u);
    auto missing = loadMeshFile(dir / "none.obj");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("none.obj' cannot be opened"), std::string::npos);
}

} // namespace
