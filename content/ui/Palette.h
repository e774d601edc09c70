#pragma once
// The game's interface colours, for every screen (the race screen, its pause menu and game-over
// panel, the title menu, the garage, the ad, rating and loading windows). The meanings hold
// everywhere: yellow is cash and score, green buys, confirms and goes, red is danger, locked and
// crash, white informs. Panels are dark, translucent and rounded (the "ui_panel" picture, drawn
// in `panel`, keeps its own colour). The widgets' ready-made styles are in content/ui/Styles.h.
#include <glm/glm.hpp>

namespace content::ui::palette {

// What the colours mean.
inline constexpr glm::vec4 yellow{1.0f, 0.84f, 0.25f, 1.0f}; // cash and score
inline constexpr glm::vec4 green{0.2f, 0.78f, 0.35f, 1.0f};  // buy, confirm, go: the primary action
inline constexpr glm::vec4 red{0.92f, 0.3f, 0.28f, 1.0f};    // danger, locked, crash
inline constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};    // information
inline constexpr glm::vec4 muted{0.62f, 0.7f, 0.8f, 1.0f};   // labels and secondary information
// The same colours in rich text, for a figure inside a line ("Best Score  <color=#ffd640>…").
inline constexpr const char* yellowTag = "#ffd640";
inline constexpr const char* mutedTag = "#9fb4cc";
// Lighter tints of green and red for symbols on the dark round controls (the pedals, check, close).
inline constexpr glm::vec4 greenSymbol{0.45f, 1.0f, 0.55f, 1.0f};
inline constexpr glm::vec4 redSymbol{1.0f, 0.45f, 0.4f, 1.0f};

// Surfaces.
inline constexpr glm::vec4 panel{1.0f, 1.0f, 1.0f, 1.0f};          // the panel picture as it is drawn
inline constexpr glm::vec4 backdrop{0.01f, 0.02f, 0.05f, 0.72f};   // behind a modal window
inline constexpr glm::vec4 dim{0.0f, 0.0f, 0.0f, 0.55f};           // behind the race's own panels
inline constexpr glm::vec4 screen{0.05f, 0.08f, 0.14f, 1.0f};      // a screen of its own (loading)
inline constexpr glm::vec4 slate{0.25f, 0.31f, 0.42f, 1.0f};       // a secondary button's face
inline constexpr glm::vec4 quiet{0.16f, 0.19f, 0.26f, 1.0f};       // a button to leave by (Quit)
inline constexpr glm::vec4 choice{0.2f, 0.25f, 0.34f, 1.0f};       // a choice not taken
inline constexpr glm::vec4 chosen{0.3f, 0.42f, 0.6f, 1.0f};        // the choice taken
inline constexpr glm::vec4 controlFace{0.05f, 0.07f, 0.1f, 0.72f}; // a round control over the road
inline constexpr glm::vec4 track{1.0f, 1.0f, 1.0f, 0.14f};         // the empty part of a bar or ring
inline constexpr glm::vec4 rim{1.0f, 1.0f, 1.0f, 0.3f};            // the ring of a round control
inline constexpr glm::vec4 padFace{0.04f, 0.05f, 0.08f, 0.8f};     // an on-screen driving control
inline constexpr glm::vec4 padRim{1.0f, 1.0f, 1.0f, 0.25f};        // and its ring
inline constexpr glm::vec4 frame{1.0f, 1.0f, 1.0f, 0.9f};          // the frame round a chosen choice
inline constexpr glm::vec4 well{1.0f, 1.0f, 1.0f, 0.08f};          // a recess in a panel (the gear)
inline constexpr glm::vec4 lockedIcon{0.55f, 0.55f, 0.58f, 1.0f};  // the picture of a locked item
inline constexpr glm::vec4 unlit{1.0f, 1.0f, 1.0f, 0.28f};         // a star or mark not given

} // namespace content::ui::palette
