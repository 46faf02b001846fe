// What the W&B report lists of a run, taken when a "Go" ends: each station in use with its caption
// and its weight as the run read it, the three fuel amounts as typed, and whether the run found a
// limit exceeded. The report prints these beside that run's weights and CGs, so loads typed after the
// run never stand beside totals they did not make.
#pragma once

#include <array>
#include <string>
#include <vector>

struct WBDocStation {
    std::string Name;        // the station's caption in the W&B window
    std::string WeightText;  // its box text as typed
};

struct WBDocSnapshot {
    bool Taken = false;  // false until a "Go" has ended with results since the W&B window opened
    std::vector<WBDocStation> Seats;
    std::vector<WBDocStation> Baggage;
    std::array<std::string, 4> FuelText{};  // 1 initial, 2 taxi, 3 trip
    bool LimitsExceeded = false;            // the run showed its warning
};
