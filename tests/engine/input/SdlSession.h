#pragma once
// Starts SDL's events, game controllers and sensors without a display for a test, and stops them
// after. Tests call skipIfUnavailable() first: without SDL they skip with the reason.
#include <SDL2/SDL.h>
#include <string>

namespace testing_support {

class SdlSession {
  public:
    SdlSession() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        _ok = SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0;
        if (!_ok) _error = SDL_GetError();
    }
    ~SdlSession() {
        if (_ok) SDL_Quit();
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return _ok; }
    const std::string& error() const { return _error; }

  private:
    bool _ok = false;
    std::string _error;
};

} // namespace testing_support

#define SKIP_WITHOUT_SDL(session)                                                                            \
    if (!(session).ok()) GTEST_SKIP() << "SDL cannot start here (" << (session).error() << ")"
