#pragma once
// A listener of static events. Scene components call subscribe() each time they are enabled and
// unsubscribe() each time they are disabled, so a component that is switched off and on again holds
// exactly one handler per event. Plain (non-scene) objects subscribe in their constructor and
// unsubscribe in their destructor.
namespace Assets::Source::Utilities {

class IMessaging {
  public:
    virtual ~IMessaging() = default;
    virtual void subscribe() = 0;
    virtual void unsubscribe() = 0;
};

} // namespace Assets::Source::Utilities
