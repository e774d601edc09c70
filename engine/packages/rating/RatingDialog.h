#pragma once
// The rating window's logic: put it on the window's object. start() takes the number of game starts
// and shows the window (active object, star rating reset) once the count reaches the reminder
// threshold, unless the player has rated or declined before; otherwise it hides the window. The
// player's answer is kept in the preference store, so it holds for the life of the installation.
//
// The window itself is the game's (its content builds it on this object): a panel with five star
// buttons calling setStars(1..5) and two buttons, "Rate" calling rate() and "No, thanks" calling
// decline(). The game binds its own rate handler to the "Rate" button as well.
#include "engine/core/Component.h"

#include <cstdint>

namespace engine::rating {

class RatingDialog : public Component {
    LW_COMPONENT(RatingDialog)
  public:
    static constexpr const char* kRatedKey = "RatingDialogRated";
    static constexpr const char* kDeclinedKey = "RatingDialogDeclined";
    static constexpr std::int32_t kFlagSet = 6676;
    static constexpr int kMaxStars = 5;

    // The window opens from this many game starts on.
    int reminderThreshold = 3;

    // Shows or hides the window for the `openCount`-th start of the game.
    void start(int openCount);
    bool shown() const;

    int stars() const { return _stars; }
    void setStars(int stars);
    // The two buttons: both close the window and are remembered.
    void rate();
    void decline();

    static bool hasRated();
    static bool hasDeclined();

  private:
    int _stars = 0;
};

} // namespace engine::rating
