// Climb-limited takeoff weight, the six configurations other than flaps 10 with anti-ice off.
// Supplied lines, derived from the flaps-10 anti-ice-off chart by tools/fitgen/recipes/climb_limit_weight.py:
// W(P, t) = rho(P) * W10(P, t - s(P)), s the shift of the configuration's flat-rating edge, rho the
// weight ratio that reproduces its flat-rated weights (linear in altitude between them):
//   F10EAIcowl: ratio 0.98471 at 0 ft, 0.98471 at 6000 ft, 0.98471 at 15000 ft
//   F10EAIcowlWing: ratio 0.96623 at 0 ft, 0.96623 at 6000 ft, 0.95349 at 15000 ft
//   F20EAIoffECSoff: ratio 0.98367 at 0 ft, 0.98367 at 6000 ft, 0.98367 at 15000 ft
//   F20EAIoffECSon: ratio 0.96724 at 0 ft, 0.96724 at 6000 ft, 0.95074 at 15000 ft
//   F20EAIcowl: ratio 0.95890 at 0 ft, 0.95890 at 6000 ft, 0.94110 at 15000 ft
//   F20EAIcowlWing: ratio 0.93458 at 0 ft, 0.93458 at 6000 ft, 0.90652 at 15000 ft
// Each line fitted by least squares into the band limits and degrees of the chart, continuous at its
// limits; the pieces beside a flat-rated constant meet it at the split. The hot lines are held so
// that the weight never rises where a hotter day crosses the flat-rating edge, and flaps 20 with
// ECS off never allows less than with ECS on.
// Written by tools/fitgen/generate.py; do not edit by hand.
#pragma once

#include "core/charts/chart_machinery.h"

namespace climb_limit_supplied {

// F10EAIcowl, above the edge: weight (lb) against the field temperature (deg C).
inline constexpr PieceList kF10EAIcowlHot[] = {
    /*     0 ft */ {{Else, Lin(-1080.47656802363, 147642.428400207)}},
    /*  2000 ft */ {{Else, Lin(-1013.15539007652, 136721.726136398)}},
    /*  4000 ft */ {{Else, Lin(-897.36914690356, 124596.727290103)}},
    /*  5000 ft */ {{Else, Lin(-860.910305790768, 119477.390480809)}},
    /*  6000 ft */ {{Else, Lin(-842.185979207626, 115238.414767687)}},
    /*  8000 ft */ {{14.7139, Lin(-748.274539878015, 105755.289758242)},
                    {20.3234, Lin(-795.77481966043, 106454.204124933)},
                    {Else, Lin(-771.91074563264, 105969.205002836)}},
    /* 10000 ft */ {{Else, Quad(-2.85290878373499, -594.888783434102, 95580.0419497389)}},
    /* 12000 ft */ {{11.4303, Lin(-570.447062303873, 87029.9500686708)},
                    {20.0, Lin(-665.033489601134, 88111.1013086066)},
                    {Else, Lin(-801.790183235372, 90846.2351812914)}},
    /* 14000 ft */ {{Else, Quad(-6.78399529296687, -461.054997536155, 79392.1874642256)}},
    /* 15000 ft */ {{Else, Quad(-4.55811772453411, -508.821763342349, 75828.4956682167)}},
};

// F10EAIcowl, 15000 ft, at or below the edge.
inline constexpr PieceList kF10EAIcowlCold15000 = {{-16.6169, Lin(-4.59344696769713, 75690.8618762401)},
                                                   {Else, Lin(-4.90819801392831, 75685.63168958)}};

// F10EAIcowl, 14000 ft, at or below the edge.
inline constexpr PieceList kF10EAIcowlCold14000 = {{-17.301, Lin(-2.49580992115479, 78346.6781238154)},
                                                   {Else, Lin(-4.5687094649114, 78310.8148888089)}};

// F10EAIcowl, 12000 ft, at or below the edge.
inline constexpr PieceList kF10EAIcowlCold12000 = {{-13.3333, Lin(-4.01482615253514, 83718.984196217)},
                                                   {Else, Lin(-2.6841229927161, 83736.7268606578)}};

// F10EAIcowl, 10000 ft, at or below the edge.
inline constexpr PieceList kF10EAIcowlCold10000 = {{-9.6393, Lin(-2.07972929514139, 89314.2872264442)},
                                                   {Else, Lin(-4.79758039722676, 89288.0890443159)}};

// F10EAIcowlWing, above the edge: weight (lb) against the field temperature (deg C).
inline constexpr PieceList kF10EAIcowlWingHot[] = {
    /*     0 ft */ {{Else, Lin(-1060.19938656376, 145295.719411747)}},
    /*  2000 ft */ {{Else, Lin(-994.141617543528, 134354.713300162)}},
    /*  4000 ft */ {{Else, Lin(-880.528321691093, 122258.434611356)}},
    /*  5000 ft */ {{Else, Lin(-844.753699522922, 117150.696446584)}},
    /*  6000 ft */ {{20.2625, Lin(-826.380770257568, 112910.472326791)},
                    {Else, Lin(-826.380770257475, 112910.472326789)}},
    /*  8000 ft */ {{Else, Quad(0.470633459020808, -780.809157060655, 103588.338900846)}},
    /* 10000 ft */ {{Else, Quad(-2.78085254602805, -580.787331646378, 92697.3458373208)}},
    /* 12000 ft */ {{Else, Quad(-9.4044789798135, -359.755243449967, 83263.3306576371)}},
    /* 14000 ft */ {{Else, Quad(-6.56889500504056, -446.436316591167, 76874.8976305499)}},
    /* 15000 ft */ {{Else, Quad(-4.41340954886087, -492.693850417452, 73424.2320245892)}},
};

// F10EAIcowlWing, 15000 ft, at or below the edge.
inline constexpr PieceList kF10EAIcowlWingCold15000 = {{-19.2, Lin(-4.42201770291267, 73291.8510781356)},
                                                       {Else, Lin(-4.72709121710994, 73285.993666663)}};

// F10EAIcowlWing, 14000 ft, at or below the edge.
inline constexpr PieceList kF10EAIcowlWingCold14000 = {{-17.1375, Lin(-2.42694907242135, 75862.1742469803)},
                                                       {Else, Lin(-4.43405082225658, 75827.7775407425)}};

// F10EAIcowlWing, 10000 ft, at or below the edge.
inline constexpr PieceList kF10EAIcowlWingCold10000 = {{-10.675, Lin(-1.9875280117444, 86867.9296544568)},
                                                       {Else, Lin(-4.61409522248852, 86839.8910494822)}};

// F10EAIcowlWing, 8000 ft, at or below the edge.
inline constexpr PieceList kF10EAIcowlWingCold8000 = {{-9.4375, Lin(-6.5717308138523e-12, 92807.3748053126)},
                                                      {Else, Lin(1.2126596023639e-13, 92807.3748053127)}};

// F10EAIcowlWing, 12000 ft, at or below the edge: the straight piece below the split, meeting the flat-rated constant.
inline constexpr Poly kF10EAIcowlWingCold12000Below = Lin(-4.79803087754448, 81031.9831864169);

// F20EAIoffECSoff, above the edge: weight (lb) against the field temperature (deg C).
inline constexpr PieceList kF20EAIoffECSoffHot[] = {
    /*     0 ft */ {{Else, Lin(-1079.33182023235, 145899.385812663)}},
    /*  2000 ft */ {{Else, Lin(-1012.0819680058, 135394.759896849)}},
    /*  4000 ft */ {{Else, Lin(-896.418398521521, 123688.420700084)}},
    /*  5000 ft */ {{Else, Lin(-859.998184972778, 118735.907377828)}},
    /*  6000 ft */ {{Else, Quad(2.38652451932779e-13, -841.293696516768, 114641.83184968)}},
    /*  8000 ft */ {{Else, Quad(0.372776331052141, -792.416392050182, 105951.654115694)}},
    /* 10000 ft */ {{Else, Quad(-2.84988617211574, -594.08751503056, 95496.6016012035)}},
    /* 12000 ft */ {{Else, Quad(-6.86542957101565, -455.261114673124, 86472.5590266078)}},
    /* 14000 ft */ {{Else, Quad(-6.77680775752445, -461.406841238893, 79279.4915263791)}},
    /* 15000 ft */ {{Else, Quad(-4.55309881569188, -508.561338659588, 75732.9369901046)}},
};

// F20EAIoffECSoff, 15000 ft, at or below the edge.
inline constexpr PieceList kF20EAIoffECSoffCold15000 = {{Else, Lin(-4.68688998537481, 75607.3328104628)}};

// F20EAIoffECSoff, 14000 ft, at or below the edge.
inline constexpr PieceList kF20EAIoffECSoffCold14000 = {{Else, Quad(-0.0395457689559524, -4.96089269015737, 78227.9340263645)}};

// F20EAIoffECSoff, 12000 ft, at or below the edge.
inline constexpr PieceList kF20EAIoffECSoffCold12000 = {{Else, Quad(0.0209773009559995, -2.75756747763721, 83647.0640708296)}};

// F20EAIoffECSoff, 10000 ft, at or below the edge.
inline constexpr PieceList kF20EAIoffECSoffCold10000 = {{Else, Quad(-0.0391436691027973, -4.2480634042231, 89194.2307374074)}};

// F20EAIoffECSoff, 8000 ft, at or below the edge.
inline constexpr PieceList kF20EAIoffECSoffCold8000 = {{Else, Quad(-9.89336499374311e-15, -7.349771287615e-13, 94899.3490063645)}};

// F20EAIoffECSon, above the edge: weight (lb) against the field temperature (deg C).
inline constexpr PieceList kF20EAIoffECSonHot[] = {
    /*     0 ft */ {{Else, Quad(0.823280360566835, -1174.87085658979, 148623.850558805)}},
    /*  2000 ft */ {{Else, Lin(-1001.75663231741, 134833.610328719)}},
    /*  4000 ft */ {{Else, Lin(-881.44920427753, 122474.441022102)}},
    /*  5000 ft */ {{Else, Lin(-845.637167950404, 117357.779829912)}},
    /*  6000 ft */ {{20.7, Lin(-827.245023731628, 113111.281943781)},
                    {Else, Lin(-827.245023731614, 113111.281943781)}},
    /*  8000 ft */ {{Else, Quad(0.244790994483092, -768.761331761245, 103610.402649246)}},
    /* 10000 ft */ {{Else, Quad(-2.77838647074809, -579.905061654515, 93025.3832790495)}},
    /* 12000 ft */ {{Else, Quad(-6.66438591044901, -437.930853975202, 84072.3207376775)}},
    /* 14000 ft */ {{Else, Quad(-6.54993147758949, -443.837527941784, 76697.4192631138)}},
    /* 15000 ft */ {{Else, Quad(-4.40066862164749, -491.271508706984, 73212.2660183585)}},
};

// F20EAIoffECSon, 15000 ft, at or below the edge.
inline constexpr PieceList kF20EAIoffECSonCold15000 = {{Else, Quad(-0.00600856966586717, -4.79903519291952, 73074.3217554001)}};

// F20EAIoffECSon, 12000 ft, at or below the edge.
inline constexpr PieceList kF20EAIoffECSonCold12000 = {{Else, Quad(0.0201471697752678, -2.69505699450711, 81198.3858909101)}};

// F20EAIoffECSon, 10000 ft, at or below the edge.
inline constexpr PieceList kF20EAIoffECSonCold10000 = {{Else, Quad(-0.0383259266502822, -4.15530099742612, 86955.9416142971)}};

// F20EAIoffECSon, 8000 ft, at or below the edge.
inline constexpr PieceList kF20EAIoffECSonCold8000 = {{Else, Quad(5.18717670826882e-14, 9.32987225949036e-13, 92916.5453159723)}};

// F20EAIoffECSon, 14000 ft, at or below the edge: the straight piece above the split, meeting the flat-rated constant.
inline constexpr Poly kF20EAIoffECSonCold14000Above = Lin(-5.37837443075095, 75605.1418963192);

// F20EAIcowl, above the edge: weight (lb) against the field temperature (deg C).
inline constexpr PieceList kF20EAIcowlHot[] = {
    /*     0 ft */ {{Else, Lin(-1052.1572232156, 140090.162697166)}},
    /*  2000 ft */ {{Else, Lin(-986.600536704573, 130474.421417235)}},
    /*  4000 ft */ {{Else, Lin(-873.849056747667, 119670.727637519)}},
    /*  5000 ft */ {{Else, Lin(-838.345803681234, 115088.363403959)}},
    /*  6000 ft */ {{Else, Quad(7.95508173109264e-14, -820.112242632955, 111315.886694603)}},
    /*  8000 ft */ {{Else, Quad(0.30772136234804, -765.635293041157, 102730.309100156)}},
    /* 10000 ft */ {{Else, Quad(-2.75234575547433, -573.368903034583, 92268.2771033781)}},
    /* 12000 ft */ {{Else, Quad(-6.59939080069932, -436.299644553197, 83165.4008204085)}},
    /* 14000 ft */ {{Else, Quad(-6.48354202220657, -440.635543213422, 75876.0231147012)}},
    /* 15000 ft */ {{Else, Quad(-4.35606388126025, -484.549603900414, 72567.2779195733)}},
};

// F20EAIcowl, 15000 ft, at or below the edge.
inline constexpr PieceList kF20EAIcowlCold15000 = {{Else, Quad(-0.00591030613088889, -4.746687119943, 72334.604271217)}};

// F20EAIcowl, 12000 ft, at or below the edge.
inline constexpr PieceList kF20EAIcowlCold12000 = {{-11.9178, Lin(-3.81756024159047, 80391.251549042)},
                                                   {Else, Lin(-2.5076801266292, 80406.8624382761)}};

// F20EAIcowl, 10000 ft, at or below the edge.
inline constexpr PieceList kF20EAIcowlCold10000 = {{Else, Quad(-0.0377167450727233, -4.09533891327816, 86141.7438189495)}};

// F20EAIcowl, 8000 ft, at or below the edge.
inline constexpr PieceList kF20EAIcowlCold8000 = {{Else, Quad(4.90452540664341e-14, 1.08996001072935e-12, 92080.6810331406)}};

// F20EAIcowl, 14000 ft, at or below the edge: the straight piece above the split, meeting the flat-rated constant.
inline constexpr Poly kF20EAIcowlCold14000Above = Lin(-8.39835296832363, 74835.4247472468);

// F20EAIcowlWing, above the edge: weight (lb) against the field temperature (deg C).
inline constexpr PieceList kF20EAIcowlWingHot[] = {
    /*     0 ft */ {{Else, Lin(-1025.47120120942, 136639.581936684)}},
    /*  2000 ft */ {{Else, Lin(-961.577238804913, 127357.494477682)}},
    /*  4000 ft */ {{Else, Lin(-851.685491603687, 116891.006609019)}},
    /*  5000 ft */ {{Else, Lin(-817.082712888157, 112455.338871208)}},
    /*  6000 ft */ {{Else, Lin(-799.311612392961, 108812.28975185)}},
    /*  8000 ft */ {{Else, Lin(-722.469297768239, 99515.7058355213)}},
    /* 10000 ft */ {{Else, Quad(-2.66096720696801, -553.53462583714, 89288.0379277228)}},
    /* 12000 ft */ {{Else, Quad(-6.35443122068653, -414.258773353344, 80270.3283567896)}},
    /* 14000 ft */ {{Else, Quad(-6.24529996219039, -424.444097369198, 73087.9082246083)}},
    /* 15000 ft */ {{Else, Quad(-4.19599741927423, -467.583706198547, 69854.0286597398)}},
};

// F20EAIcowlWing, 15000 ft, at or below the edge.
inline constexpr PieceList kF20EAIcowlWingCold15000 = {{-21.0889, Lin(-4.18805816407804, 69682.384754763)},
                                                       {Else, Lin(-4.47231880544888, 69676.3900105232)}};

// F20EAIcowlWing, 14000 ft, at or below the edge.
inline constexpr PieceList kF20EAIcowlWingCold14000 = {{-19.7121, Lin(-2.15779459040015, 72130.478052762)},
                                                       {Else, Lin(-4.05720832493603, 72093.0366192854)}};

// F20EAIcowlWing, 12000 ft, at or below the edge.
inline constexpr PieceList kF20EAIcowlWingCold12000 = {{-15.995, Lin(-3.77489647789192, 77405.4435003859)},
                                                       {Else, Lin(-2.65821981273742, 77423.304743645)}};

// F20EAIcowlWing, 10000 ft, at or below the edge.
inline constexpr PieceList kF20EAIcowlWingCold10000 = {{-10.6258, Lin(-1.87443369406869, 83307.9652370431)},
                                                       {Else, Lin(-4.36116821199949, 83281.5416934025)}};

// F20EAIcowlWing, 8000 ft, at or below the edge.
inline constexpr PieceList kF20EAIcowlWingCold8000 = {{-9.9374, Lin(-3.14691482748862e-12, 89384.3940655818)},
                                                      {Else, Lin(6.66962781300147e-13, 89384.3940655818)}};

// F20EAIcowlWing, 6000 ft, at or below the edge.
inline constexpr PieceList kF20EAIcowlWingCold6000 = {{Else, Lin(-4.04022638915226e-13, 94344.7495675378)}};

// F20EAIcowlWing, 5000 ft, at or below the edge.
inline constexpr PieceList kF20EAIcowlWingCold5000 = {{-8.2854, Lin(5.62781426399144e-12, 96277.101156023)},
                                                      {Else, Lin(1.2126596023639e-13, 96277.101156023)}};

}  // namespace climb_limit_supplied
