#pragma once
// The few pictures the worlds are drawn with, made by code: road asphalt, sand grain and the
// facades of the city's towers with lit and dark windows.
#include "engine/render/Texture.h"

#include <memory>

namespace content::visuals {

enum class TEXTURE {
    NONE,
    ASPHALT,      // fine grey grain with the odd pebble (tinted lighter for the desert's faded road)
    SAND,         // a coarser, softer grain
    WARM_WINDOWS, // a dark facade, a grid of windows, many lit warm (homes at dusk)
    COOL_WINDOWS, // offices: a bluer facade, fewer, cooler lit windows
};

std::shared_ptr<engine::render::Texture> makeTexture(TEXTURE kind);

} // namespace content::visuals
