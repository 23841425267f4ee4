// Every unit of the catalogue in one index, for looking units up by name.
#pragma once

#include "engine/search_index.h"

namespace kalvor::catalogue {

// Each from-list item of every conversion screen once (a screen shared by
// several classes lists it once, with all of them), the four temperature
// scales and every material, in class menu order. Built on the first call,
// so that start-up does not pay for it.
const engine::SearchIndex& UnitIndex();

}  // namespace kalvor::catalogue
