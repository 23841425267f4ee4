#include "catalogue/area.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"acre"_pc,                               Mark::kNone,   4046.8564224L},
    Unit{"acre (U.K.)"_pc,                        Mark::kNone,   4046.832141407L},
    Unit{"acre (U.S., survey)"_pc,                Mark::kNone,   4046.87261L},
    Unit{"are"_pc,                                Mark::kNone,   100},
    Unit{"barn"_pc,                               Mark::kNone,   1e-28L},
    Unit{"centares"_pc,                           Mark::kNone,   1},
    Unit{"circular inch (cir in)"_pc,             Mark::kNone,   0.0005067075L},
    Unit{"circular mil (cir mil)"_pc,             Mark::kNone,   5.0670748e-10L},
    Unit{"darcy"_pc,                              Mark::kNone,   9.869233e-13L},
    Unit{"hectare (ha)"_pc,                       Mark::kSecond, 1e4L},
    Unit{"roods (U.K.)"_pc,                       Mark::kNone,   1011.7141L},
    Unit{"section"_pc,                            Mark::kNone,   2589988.1L},
    Unit{"square centimetre (cm²)"_pc,            Mark::kSecond, 1e-4L},
    Unit{"square chain (Gunter's)"_pc,            Mark::kNone,   404.68564L},
    Unit{"square chain (Ramsden's)"_pc,           Mark::kNone,   929.0304L},
    Unit{"square decimetre (dm²)"_pc,             Mark::kSecond, 0.01L},
    Unit{"square dekametre (dam²)"_pc,            Mark::kSecond, 100},
    Unit{"square feet (ft²)"_pc,                  Mark::kNone,   0.09290304L},
    Unit{"square feet (U.S. survey)"_pc,          Mark::kNone,   0.092903412L},
    Unit{"square hectometres (hm²)"_pc,           Mark::kSecond, 1e4L},
    Unit{"square inches (in²) "_pc,               Mark::kNone,   0.00064516L},
    Unit{"square kilometres (km²)"_pc,            Mark::kSecond, 1e6L},
    Unit{"square links (Gunter's)"_pc,            Mark::kNone,   0.040468564L},
    Unit{"square links (Ramdan's)"_pc,            Mark::kNone,   0.09290304L},
    Unit{"square metre (m²)"_pc,                  Mark::kSi,     1},
    Unit{"square millimetres (mm²)"_pc,           Mark::kSecond, 1e-6L},
    Unit{"square mils"_pc,                        Mark::kNone,   6.4516e-10L},
    Unit{"square miles (mi²) (international)"_pc, Mark::kNone,   2589988},
    Unit{"square miles (mi²) (U.S. statute)"_pc,  Mark::kNone,   2589998},
    Unit{"square rod"_pc,                         Mark::kNone,   25.29285264L},
    Unit{"square yards (yd²)"_pc,                 Mark::kNone,   0.83612736L},
    Unit{"township (U.S.)"_pc,                    Mark::kNone,   93239571.6L},
};
// clang-format on

}  // namespace

const engine::ScreenDescription kAreaScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 4,
                          .y1 = 5,
                          .x2 = 76,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 36,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kPlain,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
