#pragma once
// The first active object with a tag, in the active scene or among the objects kept across scene
// loads; nullptr when there is none. It walks the scene without allocating, so a component may
// look every frame until the object turns up.
#include "engine/core/GameObject.h"

#include <string_view>

engine::GameObject* findWithTag(std::string_view tag);
