#pragma once
// The base of the garage's slot buttons. A slot button sits beside the engine button it answers
// (the scene or template wires the button's click to onPointerClick) and, when clicked, sends what
// it was set up with on a class-wide event of its kind; the garage master, the merchant or the
// interface master listens. The kinds keep their payload typed: a paint or wheel index, an upgrade
// kind, a buy request, or nothing.
#include "game/Assets/Source/Utilities/CustomMono.h"

namespace Assets::Source::UI::Base {

class BaseSlotButton : public Utilities::CustomMono {
  public:
    const char* typeName() const override { return "BaseSlotButton"; }

    // The click: sends the single value, then the array value (each kind overrides the one it has).
    virtual void onPointerClick() {
        sendSelectionData();
        sendSelectionDatas();
    }
    virtual void initializeButton(int32_t) {}
    virtual void sendSelectionData() {}
    virtual void sendSelectionDatas() {}

    // How many times the button was pressed (its click sound plays once each time).
    int pressCount() const { return _presses; }

  protected:
    void awake() override { initializeCustomMono(); }
    // Plays the interface click sound, once per press.
    void playClick();

  private:
    int _presses = 0;
};

} // namespace Assets::Source::UI::Base
