// V1mcg temperature lines of 2000 .. 14000 ft. Not the flight manual's own fits: the given 0-ft and
// 15000-ft lines blended at equal ISA deviation (the thrust is flat-rated near ISA + 15 deg C at
// every altitude), weighted by the ISA density ratio to the power 0.488 that the two given lines
// imply, then fitted by least squares into each line's band limits and kinds, the pieces meeting
// at every limit. A value on a limit takes the piece above.
// Written by tools/fitgen/generate.py; do not edit by hand.
#pragma once

#include "core/charts/chart_machinery.h"

namespace v1mcg_supplied {

// VMCG reference (kt) against temperature (deg C), slots 1 .. 8 of InterpPA10.
inline constexpr PieceList kTempLines[] = {
    /*  2000 ft */ {{-34.3207, Lin(-0.00715499884591, 107.433844311)},
                    {0.4677, Quad(2.76615035806e-05, -0.00855908112418, 107.35307245)},
                    {26.1915, Lin(-0.00459141863423, 107.351222825)},
                    {Else, Lin(-0.0436995846192, 108.375524355)}},
    /*  4000 ft */ {{-28.686, Lin(-0.00840338145619, 104.279166566)},
                    {6.5924, Quad(0.000100432920973, -0.00625355730572, 104.258191517)},
                    {22.2717, Lin(-0.00393183753873, 104.2472506)},
                    {Else, Lin(-0.039631965581, 105.042353141)}},
    /*  5000 ft */ {{-22.0713, Lin(-0.00906307657175, 102.716018121)},
                    {11.9822, Quad(0.000152763890232, -0.00535883069693, 102.723357893)},
                    {21.5367, Lin(-0.00730069331298, 102.768558467)},
                    {Else, Lin(-0.0382226894514, 103.434516221)}},
    /*  6000 ft */ {{-21.0913, Lin(-0.00943663945474, 101.177285133)},
                    {18.1069, Quad(0.000124889524081, -0.00558038391183, 101.203062353)},
                    {Else, Lin(-0.0355716092032, 101.787056728)}},
    /*  8000 ft */ {{-18.1514, Lin(-0.0100398091827, 98.1385622456)},
                    {15.657, Quad(4.65818056118e-05, -0.0055924759378, 98.203940108)},
                    {Else, Lin(-0.0319278781525, 98.6276926411)}},
    /* 10000 ft */ {{-20.8463, Lin(-0.0102353026858, 95.1614877371)},
                    {10.5122, Quad(0.000120510499615, -0.00355701894118, 95.2483352098)},
                    {Else, Lin(-0.0276324253114, 95.514737872)}},
    /* 12000 ft */ {{-26.4811, Lin(-0.0107735344076, 92.2110051283)},
                    {10.2673, Quad(-4.925420912e-06, -0.00634087316136, 92.3318408188)},
                    {Else, Lin(-0.0241639535717, 92.514316507)}},
    /* 14000 ft */ {{-23.2962, Lin(-0.0106563683702, 89.3371490693)},
                    {2.9176, Quad(7.15508961364e-05, -0.00209017366873, 89.4978772575)},
                    {Else, Lin(-0.0198229402443, 89.5502234464)}},
};

}  // namespace v1mcg_supplied
