#include "catalogue/material_density.h"

#include "catalogue/material_table.h"

namespace kalvor::catalogue {

const engine::MaterialDensityScreenData kMaterialDensityScreen{
    .materials = MaterialTable(),
    .list = {.x1 = 9,
             .y1 = 5,
             .x2 = 72,
             .y2 = engine::ScreenRowsMinus(4),
             .columnWidth = 31,
             .scrollByPage = true,
             .shadow = engine::ShadowKind::kSolid},
};

}  // namespace kalvor::catalogue
