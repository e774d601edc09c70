#pragma once
// What the paint and wheel panels share: one slot button per catalogue slot, copied from the
// interface container's template into the panel's layout, a lock mark and the price on each slot
// not owned yet (refreshed every tenth frame), a frame round the garage's current selection, and,
// while the panel is open, its report on its own onActive event when it opens and then every
// thirtieth frame. Each panel says where its template, slots and selection come from and how a
// button is dressed.
#include "game/Assets/Source/UI/Base/BasePanel.h"
#include "game/Assets/Source/UI/Components/SlotPanelSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Source::UI::Components {

// Whether a slot is owned, and its price.
struct SlotState {
    bool isUnlocked = false;
    uint16_t price = 0;
};

template <class SlotButton, class Slot> class SlotButtonsPanel : public Base::BasePanel {
  public:
    // The catalogue's slots, and the buttons made for them in slot order.
    std::vector<Slot>* slotRecords = nullptr;
    std::vector<engine::Handle<engine::ui::Button>> slotControls;
    std::vector<engine::Handle<SlotButton>> slotButtons;
    int32_t counter = 0, counterMax = 10;
    int32_t repeatCounter = 0, repeatCounterMax = 30;

    void initializePanel() override {
        panel = gameObject();
        slotButton = slotTemplate();
        slotRecords = slotList();
        counter = counterMax;
        repeatCounter = repeatCounterMax;
    }

    void spawnSlotButtons() override {
        const engine::GameObject* slotTemplate = slotButton.get();
        if (!slotTemplate || !slotRecords) return;
        for (std::size_t i = 0; i < slotRecords->size() && i < 255; ++i) {
            engine::GameObject* copy = slots::spawn(*slotTemplate, panel.get(), buttonName(), i);
            auto* button = copy->getComponent<SlotButton>();
            if (!button) continue;
            button->initializeButton(int32_t(i));
            auto* control = copy->getComponent<engine::ui::Button>();
            slotControls.emplace_back(control);
            slotButtons.emplace_back(button);
            dress(*button, control, (*slotRecords)[i]);
        }
    }

    // Each button's lock mark and price, shown exactly while its slot is not owned.
    void refreshLocks() {
        if (!slotRecords) return;
        for (std::size_t i = 0; i < slotButtons.size() && i < slotRecords->size(); ++i) {
            SlotButton* button = slotButtons[i].get();
            if (!button) continue;
            const SlotState specs = stateOf((*slotRecords)[i]);
            slots::show(button->lockImage.get(), !specs.isUnlocked);
            if (engine::ui::Text* price = button->priceText.get()) {
                slots::show(price->gameObject(), !specs.isUnlocked);
                if (!specs.isUnlocked) slots::showPrice(price, specs.price, _scratch);
            }
        }
    }

    void visitReferences(engine::ReferenceVisitor& v) override {
        BasePanel::visitReferences(v);
        v(slotControls);
        v(slotButtons);
    }

  protected:
    SlotButtonsPanel() = default;
    SlotButtonsPanel(const SlotButtonsPanel& other) : BasePanel(other) {}

    virtual engine::Handle<engine::GameObject> slotTemplate() const = 0;
    virtual std::vector<Slot>* slotList() const = 0;
    virtual const char* buttonName() const = 0;
    virtual int selectedIndex() const = 0; // -1 without a garage
    virtual void dress(SlotButton& button, engine::ui::Button* control, const Slot& slot) = 0;
    virtual engine::GameObject* chosenMark(SlotButton& button) const = 0;
    virtual SlotState stateOf(const Slot& slot) const = 0;

    // Tells the buy button at once which kind the player is looking at.
    void onEnable() override {
        if (_started) reportActive(panelType);
    }
    void start() override {
        initializePanel();
        spawnSlotButtons();
        refreshLocks();
        refreshChosen();
        _started = true;
        reportActive(panelType);
    }
    void update() override {
        refreshChosen();
        if (--counter <= 0) {
            counter = counterMax;
            refreshLocks();
        }
        if (--repeatCounter <= 0) {
            repeatCounter = repeatCounterMax;
            reportActive(panelType);
        }
    }

  private:
    // The frame round the current selection, moved as soon as the selection changes.
    void refreshChosen() {
        const int chosen = selectedIndex();
        if (chosen == _chosen) return;
        _chosen = chosen;
        for (std::size_t i = 0; i < slotButtons.size(); ++i)
            if (SlotButton* button = slotButtons[i].get()) slots::show(chosenMark(*button), int(i) == chosen);
    }

    bool _started = false;
    int _chosen = -1;
    std::string _scratch;
};

} // namespace Assets::Source::UI::Components
