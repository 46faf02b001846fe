// The depth interpolation of the contaminated-runway landing distance: ChartResult holds a reference
// distance (ft) and ChartTbl[0..5] the depth curves at the reference distances 5000, 6000, 7000,
// 8000, 10000 and 13000 ft; it leaves the distance at that reference distance in ChartResult, the
// end segments extended.
#pragma once

struct CalcState;

void InterpDist6(CalcState& s);
