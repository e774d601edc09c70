// Reading devices, playing a script and the tilt emulation allocate nothing once the run is going.
#include "SdlSession.h"
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

#include "engine/input/Input.h"

namespace {

class InputAllocation : public testing_support::RuntimeTest {};

TEST_F(InputAllocation, SteadyFramesWithEventsAndAScriptAllocateNothing) {
    testing_support::SdlSession sdl;
    SKIP_WITHOUT_SDL(sdl);
    auto& input = engine::Input::current();
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "tap enter\nhold pad:leftx -0.7\nwait 0.02\nrelease pad:leftx\npointer 10 20\nwait 0.02\n";
    auto script = engine::parseInputScript(text, "steady.txt");
    ASSERT_TRUE(script.ok());
    input.playScript(std::move(*script));
    step(5); // the first frames size what they need

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_RIGHT;
    testing_support::AllocationScope scope;
    for (int i = 0; i < 200; ++i) {
        key.type = i % 2 ? SDL_KEYUP : SDL_KEYDOWN;
        SDL_PushEvent(&key);
        step();
        (void)input.actionAxis(engine::Action::STEER_LEFT, engine::Action::STEER_RIGHT);
        (void)engine::Input::acceleration();
    }
    EXPECT_EQ(scope.allocations(), 0u);
    EXPECT_FALSE(input.scriptPlayer().finished()); // the script was still playing throughout
}

} // namespace
