/*
 * Works out the cash shortfall for a refused purchase and puts it into the pop-up's message.
 */
#include "game/Assets/Source/UI/Components/PopUpAddCash.h"

#include "game/Assets/Source/DataControl/Profile/ProfileDataContainer.h"

#include <fmt/format.h>

namespace Assets::Source::UI::Components {

void PopUpAddCash::setPanelData(uint16_t price) {
    const auto* profile = DataControl::Profile::ProfileDataContainer::instance.get();
    // Without a profile the cash counts as 0, so the whole price is reported missing.
    moneyPresent = profile ? profile->getUserCash() : 0;
    itemPrice = price;
    // A price of 500 against 120 cash gives 380.
    moneyToAdd = itemPrice - moneyPresent;
    message =
        fmt::format("You still need <size=25><color=red>{}</color></size> cash to get this.", moneyToAdd);
    if (engine::ui::Text* text = popUpMessageText.get()) text->setText(message);
}

} // namespace Assets::Source::UI::Components
