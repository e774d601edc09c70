// The interface container's check of its slot-button templates.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::DataControl::UI::UiDataContainer;
using engine::LogLevel;

using UiTest = DataTest;

// Removes button templates from the interface container, initialises it and reads the error log.
// Initialising sets the static instance and goes on past a missing template, so one run reports
// each of the three checked ones. The check is repeated on every call, which lets the second test
// run it twice on one container.
TEST_F(UiTest, ReportsEachMissingSlotButtonTemplateInOrder) {
    UiDataContainer& ui = containers().ui;
    ui.paintSlotButton.reset();
    ui.wheelSlotButton.reset();
    ui.upgradeButton.reset();
    ui.popUpAddCashPanel.reset(); // not one of the checked templates

    ui.initializeContainer();

    EXPECT_EQ(UiDataContainer::instance, &ui);
    // Comparing the whole list in log order also catches an extra error, such as one for the
    // pop-up panel that is removed above.
    std::vector<std::string> errors;
    for (const auto& line : log.lines())
        if (line.level == LogLevel::ERROR) errors.push_back(line.message);
    EXPECT_EQ(errors, (std::vector<std::string>{"Paint slot button prefab is null",
                                                "Wheel slot button prefab is null",
                                                "Upgrade slot button prefab is null"}));
}

TEST_F(UiTest, ReportsOnlyTheMissingOnes) {
    UiDataContainer& ui = containers().ui;
    ui.initializeContainer();
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, ""), 0u);

    ui.wheelSlotButton.reset();
    // The first run logged no error, so the total of 1 belongs to this second run alone.
    ui.initializeContainer();
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, ""), 1u);
    EXPECT_TRUE(log.has(LogLevel::ERROR, "Wheel slot button prefab is null"));
}

} // namespace
} // namespace data_test
