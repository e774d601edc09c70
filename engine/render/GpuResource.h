#pragma once
// What a GPU backend keeps for a mesh or texture: made on first use, re-made when the CPU data's
// version changes or the context it was made in is gone, released with the owner. The GL backend
// derives from it.
#include <cstdint>
#include <memory>

namespace engine::render {

class GpuResource {
  public:
    virtual ~GpuResource() = default;
    std::uint64_t uploadedVersion = 0;
    std::uint64_t contextGeneration = 0;
};

// The slot a mesh or texture keeps its GPU copy in.
struct GpuSlot {
    std::unique_ptr<GpuResource> resource;
};

} // namespace engine::render
