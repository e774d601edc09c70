#pragma once
// The content's generated looks hash with the engine's small integer hashes.
#include "engine/core/Hash.h"

namespace content::visuals {
using engine::hash;
using engine::hashName;
using engine::unitOf;
} // namespace content::visuals
