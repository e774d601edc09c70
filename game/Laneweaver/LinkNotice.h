#pragma once
// A small notice for a store link that could not be opened. The game's store links (the rating
// pages, the maker's page, the other game's, the privacy terms) go through openOrTell(): it opens
// the address, and when it cannot be opened (an address that is not http(s), no xdg-open, or
// xdg-open finding nothing to open it with, which is known once it has ended), every notice on
// screen then says so, with the address, for SHOW_SECONDS (unscaled, so it also reads over a
// paused game) instead of the press doing nothing. The reason is in the log.
// The notice's object stays active; it shows and hides its `box`.
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/References.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace Laneweaver {

class LinkNotice final : public engine::Component {
    LW_COMPONENT(LinkNotice)

  public:
    static constexpr float SHOW_SECONDS = 4.0f;

    // Opens `url`; false, and a notice at once, when it could not even be handed to the opener; a
    // notice later when the opener fails.
    static bool openOrTell(std::string_view url);

    engine::Handle<engine::GameObject> box; // shown while the notice reads
    engine::Handle<engine::ui::Text> message;

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(box, "Notice box");
        v(message, "Notice message");
    }
    bool IsShowing() const { return _left > 0.0f; }

  protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    void receiveUnopened(std::string url);

    static inline Assets::Source::Utilities::Event<LinkNotice, std::string> onUnopened{
        "onUnopened", Assets::Source::Utilities::NoListeners::Level::INFO};
    float _left = 0.0f;
};

} // namespace Laneweaver
