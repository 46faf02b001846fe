// Option codes and fixed values shared by the windows, the runs and the charts.
#pragma once

// Runway condition: the index of the runway-condition list. Above Wet the runway is contaminated,
// and a contaminant depth is typed for standing water, slush and loose dry snow only.
enum RWYcondCode : int { Dry = 0, Wet = 1, StandingWater = 2, Slush = 3, LooseDrySnow = 4,
                         CompactedSnow = 5, Ice = 6 };
inline constexpr int RWYcondCount = 7;
inline constexpr const char* RWYcondNames[RWYcondCount] = {
    "Dry Runway", "Wet Runway", "Standing Water", "Slush", "Loose, Dry Snow", "Compacted Snow", "Ice"};
inline constexpr bool IsContaminated(int rwyCond) { return rwyCond > Wet; }
inline constexpr bool TakesDepth(int rwyCond) {
    return rwyCond == StandingWater || rwyCond == Slush || rwyCond == LooseDrySnow;
}

// Takeoff flaps: 1 is 10 degrees; every other value is treated as 20 degrees by the charts.
inline constexpr int Flaps10 = 1;
inline constexpr int Flaps20 = 2;

// Engine anti-ice: off, cowl only ("Cowl Only" on takeoff, "ON" on landing), cowl and wing.
inline constexpr int EAIoff = 0, EAIcowl = 1, EAIcowlWing = 2;

// Obstacle/SID mode of the takeoff window.
inline constexpr int ObsSIDNone = 0, ObsSIDModeSID = 1, ObsSIDModeObstacle = 2;

// Chart values that mean "this limit does not limit".
inline constexpr double NotLimitingTireSpeedLb = 150000;
inline constexpr double NotLimitingClimbLb = 200000;

// Structural limits and fixed counts, set at start-up and never read from a file.
inline constexpr double MaxRampWtLimitLb = 91400;
inline constexpr double MTOWLimitLb = 91000;
inline constexpr double MinTOWLimitLb = 50000;
inline constexpr double MLWLimitLb = 75300;
inline constexpr double MinLDWLimitLb = 50000;
inline constexpr double MZFWLimitLb = 53500;
inline constexpr int FieldCountTOValue = 13;
inline constexpr int FieldCountLDValue = 9;
inline constexpr int MaxSeatsValue = 24;
inline constexpr int MaxBaggAreasValue = 10;
