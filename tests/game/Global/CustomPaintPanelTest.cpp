// Custom paints: the cash must be more than the price, a colour is paid for once and remembered,
// and it goes on the shared material of the car's body, so everything drawn with it shows it.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "game/Global/CustomPaintPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <memory>

namespace data_test {
namespace {

using engine::GameObject;

// Runs CustomPaintPanel on one car and three colours, and checks what a purchase does to the cash,
// the stored keys, the button marks and the material. SetUp builds the car and the buttons;
// makePanel wires them to a panel and steps once so that it starts. Values a test wants restored
// must therefore be in Prefs before makePanel is called. The car's body and a separate spoiler
// hold the same material object, so one colour change shows on both.
class CustomPaintPanelTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        material = std::make_shared<engine::render::Material>("Body", glm::vec4(1.0f));
        car = GameObject::create("Car_Test");
        GameObject::create("FirstPersonCamera")->transform()->setParent(car->transform(), false);
        GameObject* body = GameObject::create("Body");
        body->transform()->setParent(car->transform(), false);
        GameObject* mesh = GameObject::create("BodyMesh");
        mesh->transform()->setParent(body->transform(), false);
        mesh->addComponent<engine::render::MeshRenderer>(nullptr, material);
        // Another object drawn with the same material.
        other = GameObject::create("Spoiler")->addComponent<engine::render::MeshRenderer>(nullptr, material);
        for (int i = 0; i < 3; ++i) {
            GameObject* button = GameObject::create("CustomPaint" + std::to_string(i));
            // The order matters because the marks are read by child index: 0 is Lock, 1 is Price,
            // 2 is Swatch.
            for (const char* mark : {"Lock", "Price", "Swatch"})
                GameObject::create(mark)->transform()->setParent(button->transform(), false);
            buttons.push_back(button);
        }
    }
    CustomPaintPanel* makePanel() {
        auto* panel = GameObject::create("CustomPaintPanel")->addComponent<CustomPaintPanel>();
        panel->customCars = {car};
        panel->customColors = {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}};
        // Colour, price and button belong together by index: 0 is white at 0, 1 is red at 300, 2
        // is blue at 800.
        panel->paintPrice = {0, 300, 800};
        for (GameObject* b : buttons)
            panel->paintButton.emplace_back(b->transform());
        // Steps only after all lists are filled, since the panel restores stored colours from them
        // when it starts.
        step();
        return panel;
    }
    bool forSale(int i) const {
        return buttons[std::size_t(i)]->transform()->getChild(0)->gameObject()->activeSelf();
    }
    int32_t& cash() { return containers().profile.userCash; }

    std::shared_ptr<engine::render::Material> material;
    GameObject* car = nullptr;
    engine::render::MeshRenderer* other = nullptr;
    std::vector<GameObject*> buttons;
};

TEST_F(CustomPaintPanelTest, AColourIsBoughtOnlyWithMoreCashThanItsPriceAndThenPaintsTheSharedMaterial) {
    containers().profile.initializeContainer();
    CustomPaintPanel* panel = makePanel();
    struct Case {
        int32_t cash;
        bool bought;
        int32_t cashAfter;
    };
    // Cash equal to the price is refused, and 301 buys and leaves 1. The refused case has to come
    // first, as both use one panel and a purchase stays.
    for (const Case c : {Case{300, false, 300}, Case{301, true, 1}}) {
        SCOPED_TRACE(c.cash);
        cash() = c.cash;
        panel->SetPaint(1);
        EXPECT_EQ(cash(), c.cashAfter);
        EXPECT_EQ(engine::Prefs::getInt("CustomPaint1", 0), c.bought ? 6676 : 0);
        EXPECT_EQ(forSale(1), !c.bought);
        EXPECT_EQ(material->color(), c.bought ? glm::vec4(1, 0, 0, 1) : glm::vec4(1.0f));
    }
    EXPECT_EQ(other->sharedMaterial->color(), glm::vec4(1, 0, 0, 1))
        << "the shared material shows everywhere";
    // The car's object name is the key for its chosen colour index; the default -1 tells a missing
    // key from colour 0.
    EXPECT_EQ(engine::Prefs::getInt("Car_Test", -1), 1);
    EXPECT_TRUE(buttons[1]->transform()->getChild(2)->gameObject()->activeSelf()) << "only two marks hide";
    // Bought, it is free again later, as long as the cash is more than its price.
    panel->SetPaint(0);
    cash() = 301;
    panel->SetPaint(1);
    EXPECT_EQ(cash(), 301);
    EXPECT_EQ(material->color(), glm::vec4(1, 0, 0, 1));
    cash() = 300;
    panel->SetPaint(0);
    EXPECT_EQ(material->color(), glm::vec4(1, 1, 1, 1)) << "colour 0 only needs more cash than 0";
    cash() = 300;
    // 300 is not more than 300, so red is refused and both the white and the stored index 0 stay.
    panel->SetPaint(1);
    EXPECT_EQ(material->color(), glm::vec4(1, 1, 1, 1))
        << "a bought colour too needs more cash than its price";
    EXPECT_EQ(engine::Prefs::getInt("Car_Test", -1), 0);
}

TEST_F(CustomPaintPanelTest, TheBoughtColoursAndEachCarsChoiceComeBackAtTheNextStart) {
    engine::Prefs::setInt("CustomPaint2", 6676);
    engine::Prefs::setInt("Car_Test", 2);
    makePanel();
    EXPECT_FALSE(forSale(2));
    EXPECT_TRUE(forSale(1));
    // Index 2 is blue, put on by the start alone without a call to SetPaint.
    EXPECT_EQ(material->color(), glm::vec4(0, 0, 1, 1));
}

} // namespace
} // namespace data_test
