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

// A number for each mesh and material in the order they were made: the renderer sorts its draws
// by it rather than by address, so the same scene gives the same picture whatever the heap did
// (surfaces at the same depth show the one drawn last).
std::uint64_t nextDrawOrder();
// A mesh's or material's own number; a copy gets a number of its own.
struct DrawOrder {
    std::uint64_t value = nextDrawOrder();
    DrawOrder() = default;
    DrawOrder(const DrawOrder&) : value(nextDrawOrder()) {}
    DrawOrder& operator=(const DrawOrder&) { return *this; }
};

// The slot a mesh or texture keeps its GPU copy in.
struct GpuSlot {
    std::unique_ptr<GpuResource> resource;
};

} // namespace engine::render
