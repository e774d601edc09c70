// The slot buttons on their own: what each sends, and what a click logs with nobody listening.
#include "support/TestRuntime.h"

#include "game/Assets/Source/UI/Components/CancelButton.h"
#include "game/Assets/Source/UI/Components/PaintButton.h"
#include "game/Assets/Source/UI/Components/UpgradeButton.h"
#include "game/Assets/Source/UI/Components/WheelButton.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using namespace Assets::Source::UI::Components;
using Assets::Source::GarageSystem::UPGRADE_TYPE;
using engine::LogLevel;

// The fixture is itself the listener: its two methods append each value they receive to a vector,
// so a test sees both what was sent and how often. They are public because the tests are derived
// classes and name them as &SlotButtonsTest::paint, which the language refuses for a protected
// member.
class SlotButtonsTest : public testing_support::RuntimeTest {
  public:
    void paint(uint8_t i) { paints.push_back(i); }
    void upgrade(UPGRADE_TYPE k) { upgrades.push_back(k); }

  protected:
    // Runs one frame after adding the component, so a button is clicked only once it has been
    // through a frame.
    template <class T> T* make() {
        auto* b = engine::GameObject::create("Button")->addComponent<T>();
        step();
        return b;
    }
    std::vector<uint8_t> paints;
    std::vector<UPGRADE_TYPE> upgrades;
};

TEST_F(SlotButtonsTest, AClickWithNobodyListeningOnlyLogsTheEventsLine) {
    make<CancelButton>()->onPointerClick();
    // The texts are matched letter by letter: the cancel button logs at INFO with a small l, the
    // other three at WARNING with a capital L.
    EXPECT_TRUE(log.has(LogLevel::INFO, "No listeners found for event 'onCancelClose'"));
    make<PaintButton>()->onPointerClick();
    EXPECT_TRUE(log.has(LogLevel::WARNING, "No Listeners found for event 'onPaintSelect'"));
    make<WheelButton>()->onPointerClick();
    EXPECT_TRUE(log.has(LogLevel::WARNING, "No Listeners found for event 'onWheelSelect'"));
    make<UpgradeButton>()->onPointerClick();
    EXPECT_TRUE(log.has(LogLevel::WARNING, "No Listeners found for event 'onUpgradeSelect'"));
}

TEST_F(SlotButtonsTest, EachButtonSendsWhatItWasSetUpWith) {
    // The events belong to the button classes and not to single buttons, so subscribing works
    // before a button exists.
    PaintButton::onPaintSelect.subscribe<&SlotButtonsTest::paint>(this);
    UpgradeButton::onUpgradeSelect.subscribe<&SlotButtonsTest::upgrade>(this);
    auto* p = make<PaintButton>();
    p->initializeButton(6);
    p->onPointerClick();
    auto* u = make<UpgradeButton>();
    // The set-up takes the type as an integer; the listener gets it back as an UPGRADE_TYPE.
    u->initializeButton(int32_t(UPGRADE_TYPE::BRAKING));
    u->onPointerClick();
    u->onPointerClick();
    // The subscriptions carry the fixture's address, so they are taken off while it is still
    // alive.
    PaintButton::onPaintSelect.unsubscribe<&SlotButtonsTest::paint>(this);
    UpgradeButton::onUpgradeSelect.unsubscribe<&SlotButtonsTest::upgrade>(this);
    EXPECT_EQ(paints, std::vector<uint8_t>{6});
    EXPECT_EQ(upgrades, (std::vector<UPGRADE_TYPE>{UPGRADE_TYPE::BRAKING, UPGRADE_TYPE::BRAKING}));
    EXPECT_EQ(u->pressCount(), 2);
    // The set-up names each element the upgrade button lacks.
    for (const char* line : {"Main image is null", "Overlay image is null", "Upgrade is full image is null",
                             "Upgrade price text is null"})
        EXPECT_TRUE(log.has(LogLevel::ERROR, line)) << line;
}

} // namespace
