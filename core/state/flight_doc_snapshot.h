// What a takeoff or landing document prints, taken when its run ends: the inputs the run stored, the
// options selected in the window, the warning and the two result texts as the window shows them.
// A document is built from its own run's snapshot, so it never pairs one run's inputs or options with
// another run's results.
#pragma once

#include <string>
#include <vector>

struct FlightDocSnapshot {
    bool Taken = false;  // false until a run of this kind has ended in this session
    double FieldElevFt = 0;
    double RWYhdg = 0;
    double RWYlengthFt = 0;
    double RWYslopePct = 0;
    double AltimeterSetting = 0;
    double OATDegC = 0;
    double WindDir = 0;
    double WindSpeedKts = 0;
    // Takeoff only: the obstacle/SID mode (1 SID, 2 obstacle, else neither) and its values.
    double ObsSIDMode = 0;
    int SIDunitsPct = 0;
    double SIDgradient = 0;
    double SIDaltFt = 0;
    double ObstHeightFt = 0;
    double ObstDistFt = 0;
    std::vector<std::string> OptionLines;  // one text for each selected option button, in order
    int RunwayCondition = 0;
    bool DepthLine = false;  // the depth is printed (a depth is typed for this condition)
    double ContamDepthIn = 0;
    std::string Warning;
    std::string OutputA;
    std::string OutputB;
};
