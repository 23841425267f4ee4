#include "catalogue/material_table.h"

#include <iterator>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;

namespace {

// Approximate densities in g/cm³, as a person would look them up: the usual
// published figure for the material in the state its name gives. The list
// keeps its stored order, mostly alphabetical, so materials of different kinds
// alternate. Each run of lines is headed by the state its figures are for;
// a line whose figure is for another state says so at its end.
//
// Gases are at 0 °C and 1 atm. Those that would be liquid there carry the
// ideal-gas figure, molar mass over 22.414 L. Woods are air-dry. Bulk goods
// (grain, meal, sand, ores, powders) are loose, the voids between the grains
// counted in. Solutions are by mass.
// clang-format off
constexpr Material kMaterials[] = {
    // Gases at 0 °C and 1 atm.
    {"Acetylene (gas, STP)"_pc,          0.0011708L},

    // Liquids near 20 °C, or at the temperature in the name; solutions by mass.
    {"Acid, acetic (glacial)"_pc,        1.049L},
    {"Acid, formic (100%)"_pc,           1.220L},
    {"Acid, hydrochloric (37%)"_pc,      1.184L},
    {"Acid, hydrofluoric (100%)"_pc,     0.99L},      // anhydrous, at its boiling point (19.5 °C)
    {"Acid, nitric (70%)"_pc,            1.413L},
    {"Acid, phosphoric (85%)"_pc,        1.685L},
    {"Acid, sulfuric (97%)"_pc,          1.836L},
    {"Acid, perchloric (30%)"_pc,        1.206L},
    {"Acid, perchloric (70%)"_pc,        1.674L},
    {"Acid phosphate (ground)"_pc,       0.96L},      // loose bulk

    // Solids as a compact piece: metals, minerals, stone, plastics.
    {"Agate"_pc,                         2.6L},
    {"Air (gas, STP)"_pc,                0.0012928L}, // gas at STP
    {"Alabaster (carbonate)"_pc,         2.7L},
    {"Albite"_pc,                        2.62L},
    {"Alder wood"_pc,                    0.5L},       // wood, air-dry
    {"Alfalfa (ground)"_pc,              0.26L},      // loose bulk
    {"Aluminum (pure)"_pc,               2.713L},
    {"Aluminum (bronze)"_pc,             7.7L},
    {"Aluminum manganese"_pc,            2.73L},
    {"Amber"_pc,                         1.08L},
    {"Ammonia (gas, STP)"_pc,            0.000771L},  // gas at STP
    {"Ammonium sulfate"_pc,              1.77L},      // the crystal; granular, loose, about 0.9
    {"Amphiboles"_pc,                    3.1L},
    {"Anorthite"_pc,                     2.75L},

    // Bulk solids, loose as heaped or poured, voids included.
    {"Apples"_pc,                        0.6L},       // whole fruit in bins
    {"Argon (gas, STP)"_pc,              0.0017837L}, // gas at STP
    {"Asbestos (shredded)"_pc,           0.36L},
    {"Asbestos (slate)"_pc,              1.8L},       // solid piece; asbestos-cement slate
    {"Asbestos (solid)"_pc,              2.45L},      // solid piece
    {"Asbestos (ground)"_pc,             0.5L},
    {"Ash (European)"_pc,                0.69L},      // wood, air-dry; the timber
    {"Ashes"_pc,                         0.65L},      // coal ashes
    {"Ashes (dry, loose)"_pc,            0.6L},
    {"Ashes (wet, loose)"_pc,            0.75L},
    {"Asphalt (crushed)"_pc,             0.72L},
    {"Antimony"_pc,                      6.69L},      // solid piece
    {"Bagasse"_pc,                       0.12L},
    {"Bakelite (moulded)"_pc,            1.36L},      // solid piece
    {"Bakelite (powdered)"_pc,           0.56L},
    {"Baking Powder"_pc,                 0.72L},
    {"Ballast"_pc,                       1.7L},       // crushed stone or all-in gravel
    {"Balsa wood"_pc,                    0.176L},     // wood, air-dry
    {"Bamboo wood"_pc,                   0.7L},       // wood, air-dry; the culm wall itself
    {"Bark (loose)"_pc,                  0.24L},
    {"Barley"_pc,                        0.62L},
    {"Barley cereal (bulk)"_pc,          0.62L},      // the grain, as item 46
    {"Barronia"_pc,                      8.5L},       // solid piece; a copper-zinc-tin alloy
    {"Barytes (crushed)"_pc,             2.5L},
    {"Batytes (ground, fine)"_pc,        1.9L},
    {"Basalt"_pc,                        2.9L},       // solid piece
    {"Basswood"_pc,                      0.42L},      // wood, air-dry
    {"Bauxite (lump)"_pc,                1.3L},
    {"Beans (castor)"_pc,                0.58L},
    {"Beans (cocoa)"_pc,                 0.59L},
    {"Beans (coffee)"_pc,                0.65L},      // green (unroasted)
    {"Beans (Jack's)"_pc,                0.0L},       // no figure kept: every column shows 0
    {"Beans (navy)"_pc,                  0.77L},
    {"Beans (soya)"_pc,                  0.75L},
    {"Beech wood (European)"_pc,         0.71L},      // wood, air-dry

    // Solids as a compact piece: metals, minerals, stone, plastics.
    {"Beeswax"_pc,                       0.96L},
    {"Beets"_pc,                         0.7L},       // loose bulk; whole roots
    {"Benzene"_pc,                       0.879L},     // liquid, 20 °C
    {"Beryl"_pc,                         2.75L},
    {"Biotite"_pc,                       2.9L},
    {"Birch wood (European)"_pc,         0.65L},      // wood, air-dry
    {"Birmabrite"_pc,                    2.66L},      // aluminium-magnesium alloy
    {"Bismuth"_pc,                       9.78L},
    {"Blue gum wood"_pc,                 0.8L},       // wood, air-dry
    {"Bluestone"_pc,                     2.7L},       // the building stone
    {"Bone"_pc,                          1.8L},
    {"Borax (powdered)"_pc,              0.85L},      // loose bulk
    {"Box wood"_pc,                      0.95L},      // wood, air-dry
    {"Bran"_pc,                          0.27L},      // loose bulk
    {"Brass (70/30)"_pc,                 8.53L},
    {"Brewer's grain (dry)"_pc,          0.4L},       // loose bulk; spent grain
    {"Brewer's grain (wet)"_pc,          0.9L},       // loose bulk; spent grain
    {"Brick (fire)"_pc,                  2.2L},
    {"Brick (hard)"_pc,                  2.0L},
    {"Brick (medium)"_pc,                1.8L},
    {"Brick (sand lime)"_pc,             1.9L},
    {"Brick (soft)"_pc,                  1.6L},
    {"Brickwork (plain)"_pc,             1.8L},       // laid, with mortar
    {"Brickwork (compressed)"_pc,        2.1L},       // laid, with mortar
    {"Bromine (gas, STP)"_pc,            0.00713L},   // gas at STP; ideal gas (a liquid at 0 °C)
    {"Bronze (90/10)"_pc,                8.8L},
    {"Bronze (phosphor)"_pc,             8.86L},
    {"Butane (gas, STP)"_pc,             0.0027L},    // gas at STP
    {"Butter"_pc,                        0.91L},
    {"Butternut wood"_pc,                0.45L},      // wood, air-dry
    {"Calamine"_pc,                      4.3L},       // zinc carbonate ore (smithsonite)
    {"Calcium Carbide (lump)"_pc,        1.2L},       // loose bulk
    {"Calcspar"_pc,                      2.71L},
    {"Camphor"_pc,                       0.99L},
    {"Caoutchouc"_pc,                    0.92L},      // raw natural rubber
    {"Carbon (activated, powdered)"_pc,  0.4L},       // loose bulk
    {"Carbon (solid)"_pc,                2.0L},       // amorphous carbon
    {"Carbon black (pelletized)"_pc,     0.36L},      // loose bulk

    // Gases at 0 °C and 1 atm.
    {"Carbon dioxide (gas, STP)"_pc,     0.001977L},
    {"Carbon monoxide (gas, STP)"_pc,    0.00125L},
    {"Carbon oxychloride (gas, STP)"_pc, 0.00441L},   // phosgene; ideal gas (a liquid at 0 °C)
    {"Carbon oxysulfide (gas, STP)"_pc,  0.00272L},
    {"Cardboard"_pc,                     0.69L},      // solid piece
    {"Cedar wood"_pc,                    0.37L},      // wood, air-dry; western red cedar
    {"Celluloid"_pc,                     1.4L},       // solid piece

    // Bulk solids, loose as heaped or poured, voids included.
    {"Cement (areated)"_pc,              1.0L},       // cement powder fluffed with air
    {"Cement (aluminous)"_pc,            1.2L},
    {"Cement (bulk)"_pc,                 1.44L},
    {"Cement (clinker)"_pc,              1.4L},
    {"Cement (packed)"_pc,               1.6L},       // settled, as in bags
    {"Cement (Portland)"_pc,             1.5L},
    {"Cement (rapid setting)"_pc,        1.3L},
    {"Chalk (crushed)"_pc,               1.3L},
    {"Chalk (powdered)"_pc,              1.1L},
    {"Chalk (solid)"_pc,                 2.2L},       // solid piece
    {"Chlorine (gas, STP)"_pc,           0.003214L},  // gas at STP
    {"Chlorine monoxide (gas, STP)"_pc,  0.00388L},   // gas at STP; ideal gas (a liquid at 0 °C)
    {"Chloroform"_pc,                    1.489L},     // liquid, 20 °C
    {"Charcoal (solid)"_pc,              0.45L},      // solid piece; pores included
    {"Charcoal (ground)"_pc,             0.35L},
    {"Cherry wood"_pc,                   0.56L},      // wood, air-dry
    {"Chestnut wood"_pc,                 0.56L},      // wood, air-dry; sweet chestnut
    {"Chocolate (powdered)"_pc,          0.6L},
    {"Cinders (clinker)"_pc,             0.75L},
    {"Cinders (blast furnace slag)"_pc,  0.91L},
    {"Cinnabar"_pc,                      8.1L},       // solid piece
    {"Clay (dry)"_pc,                    1.1L},       // as dug
    {"Clay (wet)"_pc,                    1.8L},       // as dug
    {"Clinker"_pc,                       0.8L},       // furnace clinker
    {"Coal (anthracite, lump)"_pc,       0.85L},
    {"Coal (anthracite, solid)"_pc,      1.5L},       // solid piece
    {"Coal (bituminous, lump)"_pc,       0.8L},
    {"Coal (bituminous, solid)"_pc,      1.3L},       // solid piece
    {"Cobalt"_pc,                        8.9L},       // solid piece
    {"Cocoa butter"_pc,                  0.96L},      // solid piece
    {"Coconut (shredded)"_pc,            0.34L},
    {"Coconut (ground)"_pc,              0.53L},
    {"Coffee beans"_pc,                  0.65L},      // green (unroasted), as item 56
    {"Coke"_pc,                          0.45L},

    // Solids as a compact piece: metals, minerals, stone, plastics.
    {"Concrete (breeze)"_pc,             1.4L},
    {"Concrete (cinder)"_pc,             1.5L},
    {"Concrete (gravel)"_pc,             2.4L},
    {"Concrete (mix, uncured)"_pc,       2.4L},       // freshly mixed, wet
    {"Constantin"_pc,                    8.89L},      // constantan
    {"Copal"_pc,                         1.07L},
    {"Copper"_pc,                        8.93L},
    {"Copper (casting)"_pc,              8.8L},

    // Bulk solids, loose as heaped or poured, voids included.
    {"Copper ore (pyrites)"_pc,          2.2L},       // crushed ore
    {"Cork (ground)"_pc,                 0.15L},
    {"Cork (solid)"_pc,                  0.24L},      // solid piece
    {"Corn (shelled)"_pc,                0.72L},
    {"Corn cereal (bulk)"_pc,            0.72L},      // the grain, as item 151
    {"Corundum"_pc,                      4.0L},       // solid piece

    // Cotton as it is handled, voids included: ginned lint pressed in the bale
    // it is stored and shipped in (a universal-density bale, 28 lb/ft³), seed
    // cotton loose as picked.
    {"Cotton (lint)"_pc,                 0.45L},
    {"Cotton (lint+seed)"_pc,            0.1L},

    // Fibres: the fibre itself, the air between the fibres not counted.
    {"Cotton (flax)"_pc,                 1.5L},
    {"Cotton (hemp)"_pc,                 1.48L},

    // Bulk solids, loose as heaped or poured, voids included.
    {"Cottonseed (cake)"_pc,             0.67L},
    {"Cottonseed (dry)"_pc,              0.41L},
    {"Cottonseed (meal)"_pc,             0.59L},
    {"Cyanogen (gas, STP)"_pc,           0.00235L},   // gas at STP
    {"Diamond"_pc,                       3.51L},      // solid piece
    {"Dogwood"_pc,                       0.8L},       // wood, air-dry
    {"Dolomite (calcined)"_pc,           1.2L},
    {"Dolomite (lump)"_pc,               1.5L},
    {"Douglas fir wood"_pc,              0.53L},      // wood, air-dry
    {"Duralumin"_pc,                     2.79L},      // solid piece
    {"Dutch elm wood"_pc,                0.56L},      // wood, air-dry
    {"Earth (dry)"_pc,                   1.2L},
    {"Earth (loam)"_pc,                  1.25L},
    {"Earth (moist)"_pc,                 1.3L},
    {"Earth (mud)"_pc,                   1.7L},       // wet, flowing
    {"Earth (top soil)"_pc,              1.3L},

    // Solids as a compact piece: metals, minerals, stone, plastics.
    {"Ebonite"_pc,                       1.18L},
    {"Ebony wood"_pc,                    1.1L},       // wood, air-dry
    {"Elm wood"_pc,                      0.57L},      // wood, air-dry
    {"Emory"_pc,                         4.0L},       // emery rock
    {"Epidote"_pc,                       3.4L},
    {"Ethane (gas, STP)"_pc,             0.001356L},  // gas at STP
    {"Ethanol (100%)"_pc,                0.789L},     // liquid, 20 °C
    {"Ether, ethyl"_pc,                  0.713L},     // liquid, 20 °C
    {"Ethyl alcohol (100%)"_pc,          0.789L},     // liquid, 20 °C
    {"Ethyl Chloride (gas, STP)"_pc,     0.00288L},   // gas at STP; ideal gas (a liquid at 0 °C)
    {"Ethylene (gas, STP)"_pc,           0.00126L},   // gas at STP
    {"Fats"_pc,                          0.93L},
    {"Feldspar (solid)"_pc,              2.6L},
    {"Feldspar (ground)"_pc,             1.2L},       // loose bulk
    {"Fibre (hard)"_pc,                  0.95L},      // hardboard
    {"Fibre (medium)"_pc,                0.7L},       // medium-density fibreboard
    {"Fibre (soft)"_pc,                  0.3L},       // insulating softboard

    // Bulk solids, loose as heaped or poured, voids included.
    {"Filter media"_pc,                  1.5L},       // graded filter sand
    {"Fishmeal"_pc,                      0.6L},
    {"Flaxseed"_pc,                      0.72L},
    {"Flint (crushed)"_pc,               1.5L},
    {"Flint (solid)"_pc,                 2.6L},       // solid piece
    {"Flour(loose)"_pc,                  0.59L},
    {"Flour (pressed)"_pc,               0.72L},
    {"Flour (wheat)"_pc,                 0.59L},
    {"Fluorine (gas, STP)"_pc,           0.001696L},  // gas at STP
    {"Fluorite"_pc,                      3.18L},      // solid piece
    {"Fluorspar (solid)"_pc,             3.18L},      // solid piece
    {"Fluorspar (ground)"_pc,            1.44L},
    {"Foundry sand (loose)"_pc,          1.35L},
    {"Foundry sand (moist, pressed)"_pc, 1.7L},       // rammed
    {"Fuller's earth"_pc,                0.6L},

    // Solids as a compact piece: metals, minerals, stone, plastics.
    {"Galena"_pc,                        7.5L},
    {"Gamboge"_pc,                       1.2L},
    {"Garnet"_pc,                        3.9L},
    {"Gas carbon"_pc,                    1.88L},      // retort carbon
    {"Gasoline"_pc,                      0.74L},      // liquid, 20 °C
    {"Gelatin"_pc,                       1.27L},
    {"German silver"_pc,                 8.7L},
    {"Glass (common)"_pc,                2.6L},
    {"Glass (crown)"_pc,                 2.5L},
    {"Glass (flint)"_pc,                 3.6L},
    {"Glass (broken, bulk)"_pc,          1.4L},       // loose bulk; cullet
    {"Glass (plate)"_pc,                 2.5L},
    {"Glue"_pc,                          1.27L},      // animal glue, dry
    {"Glycerol (100%,20°C)"_pc,          1.261L},     // liquid
    {"Gneiss"_pc,                        2.7L},
    {"Gold"_pc,                          19.293L},
    {"Gold (cast, hammered)"_pc,         19.3L},
    {"Gold (U.S. coin)"_pc,              17.2L},      // 90% gold, 10% copper
    {"Granite"_pc,                       2.7L},

    // Bulk solids, loose as heaped or poured, voids included.
    {"Granite (crushed, small)"_pc,      1.55L},
    {"Granite (crushed, lump)"_pc,       1.65L},
    {"Graphite (flake)"_pc,              0.64L},
    {"Gravel (coarse)"_pc,               1.6L},
    {"Gravel (fine)"_pc,                 1.7L},
    {"Greenstone (lump)"_pc,             1.7L},
    {"Greenstone (trap)"_pc,             3.0L},       // solid piece
    {"Gum arabic"_pc,                    1.35L},      // solid piece
    {"Gunmetal"_pc,                      8.7L},       // solid piece
    {"Gypsum (alabaster)"_pc,            2.3L},       // solid piece
    {"Gypsum (crushed)"_pc,              1.5L},
    {"Gypsum (ground)"_pc,               1.1L},
    {"Gypsum (lump)"_pc,                 1.4L},
    {"Gypsum (solid)"_pc,                2.3L},       // solid piece
    {"Hard maple wood"_pc,               0.7L},       // wood, air-dry
    {"Hay (loose)"_pc,                   0.08L},
    {"Hay (packed)"_pc,                  0.12L},
    {"Hay (baled)"_pc,                   0.16L},
    {"Helium (gas, STP)"_pc,             0.0001769L}, // gas at STP
    {"Hematite"_pc,                      5.2L},       // solid piece
    {"Hickory wood"_pc,                  0.82L},      // wood, air-dry
    {"Holly wood"_pc,                    0.76L},      // wood, air-dry; European holly
    {"Hops (wet)"_pc,                    0.85L},
    {"Hornblende"_pc,                    3.2L},       // solid piece

    // Liquids near 20 °C, or at the temperature in the name; solutions by mass.
    {"Hydrogen peroxide (6%)"_pc,        1.02L},
    {"Hydrogen peroxide (30%)"_pc,       1.11L},
    {"Hydrogen peroxide (100%)"_pc,      1.45L},

    // Gases at 0 °C and 1 atm.
    {"Hydrogen selenide (gas, STP)"_pc,  0.00366L},
    {"Hydrogen sulfide (gas, STP)"_pc,   0.001539L},
    {"Hydrogen telluride (gas, STP)"_pc, 0.0059L},

    // Solids as a compact piece: metals, minerals, stone, plastics.
    {"Ice (solid)"_pc,                   0.917L},
    {"Ice (lump)"_pc,                    0.6L},       // loose bulk; lumps in a heap
    {"Iconel"_pc,                        8.47L},      // nickel-chromium-iron alloy
    {"Invar"_pc,                         8.05L},
    {"Iridium"_pc,                       22.421L},
    {"Iron"_pc,                          7.87L},
    {"Iron (gray cast)"_pc,              7.15L},
    {"Iron (cast, pig)"_pc,              7.2L},
    {"Iron (ferro-silicon)"_pc,          6.9L},       // iron with about 15% silicon
    {"Iron (spiegel-eisen)"_pc,          7.5L},
    {"Iron (wrought)"_pc,                7.75L},
    {"Iron ore (hematite)"_pc,           2.5L},       // loose bulk; crushed ore
    {"Iron ore (limonite)"_pc,           2.0L},       // loose bulk; crushed ore
    {"Iron ore (magnetite)"_pc,          2.8L},       // loose bulk; crushed ore
    {"Iron slag"_pc,                     2.9L},       // blast-furnace slag
    {"Isopropyl alcohol (100%,20°C)"_pc, 0.786L},     // liquid
    {"Ivory"_pc,                         1.85L},
    {"Juniper wood"_pc,                  0.55L},      // wood, air-dry
    {"Krypton (gas, STP)"_pc,            0.003749L},  // gas at STP
    {"Larch wood"_pc,                    0.59L},      // wood, air-dry
    {"Lead"_pc,                          11.626L},
    {"Lead (red)"_pc,                    9.1L},       // the oxide Pb3O4
    {"Lead (white)"_pc,                  6.14L},      // basic lead carbonate

    // Bulk solids, loose as heaped or poured, voids included.
    {"Lead ore (galena)"_pc,             3.7L},       // crushed ore
    {"Leather"_pc,                       0.95L},      // solid piece
    {"Lignite (dried)"_pc,               0.75L},
    {"Lignum vitae wood"_pc,             1.25L},      // wood, air-dry
    {"Lime (briquettes)"_pc,             0.9L},
    {"Lime (hydrated, ground)"_pc,       0.55L},
    {"Lime (quicklime, ground)"_pc,      1.0L},
    {"Lime (quicklime, lump)"_pc,        0.88L},
    {"Lime (slaked)"_pc,                 0.5L},       // hydrated lime powder
    {"Limestone (solid)"_pc,             2.6L},       // solid piece
    {"Limestone (lump)"_pc,              1.5L},
    {"Linoleum"_pc,                      1.2L},       // solid piece
    {"Linseed meal"_pc,                  0.51L},
    {"Loam"_pc,                          1.25L},

    // Woods, air-dry (about 12% moisture).
    {"Locust wood"_pc,                   0.77L},      // black locust
    {"Logwood"_pc,                       0.9L},

    // Liquids near 20 °C, or at the temperature in the name; solutions by mass.
    {"Lye (soda, 66%)"_pc,               1.7L},       // strong caustic soda solution, hot
    {"Magnesium"_pc,                     1.74L},      // solid piece
    {"Magnesium chloride (12%,20°C)"_pc, 1.10L},
    {"Magnesium chloride (25%,20°C)"_pc, 1.22L},
    {"Magnesium chloride (30%,20°C)"_pc, 1.27L},

    // Solids as a compact piece: metals, minerals, stone, plastics.
    {"Magnetite"_pc,                     5.18L},
    {"Mahogony wood (Honduras)"_pc,      0.59L},      // wood, air-dry
    {"Mahogony wood (Spanish)"_pc,       0.7L},       // wood, air-dry; Cuban mahogany
    {"Malachite"_pc,                     4.0L},
    {"Malt (dry)"_pc,                    0.44L},      // loose bulk
    {"Malt (wet)"_pc,                    0.96L},      // loose bulk; green malt
    {"Manganese"_pc,                     7.21L},
    {"Manganese ore (pyrolusite)"_pc,    2.1L},       // loose bulk; crushed ore
    {"Marble (crushed)"_pc,              1.45L},      // loose bulk
    {"Marble (solid)"_pc,                2.7L},
    {"Meerschaum"_pc,                    1.1L},       // porous, dry
    {"Mercury"_pc,                       13.424L},    // liquid, 20 °C
    {"Methane (gas, STP)"_pc,            0.0007168L}, // gas at STP
    {"Methanol (100%)"_pc,               0.792L},     // liquid, 20 °C
    {"Methyl alcohol (100%)"_pc,         0.792L},     // liquid, 20 °C
    {"Methyl chloride (gas, STP)"_pc,    0.00231L},   // gas at STP
    {"Mica (ground)"_pc,                 0.22L},      // loose bulk
    {"Mica (solid)"_pc,                  2.8L},
    {"Milk (powdered)"_pc,               0.5L},       // loose bulk
    {"Marl"_pc,                          1.3L},       // loose bulk; as dug
    {"Masonry rubble"_pc,                2.3L},       // rubble stonework as laid, with mortar
    {"Monel metal (70/30)"_pc,           8.8L},
    {"Monel metal (rolled)"_pc,          8.8L},
    {"Mortar (wet)"_pc,                  2.1L},       // freshly mixed, wet
    {"Mud"_pc,                           1.7L},       // wet, flowing
    {"Muscovite"_pc,                     2.82L},
    {"Neon (gas, STP)"_pc,               0.0009002L}, // gas at STP
    {"Nickel"_pc,                        8.9L},
    {"Niobium"_pc,                       8.57L},

    // Gases at 0 °C and 1 atm.
    {"Nitric oxide (gas, STP)"_pc,       0.00134L},
    {"Nitrogen (gas, STP)"_pc,           0.0012506L},
    {"Nitrous oxide (gas, STP)"_pc,      0.00198L},
    {"Nitrosyl chloride (gas, STP)"_pc,  0.00299L},
    {"n-propyl alcohol (100%,15°C)"_pc,  0.807L},     // liquid
    {"Oak wood (European)"_pc,           0.7L},       // wood, air-dry

    // Bulk solids, loose as heaped or poured, voids included.
    {"Oats"_pc,                          0.41L},
    {"Oat cereal (bulk)"_pc,             0.41L},      // the grain, as item 334
    {"Obeche wood"_pc,                   0.38L},      // wood, air-dry
    {"Ochre"_pc,                         3.5L},       // solid piece
    {"Oil"_pc,                           0.9L},       // liquid, 20 °C; a typical oil
    {"Oil cake"_pc,                      0.79L},
    {"Oil (vegetable)"_pc,               0.92L},      // liquid, 20 °C
    {"Oil (mineral)"_pc,                 0.86L},      // liquid, 20 °C
    {"Oil (lubricant)"_pc,               0.9L},       // liquid, 20 °C
    {"Opal"_pc,                          2.1L},       // solid piece
    {"Oxygen (gas, STP)"_pc,             0.001429L},  // gas at STP
    {"Oyster shell"_pc,                  0.85L},      // ground shell
    {"Paper"_pc,                         0.8L},       // solid piece
    {"Paraffin"_pc,                      0.9L},       // solid piece; the wax, not the oil
    {"Peanuts (shelled)"_pc,             0.64L},
    {"Peanuts (unshelled)"_pc,           0.27L},
    {"Pear wood"_pc,                     0.7L},       // wood, air-dry
    {"Peat (block)"_pc,                  0.4L},       // dry blocks as stacked
    {"Pebbles"_pc,                       1.5L},
    {"Petrol"_pc,                        0.74L},      // liquid, 20 °C; as gasoline
    {"Petrol (refined)"_pc,              0.72L},      // liquid, 20 °C; light spirit, aviation grade
    {"Phosphate (super)"_pc,             0.85L},
    {"Phosphine (gas, STP)"_pc,          0.00153L},   // gas at STP

    // Solids as a compact piece: metals, minerals, stone, plastics.
    {"Phosphor bronze"_pc,               8.86L},
    {"Pine wood (Pitch)"_pc,             0.67L},      // wood, air-dry
    {"Pine wood (White)"_pc,             0.4L},       // wood, air-dry
    {"Pine wood (Yellow)"_pc,            0.6L},       // wood, air-dry; southern yellow pine
    {"Pitch"_pc,                         1.1L},
    {"Plaster of Paris"_pc,              0.85L},      // loose bulk; the powder
    {"Platinum"_pc,                      21.424L},
    {"Platinum (cast,hammered)"_pc,      21.5L},
    {"Plum wood"_pc,                     0.8L},       // wood, air-dry
    {"Poplar wood"_pc,                   0.45L},      // wood, air-dry
    {"Porcelain"_pc,                     2.4L},
    {"Porphyry"_pc,                      2.7L},

    // Bulk solids, loose as heaped or poured, voids included.
    {"Potash (crushed)"_pc,              1.2L},
    {"Potassium chloride (12%,20°C)"_pc, 1.077L},     // liquid
    {"Potassium chloride (24%,20°C)"_pc, 1.162L},     // liquid
    {"Potatoes (white/red)"_pc,          0.7L},
    {"Pressed wood board"_pc,            0.7L},       // solid piece; particleboard
    {"Pulp board"_pc,                    0.65L},      // solid piece
    {"Pumice (ground)"_pc,               0.7L},
    {"Pyrite"_pc,                        5.0L},       // solid piece
    {"Quartz (lump)"_pc,                 1.45L},
    {"Redwood (European)"_pc,            0.51L},      // wood, air-dry; Scots pine
    {"Resin"_pc,                         1.07L},      // solid piece
    {"Rice (hulled)"_pc,                 0.78L},
    {"Rice (unhulled)"_pc,               0.58L},
    {"Riprap (limestone)"_pc,            1.55L},      // rock dumped in place
    {"Riprap (sandstone)"_pc,            1.4L},       // rock dumped in place
    {"Riprap (shale)"_pc,                1.5L},       // rock dumped in place
    {"Riprap (stone)"_pc,                1.6L},       // rock dumped in place
    {"River mud"_pc,                     1.5L},       // wet
    {"Rock phosphate (lump)"_pc,         1.3L},
    {"Rock salt"_pc,                     2.16L},      // halite, the mineral
    {"Rosewood"_pc,                      0.83L},      // wood, air-dry
    {"Rosin"_pc,                         1.08L},      // solid piece
    {"Rubber (caoutchoue)"_pc,           0.92L},      // solid piece; raw natural rubber
    {"Rubber (ground)"_pc,               0.5L},
    {"Rubber (hard)"_pc,                 1.18L},      // solid piece
    {"Rubber (pure gum)"_pc,             0.93L},      // solid piece
    {"Rubber (scrap)"_pc,                0.45L},
    {"Rye"_pc,                           0.72L},
    {"Rye cereal (bulk)"_pc,             0.72L},      // the grain, as item 396
    {"Salt (coarse)"_pc,                 0.85L},
    {"Salt (fine)"_pc,                   1.2L},
    {"Salt cake"_pc,                     1.35L},
    {"Saltpeter"_pc,                     2.11L},      // potassium nitrate, the crystal
    {"Sand-Gravel (dry)"_pc,             1.65L},
    {"Sand-Gravel (wet)"_pc,             2.0L},
    {"Sand (pit, fine)"_pc,              1.5L},
    {"Sand (dry)"_pc,                    1.6L},
    {"Sand (foundry)"_pc,                1.35L},
    {"Sand (pit, medium)"_pc,            1.55L},
    {"Sand (river, washed)"_pc,          1.6L},
    {"Sand (wet)"_pc,                    1.9L},
    {"Sandstone (lump)"_pc,              1.4L},
    {"Satinwood"_pc,                     0.95L},      // wood, air-dry
    {"Sawdust"_pc,                       0.2L},
    {"Scale (mill)"_pc,                  2.0L},
    {"Serpentine"_pc,                    2.6L},       // solid piece
    {"Sewage sludge (raw)"_pc,           1.02L},      // wet sludge
    {"Sewage (screened)"_pc,             1.0L},       // liquid, 20 °C
    {"Shale (solid)"_pc,                 2.5L},       // solid piece
    {"Shale (crushed)"_pc,               1.4L},
    {"Shot (steel)"_pc,                  4.5L},
    {"Silica (flour)"_pc,                0.9L},

    // Solids as a compact piece: metals, minerals, stone, plastics.
    {"Silica (fused, transparent)"_pc,   2.2L},
    {"Silica (translucent)"_pc,          2.07L},
    {"Silocon fluoride (gas, STP)"_pc,   0.00469L},   // gas at STP
    {"Silver"_pc,                        10.49L},
    {"Silver (cast,hammered)"_pc,        10.5L},
    {"Slag"_pc,                          2.5L},

    // Bulk solids, loose as heaped or poured, voids included. Crushed slag is
    // the common air-cooled blast-furnace slag (1.1-1.4); crushed steel slag,
    // far less common, is about 1.6-1.9.
    {"Slag (crushed)"_pc,                1.25L},
    {"Slag (furnace)"_pc,                1.0L},       // granulated
    {"Slate (solid)"_pc,                 2.8L},       // solid piece
    {"Slate (ground)"_pc,                1.35L},
    {"Snow (compacted)"_pc,              0.5L},
    {"Snow (loose, fresh)"_pc,           0.1L},
    {"Snow (wet)"_pc,                    0.45L},
    {"Soap (chips)"_pc,                  0.3L},
    {"Soap (powder)"_pc,                 0.36L},
    {"Soapstone"_pc,                     2.7L},       // solid piece
    {"Soda ash (packed)"_pc,             1.15L},      // dense grade, settled
    {"Soda ash (loose)"_pc,              1.0L},       // dense grade
    {"Sodium bicarbonate"_pc,            2.2L},       // the crystal; loose powder about 0.9

    // Liquids near 20 °C, or at the temperature in the name; solutions by mass.
    {"Sodium chloride (4%,25°C)"_pc,     1.025L},
    {"Sodium chloride (12%,25°C)"_pc,    1.084L},
    {"Sodium chloride (26%,25°C)"_pc,    1.195L},
    {"Sodium hydroxide (4%,20°C)"_pc,    1.043L},
    {"Sodium hydroxide (20%,20°C)"_pc,   1.219L},
    {"Sodium hydroxide (50%,20°C)"_pc,   1.525L},
    {"Soft maple wood"_pc,               0.6L},       // wood, air-dry
    {"Solder (50/50)"_pc,                8.87L},      // solid piece

    // Bulk solids, loose as heaped or poured, voids included.
    {"Soybean (cracked)"_pc,             0.56L},
    {"Soybean (flour)"_pc,               0.45L},
    {"Soybean meal"_pc,                  0.6L},
    {"Soybean (whole)"_pc,               0.75L},

    // Solids as a compact piece: metals, minerals, stone, plastics.
    {"Spermaceti"_pc,                    0.94L},
    {"Spruce wood"_pc,                   0.45L},      // wood, air-dry
    {"Stainless steel (304)"_pc,         7.93L},
    {"Stainless steel (310)"_pc,         7.9L},
    {"Stainless steel (316)"_pc,         8.0L},
    {"Stainless steel (321)"_pc,         7.92L},
    {"Stainless steel (347)"_pc,         7.96L},
    {"Stainless steel (410)"_pc,         7.74L},
    {"Stainless steel (431)"_pc,         7.7L},
    {"Starch"_pc,                        1.5L},       // the solid; loose powder about 0.55
    {"Steel"_pc,                         7.85L},
    {"Steel (cold,drawn)"_pc,            7.83L},
    {"Steel (tool)"_pc,                  7.8L},
    {"Stone (basalt)"_pc,                2.9L},
    {"Stone (bath)"_pc,                  2.1L},
    {"Stone (crushed)"_pc,               1.6L},       // loose bulk
    {"Stone (granite)"_pc,               2.7L},
    {"Stone (Kentish rag)"_pc,           2.6L},
    {"Stone (limestone)"_pc,             2.6L},
    {"Stone (Portland)"_pc,              2.2L},
    {"Stone (Purbeck)"_pc,               2.6L},
    {"Stone (sandstone)"_pc,             2.3L},
    {"Stone (traprock)"_pc,              2.9L},
    {"Stone (winstone)"_pc,              2.9L},       // whinstone

    // Bulk solids, loose as heaped or poured, voids included.
    {"Straw (baled)"_pc,                 0.1L},
    {"Sugar (granulated)"_pc,            0.85L},
    {"Sugar (powdered)"_pc,              0.6L},
    {"Sugar cane"_pc,                    0.3L},       // cut cane
    {"Sugar beet (dry)"_pc,              0.2L},       // beet pulp
    {"Sugar beet (wet)"_pc,              0.56L},      // beet pulp
    {"Sulfur (lump)"_pc,                 1.3L},
    {"Sulfur (powdered)"_pc,             0.9L},
    {"Sulfur dioxide (gas, STP)"_pc,     0.002926L},  // gas at STP
    {"Sycamore wood"_pc,                 0.61L},      // wood, air-dry; European sycamore
    {"Talc (ground)"_pc,                 0.8L},

    // Solids as a compact piece: metals, minerals, stone, plastics.
    {"Talc (solid)"_pc,                  2.75L},
    {"Tallow (beef)"_pc,                 0.94L},
    {"Tallow (mutton)"_pc,               0.94L},
    {"Tanbark (ground)"_pc,              0.88L},      // loose bulk
    {"Tantalum"_pc,                      16.69L},
    {"Tar (liquid)"_pc,                  1.15L},      // liquid, 20 °C
    {"Teak wood (Indian)"_pc,            0.65L},      // wood, air-dry
    {"Teak wood (African)"_pc,           0.64L},      // wood, air-dry; iroko
    {"Tin"_pc,                           7.29L},
    {"Tin (cast,hammered)"_pc,           7.3L},
    {"Tin ore (cassiterite)"_pc,         3.8L},       // loose bulk; crushed ore
    {"Titanium"_pc,                      4.51L},
    {"Tobacco"_pc,                       0.32L},      // loose bulk
    {"Topaz"_pc,                         3.55L},
    {"Tourmaline"_pc,                    3.1L},
    {"Trap rock (crushed)"_pc,           1.7L},       // loose bulk
    {"Tungsten"_pc,                      19.25L},
    {"Tungsten carbide (powder)"_pc,     5.0L},       // loose bulk
    {"Turf"_pc,                          1.0L},       // cut grass sod, moist
    {"Turpentine"_pc,                    0.87L},      // liquid, 20 °C
    {"Vanadium"_pc,                      6.11L},
    {"Vinyl resin"_pc,                   1.4L},
    {"Walnut wood (black)"_pc,           0.61L},      // wood, air-dry

    // Liquids near 20 °C, or at the temperature in the name; solutions by mass.
    {"Water (4°C, max density)"_pc,      1.0L},
    {"Water (100°C)"_pc,                 0.9584L},
    {"Water (distilled)"_pc,             0.998L},
    {"Water (fresh)"_pc,                 1.0L},
    {"Water (ice)"_pc,                   0.917L},     // solid piece
    {"Water (salt)"_pc,                  1.03L},
    {"Water (sea)"_pc,                   1.025L},
    {"Water gum wood"_pc,                0.9L},       // wood, air-dry
    {"Wax (sealing)"_pc,                 1.8L},       // solid piece

    // Bulk solids, loose as heaped or poured, voids included.
    {"Wheat"_pc,                         0.77L},
    {"Wheat cereal (bulk)"_pc,           0.77L},      // the grain, as item 519
    {"Willow wood"_pc,                   0.42L},      // wood, air-dry
    {"Wood chips"_pc,                    0.25L},
    {"Wood flour"_pc,                    0.26L},
    {"Wool"_pc,                          1.31L},      // solid piece; the fibre itself
    {"Xenon (gas, STP)"_pc,              0.005894L},  // gas at STP
    {"Zinc"_pc,                          7.14L},      // solid piece
    {"Zinc (cast,rolled)"_pc,            7.1L},       // solid piece
    {"Zinc ore (blende)"_pc,             2.5L},       // crushed ore
    {"Zinc oxide (heavy)"_pc,            0.53L},
    {"Zinc oxide (light)"_pc,            0.2L},
    {"Zirconium"_pc,                     6.51L},      // solid piece
};
// clang-format on

static_assert(std::size(kMaterials) == 531);

}  // namespace

std::span<const Material> MaterialTable() {
  return kMaterials;
}

}  // namespace kalvor::catalogue
