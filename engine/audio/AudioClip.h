#pragma once
// A sound clip of the content, known by its name. For now it carries nothing else: the sound
// system resolves the name to its samples when it plays the clip.
#include <string>

namespace engine {

struct AudioClip {
    std::string name;

    bool operator==(const AudioClip&) const = default;
};

} // namespace engine
