// The charts the takeoff searches and the driver run, in one place. Every chart is a procedure on
// CalcState: it reads its working point and leaves its outputs there.
#pragma once

#include "core/charts/climb_gradient.h"        // CalcGrad2ndSeg, CalcGradEnr
#include "core/charts/climb_limit_weight.h"    // TOWtLimClimb
#include "core/charts/flight_path_distance.h"  // CalcSeg2Dist, CalcAccelSegDist
#include "core/charts/required_gradient.h"     // CalcReqGrad2ndSeg
#include "core/charts/takeoff_speeds.h"        // CalcVRV1, CalcV2, CalcV2AtChartPA
#include "core/charts/thrust_epr.h"            // CalcEPRto, CalcEPRga, CalcEPRmct
#include "core/charts/tire_speed_limit.h"      // TOWtLimTireSpeed
#include "core/charts/venr_vref.h"             // CalcVenr, CalcVref
#include "core/charts/vmcg_vmbe.h"             // CalcV1mcg, CalcVmbe
#include "core/state/calc_state.h"
#include "fieldlength/distance_dispatch.h"     // CalcASDactual, CalcAGDactual
#include "fieldlength/field_length_chain.h"    // DrierRunwayConditions
