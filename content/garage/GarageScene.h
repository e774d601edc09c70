#pragma once
// The garage scene ("garage"): the showroom of the chosen world with every catalogue car on its
// turntable (one shown at a time), the camera that frames it, and the garage screen.
namespace content {

void buildGarage();

} // namespace content
