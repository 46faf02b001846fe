#include "core/state/calc_state.h"

// CalcState is a plain aggregate; this unit keeps its header compiled on its own.
static_assert(sizeof(Integer) == 2 && sizeof(Long) == 4);
