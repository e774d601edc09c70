#pragma once
// Developer scenes for making picture assets, outside the player's way through the game (reached
// with --scene): a wheel pack on the plain sky, seen at an angle by a camera that carries the
// screenshot tool (Enter saves "<data folder>/Resources/Screenshots/WheelSprite<N>.png", then waits
// five seconds). "iconStudio" shows the picture as it is, "iconStudioMirrored" mirrors it left for
// right (CameraProjection), for the icons of the other side.
namespace content::devtools {

inline constexpr const char* ICON_STUDIO = "iconStudio";
inline constexpr const char* ICON_STUDIO_MIRRORED = "iconStudioMirrored";

void buildIconStudio();
void buildIconStudioMirrored();

} // namespace content::devtools
