#pragma once
// The board's engine templates, registered in plat::TemplateLibrary under the
// names the theme configuration uses: the box types ("Box4", "Box6",
// "Box10"), the cup ("Cup") and the theme map ("MapCafe"); and the layers
// their colliders sit on.
#include <cstdint>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/mesh.h"

#include "platform/physics/layer_mask.h"

namespace Qorv::Tazzle {

inline constexpr std::string_view kBoxTemplateNames[] = {"Box4", "Box6", "Box10"};
inline constexpr std::string_view kCupTemplate = "Cup";
inline constexpr std::string_view kMapTemplate = "MapCafe";

// Layers of the board's colliders.
inline constexpr int kBoxLayer = 8;
inline constexpr int kBarSlotLayer = 9;
inline constexpr std::string_view kBoxLayerName = "Box";
inline constexpr std::string_view kBarSlotLayerName = "BarSlot";

// Length of the theme map's conveyor path: 8 slots at 0.5 units each.
inline constexpr float kConveyorLength = 4.2f;
// Looks every box and cup carries: the swap picks ids 0 to 7.
inline constexpr int32_t kLookCount = 8;

// A block of `size` standing on its base, coloured per vertex; made once per
// name and kept in the mesh library.
plat::MeshRef BlockMesh(std::string name, plat::Vec3 size, plat::Color color);

// Names the board's layers and registers every template (again: a later call
// replaces the earlier ones, picking up a newly loaded palette).
void RegisterPieceTemplates();

}  // namespace Qorv::Tazzle
