// The result texts of the standard landing: the maximum landing weight on a long dry runway at sea
// level, standard day, calm.
#pragma once

#include <string>

inline const std::string StandardLandingTextA =
    "Landing Weight ....... 75300 (lb)\r\n"
    "Weight Limited By:\r\n"
    " By Landing Distance ...... 75300 (lb)\r\n"
    " By Approach Climb Req..... 91000 (lb)\r\n"
    " By Landing Climb Req...... 91000 (lb)\r\n"
    " By Tire Speed (Flaps Up).. 91000 (lb)\r\n"
    " By Brake Energy(Flaps Up). 91000 (lb)\r\n"
    "\r\n"
    "Landing Distance .........  2780 (ft)\r\n"
    "Factored Land. Dist. (60%)  4633 (ft)\r\n"
    "\r\n"
    "Appr. Climb Gradient: 7.8 (%)\r\n"
    "Land. Climb Gradient: 16.3 (%)\r\n";

inline const std::string StandardLandingTextB =
    " (Pr. Alt.=  0 ft)\r\n"
    " (0 kts, Headwind)\r\n"
    "\r\n"
    "Landing Speed Vref.... 136 (Kts)\r\n"
    "Approach Climb Speed.. 141 (Kts)\r\n"
    "\r\n"
    "Appr. Climb Gradient..   7.8 (%)\r\n"
    "Landing Climb Gradient  16.3 (%)\r\n"
    "\r\n"
    "Go-Around Thrust .....  1.54\r\n"
    "\r\n";
