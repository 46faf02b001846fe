// Band kinds of the takeoff and go-around thrust tables other than the takeoff table with ECS on
// and anti-ice off. Not the flight manual's own fits: corners, flat values and open-band starts
// are the chart's; each chain of kinds is the one, among all the structure allows, closest to the
// given table's curve of the same altitude shifted by the difference of the flat values (least
// maximum deviation, here at most 0.0112, then least squares), keeping ECS off >= ECS on,
// anti-ice off >= cowl >= cowl and wing, and takeoff >= go-around at every temperature.
// Written by tools/fitgen/generate.py; do not edit by hand.
#pragma once

#include <array>

#include "core/charts/thrust_epr_tables.h"

namespace thrust_epr_supplied {

using thrust_epr::EprCurveRow;

inline constexpr std::array<EprCurveRow, 16> kEPRtoECSoffRows = {{
    /* -2000 ft */ {33, 1.53, "S S S Q+ S Q-", 'S', 57},
    /* -1000 ft */ {31, 1.55, "S Q- S Q- S Q-", 'S', 55},
    /*     0 ft */ {29, 1.58, "S S Q+ S Q- S", 'S', 53},
    /*  1000 ft */ {27, 1.59, "S S Q+ S Q- S", 'S', 51},
    /*  2000 ft */ {25, 1.60, "S S Q- S Q- S", 'S', 49},
    /*  3000 ft */ {25, 1.61, "d Q+ Q- S Q- S", 'S', 47},
    /*  4000 ft */ {23, 1.62, "d Q+ Q- S Q- S", 'S', 45},
    /*  5000 ft */ {19, 1.64, "S Q- Q- S Q+ S", 'S', 43},
    /*  6000 ft */ {17, 1.65, "S Q- Q- S Q+", 'S', 37},
    /*  7000 ft */ {15, 1.66, "S S Q+ Q+ Q-", 'D', 35},
    /*  8000 ft */ {15, 1.67, "d Q+ Q+ Q- Q-", 'D', 33},
    /*  9000 ft */ {11, 1.68, "S S Q+ Q+ Q+", 'S', 31},
    /* 11000 ft */ {7, 1.69, "S S Q+ Q+ Q-", 'D', 27},
    /* 13000 ft */ {5, 1.69, "d S Q+ Q+ Q+", 'S', 23},
    /* 15000 ft */ {1, 1.70, "d S Q+ Q+ Q+", 'S', 19},
    /* 16500 ft */ {-3, 1.71, "s Q+ Q+ Q-", 'S', 11},
}};

inline constexpr std::array<EprCurveRow, 16> kEPRtoEAIcowlECSonRows = {{
    /* -2000 ft */ {33, 1.51, "S S S Q+ S Q-", 'S', 57},
    /* -1000 ft */ {31, 1.53, "S Q- S Q- S Q-", 'S', 55},
    /*     0 ft */ {31, 1.55, "d S Q+ S Q- S", 'S', 53},
    /*  1000 ft */ {27, 1.57, "Q- S S S Q+ Q+", 'S', 51},
    /*  2000 ft */ {25, 1.58, "Q- S Q- S Q- S", 'S', 49},
    /*  3000 ft */ {23, 1.59, "S Q+ Q- S Q- S", 'S', 47},
    /*  4000 ft */ {21, 1.60, "S Q+ Q- S Q- S", 'S', 45},
    /*  5000 ft */ {19, 1.61, "S Q- Q- S Q+ S", 'S', 43},
    /*  6000 ft */ {19, 1.62, "d Q- Q- S Q+", 'S', 37},
    /*  7000 ft */ {17, 1.63, "d S Q+ Q+ Q-", 'D', 35},
    /*  8000 ft */ {13, 1.65, "S Q+ Q+ Q- Q-", 'D', 33},
    /*  9000 ft */ {13, 1.65, "d S Q+ Q+ Q+", 'S', 31},
    /* 11000 ft */ {9, 1.66, "d S Q+ Q+ Q-", 'D', 27},
    /* 13000 ft */ {3, 1.67, "S S Q+ Q+ Q+", 'S', 23},
    /* 15000 ft */ {-1, 1.68, "S S Q+ Q+ Q+", 'S', 19},
    /* 16500 ft */ {-3, 1.69, "s Q+ Q+ Q-", 'S', 11},
}};

inline constexpr std::array<EprCurveRow, 16> kEPRtoEAIcowlWingECSonRows = {{
    /* -2000 ft */ {33, 1.48, "S S S Q+ S Q-", 'S', 57},
    /* -1000 ft */ {33, 1.50, "d Q- S Q- S Q-", 'S', 55},
    /*     0 ft */ {29, 1.53, "S S Q+ S Q- S", 'S', 53},
    /*  1000 ft */ {27, 1.54, "S S Q+ S Q- S", 'S', 51},
    /*  2000 ft */ {25, 1.55, "S S Q- S Q- S", 'S', 49},
    /*  3000 ft */ {23, 1.56, "S Q+ Q- S Q- S", 'S', 47},
    /*  4000 ft */ {23, 1.57, "d Q+ Q- S Q- S", 'S', 45},
    /*  5000 ft */ {19, 1.58, "S Q- Q- S Q+ S", 'S', 43},
    /*  6000 ft */ {19, 1.59, "d Q- Q- S Q+", 'S', 37},
    /*  7000 ft */ {17, 1.60, "d S Q+ Q+ Q-", 'D', 35},
    /*  8000 ft */ {15, 1.61, "d Q+ Q+ Q- Q-", 'D', 33},
    /*  9000 ft */ {11, 1.62, "S S Q+ Q+ Q+", 'S', 31},
    /* 11000 ft */ {7, 1.63, "s s S Q+ Q+ Q-", 'D', 27},
    /* 13000 ft */ {5, 1.63, "d S Q+ Q+ Q+", 'S', 23},
    /* 15000 ft */ {-1, 1.64, "S S Q+ Q+ Q+", 'S', 19},
    /* 16500 ft */ {-3, 1.65, "s Q+ Q+ Q-", 'S', 11},
}};

inline constexpr std::array<EprCurveRow, 16> kEPRgaEAIoffRows = {{
    /* -2000 ft */ {33, 1.50, "S S S Q+ S Q-", 'S', 57},
    /* -1000 ft */ {31, 1.52, "S Q- S Q- S Q-", 'S', 55},
    /*     0 ft */ {29, 1.54, "S S Q+ S Q- S", 'S', 53},
    /*  1000 ft */ {29, 1.55, "d S Q+ S Q- S", 'S', 51},
    /*  2000 ft */ {27, 1.56, "d S Q- S Q- S", 'S', 49},
    /*  3000 ft */ {25, 1.57, "d Q+ Q- S Q- S", 'S', 47},
    /*  4000 ft */ {21, 1.59, "S Q+ Q- S Q- S", 'S', 45},
    /*  5000 ft */ {19, 1.60, "S Q- Q- S Q+ S", 'S', 43},
    /*  6000 ft */ {17, 1.61, "S Q- Q- S Q+", 'S', 37},
    /*  7000 ft */ {15, 1.62, "S S Q+ Q+ Q-", 'D', 35},
    /*  8000 ft */ {13, 1.63, "s s Q+ Q+ Q- Q-", 'D', 33},
    /*  9000 ft */ {11, 1.64, "S S Q+ Q+ Q+", 'S', 31},
    /* 11000 ft */ {7, 1.65, "S S Q+ Q+ Q-", 'D', 27},
    /* 13000 ft */ {3, 1.66, "S S Q+ Q+ Q+", 'S', 23},
    /* 15000 ft */ {-1, 1.67, "S S Q+ Q+ Q+", 'S', 19},
    /* 16500 ft */ {-3, 1.68, "s Q+ Q+ Q-", 'S', 11},
}};

inline constexpr std::array<EprCurveRow, 16> kEPRgaEAIcowlRows = {{
    /* -2000 ft */ {33, 1.49, "S S S Q+ S Q-", 'S', 57},
    /* -1000 ft */ {31, 1.51, "S Q- S Q- S Q-", 'S', 55},
    /*     0 ft */ {29, 1.53, "S S Q+ S Q- S", 'S', 53},
    /*  1000 ft */ {27, 1.54, "S S Q+ S Q- S", 'S', 51},
    /*  2000 ft */ {25, 1.55, "S S Q- S Q- S", 'S', 49},
    /*  3000 ft */ {25, 1.56, "d Q+ Q- S Q- S", 'S', 47},
    /*  4000 ft */ {23, 1.57, "d Q+ Q- S Q- S", 'S', 45},
    /*  5000 ft */ {21, 1.58, "d Q- Q- S Q+ S", 'S', 43},
    /*  6000 ft */ {19, 1.59, "d Q- Q- S Q+", 'S', 37},
    /*  7000 ft */ {15, 1.61, "S S Q+ Q+ Q-", 'D', 35},
    /*  8000 ft */ {13, 1.62, "S Q+ Q+ Q- Q-", 'D', 33},
    /*  9000 ft */ {13, 1.62, "d S Q+ Q+ Q+", 'S', 31},
    /* 11000 ft */ {9, 1.63, "d S Q+ Q+ Q-", 'D', 27},
    /* 13000 ft */ {5, 1.64, "d S Q+ Q+ Q+", 'S', 23},
    /* 15000 ft */ {1, 1.65, "d S Q+ Q+ Q+", 'S', 19},
    /* 16500 ft */ {-3, 1.66, "s Q+ Q+ Q-", 'S', 11},
}};

inline constexpr std::array<EprCurveRow, 16> kEPRgaEAIcowlWingRows = {{
    /* -2000 ft */ {33, 1.47, "S S S Q+ S Q-", 'S', 57},
    /* -1000 ft */ {31, 1.49, "S Q- S Q- S Q-", 'S', 55},
    /*     0 ft */ {29, 1.51, "S S Q+ S Q- S", 'S', 53},
    /*  1000 ft */ {27, 1.52, "S S Q+ S Q- S", 'S', 51},
    /*  2000 ft */ {25, 1.53, "S S Q- S Q- S", 'S', 49},
    /*  3000 ft */ {23, 1.54, "S Q+ Q- S Q- S", 'S', 47},
    /*  4000 ft */ {21, 1.55, "S Q+ Q- S Q- S", 'S', 45},
    /*  5000 ft */ {19, 1.56, "S Q- Q- S Q+ S", 'S', 43},
    /*  6000 ft */ {17, 1.57, "S Q- Q- S Q+", 'S', 37},
    /*  7000 ft */ {15, 1.58, "S S Q+ Q+ Q-", 'D', 35},
    /*  8000 ft */ {13, 1.59, "S Q+ Q+ Q- Q-", 'D', 33},
    /*  9000 ft */ {13, 1.59, "d S Q+ Q+ Q+", 'S', 31},
    /* 11000 ft */ {9, 1.60, "d S Q+ Q+ Q-", 'D', 27},
    /* 13000 ft */ {3, 1.61, "S S Q+ Q+ Q+", 'S', 23},
    /* 15000 ft */ {-1, 1.62, "S S Q+ Q+ Q+", 'S', 19},
    /* 16500 ft */ {-3, 1.62, "s Q+ Q+ Q-", 'S', 11},
}};

}  // namespace thrust_epr_supplied
