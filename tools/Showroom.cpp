// Pictures of every car model, wheel pack and traffic car, to look at them outside a race.
//
//   laneweaver_showroom OUT_DIR    OUT_DIR/cars.png    a row per car model: front three-quarter,
//                                                      rear three-quarter braking, the race's chase
//                                                      view, the rear braking
//                                  OUT_DIR/wheels.png  every wheel pack from its outer side and at an angle
//                                  OUT_DIR/traffic.png every traffic car that has parts, front and rear
#include "content/Templates.h"
#include "content/visuals/ModelStage.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/Png.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace {

using engine::render::Image;

// Sheet layout, render size and camera aspect all come from this pair, here 480 / 300 = 1.6, so
// changing it reshapes the view as well as the grid.
constexpr int CELL_W = 480, CELL_H = 300;

// Column and row count cells, not pixels: column 1, row 2 starts at x 480, y 600. A cell larger
// than CELL_W by CELL_H would spill over its neighbours.
void paste(Image& sheet, const Image& cell, int column, int row) {
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x)
            sheet.set(column * CELL_W + x, row * CELL_H + y, cell.at(x, y));
}

using Shot = std::function<void(content::visuals::ModelStage&)>;

// Runs the shots row by row on one shared stage, which each shot sets up with begin before adding
// its model. The first failed render ends the sheet with nothing written; true means it was saved
// or had no rows.
bool writeSheet(engine::render::Renderer& renderer, const std::filesystem::path& path,
                const std::vector<std::vector<Shot>>& rows) {
    if (rows.empty()) return true;
    std::size_t columns = 0;
    for (const auto& r : rows)
        columns = std::max(columns, r.size());
    // As wide as the longest row; cells that a shorter row lacks keep this dark grey.
    Image sheet(int(columns) * CELL_W, int(rows.size()) * CELL_H, {40, 40, 44, 255});
    content::visuals::ModelStage stage;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            rows[r][c](stage);
            auto image = renderer.renderImage(stage.frame(), CELL_W, CELL_H);
            if (!image) {
                std::fprintf(stderr, "showroom: %s\n", image.error().c_str());
                return false;
            }
            paste(sheet, *image, int(c), int(r));
        }
    if (auto written = engine::render::writePng(path, sheet); !written) {
        std::fprintf(stderr, "showroom: %s\n", written.error().c_str());
        return false;
    }
    std::printf("%s\n", path.string().c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    engine::render::RenderDevice::Options options;
    options.headless = true;
    options.width = CELL_W;
    options.height = CELL_H;
    auto device = engine::render::RenderDevice::create(options);
    if (!device) {
        std::fprintf(stderr, "showroom: %s\n", device.error().c_str());
        return 1;
    }
    auto renderer = engine::render::Renderer::create(**device);
    if (!renderer) {
        std::fprintf(stderr, "showroom: %s\n", renderer.error().c_str());
        return 1;
    }
    engine::Runtime runtime;
    // Comes before the findTemplate calls below, whose pointers the shots keep until their sheets
    // are drawn.
    content::createTemplates();

    const float aspect = float(CELL_W) / float(CELL_H);
    const engine::GameObject* stock = content::findTemplate("Wheels_StockSteel");
    // Nothing is drawn while these fill up. The shots run later, inside writeSheet, so they
    // capture by value: a reference to the loop's model would dangle by then.
    std::vector<std::vector<Shot>> cars, wheels, traffic;
    for (const content::TemplateInfo& info : content::templateTable()) {
        const engine::GameObject* model = content::findTemplate(info.name);
        if (!model) continue;
        if (info.kind == content::TEMPLATE_KIND::GARAGE_CAR) {
            cars.push_back({
                [=](auto& s) {
                    // Cars face +z, so an eye at positive z sees the front and one at negative z
                    // the rear.
                    s.begin({4.6f, 1.9f, 5.4f}, {0, 0.55f, 0}, aspect);
                    s.addCar(*model, stock);
                },
                [=](auto& s) {
                    s.begin({-4.4f, 1.7f, -5.6f}, {0, 0.55f, 0}, aspect);
                    s.addCar(*model, stock, true);
                },
                [=](auto& s) {
                    s.begin({0, 2.5f, -6.0f}, {0, 0, 12}, aspect, 60.0f);
                    s.addCar(*model, stock);
                },
                [=](auto& s) {
                    s.begin({0.8f, 1.3f, -6.5f}, {0, 0.6f, 0}, aspect);
                    s.addCar(*model, stock, true);
                },
            });
        } else if (info.kind == content::TEMPLATE_KIND::GARAGE_WHEEL) {
            // Raises the wheels to the height the first shot uses for both eye and target, so that
            // view is level.
            const glm::mat4 up = glm::translate(glm::mat4(1.0f), {0, 1.05f, 0});
            wheels.push_back({
                [=](auto& s) {
                    s.begin({-7.0f, 1.05f, 0}, {0, 1.05f, 0}, aspect);
                    s.addTemplate(*model, up);
                },
                [=](auto& s) {
                    s.begin({-5.2f, 2.2f, 4.2f}, {0, 1.0f, 0}, aspect);
                    s.addTemplate(*model, up);
                },
            });
        } else if (info.kind == content::TEMPLATE_KIND::TRAFFIC_CAR && !model->children().empty()) {
            // Framed by its size: a bus stands further off than a hatchback.
            const auto* box = model->getComponent<engine::BoxCollider>();
            // The larger of length / 4.5 and height / 1.6 sets the distance, never below 1. A box
            // 12 long and 3.2 high gives max(2.67, 2) = 2.67; one 4 long and 1.5 high stays at 1,
            // as does a car without a box.
            const float far = box ? std::max(1.0f, std::max(box->size.z / 4.5f, box->size.y / 1.6f)) : 1.0f;
            const float mid = box ? box->center.y : 1.0f;
            traffic.push_back({
                [=](auto& s) {
                    // Only the offset is scaled; the box's centre height is added afterwards to
                    // eye and target alike, so the slant of the view stays the same at any size.
                    s.begin(glm::vec3(5.2f, 1.6f, 6.2f) * far + glm::vec3(0, mid, 0), {0, mid, 0}, aspect);
                    s.addTemplate(*model, glm::mat4(1.0f));
                },
                [=](auto& s) {
                    s.begin(glm::vec3(-5.0f, 1.6f, -6.6f) * far + glm::vec3(0, mid, 0), {0, mid, 0}, aspect);
                    s.addTemplate(*model, glm::mat4(1.0f), true);
                },
            });
        }
    }
    bool ok = writeSheet(**renderer, out / "cars.png", cars);
    // The call stands left of && so this sheet is still tried after an earlier one failed, while
    // ok stays false.
    ok = writeSheet(**renderer, out / "wheels.png", wheels) && ok;
    ok = writeSheet(**renderer, out / "traffic.png", traffic) && ok;
    // Comes after the last sheet, since the shots use the templates until then.
    runtime.shutdown();
    return ok ? 0 : 1;
}
