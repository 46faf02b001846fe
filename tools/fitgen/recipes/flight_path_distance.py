"""Acceleration-segment distance: the open lines of the flaps-10 chart and the whole flaps-20 chart.

Flaps 10, from its given lines (sea level and 15000 ft; 50000 and 95000 lb; all four maps):
- Temperature lines of 2000 to 14000 ft: the acceleration reference grows about geometrically with
  altitude at equal ISA deviation, so ln A_P(t) = (1 - w) ln A_0(t - ISA_P + 15) + w ln A_15000(t - ISA_P +
  ISA_15000), w = P / 15000, ISA_P = 15 - 0.00198 P.
- Weight lines of 55000 to 90000 lb: geometric between the 50000- and 95000-lb lines at equal A,
  D_W = D_50000 (D_95000 / D_50000)^phi, phi = (ln(W / 50000) / ln 1.9)^p, with p set so that the
  80000-lb line gives 7507.82113024 ft at sea level, 15 deg C (A = 4.38907), which it then passes exactly.
Flaps 20, from flaps 10 (its one given constant, 5.063 at sea level below -33.63 deg C, against the
flaps-10 3.5652, fixes the reference ratio kappa = 5.063 / 3.5652):
- Temperature lines: kappa times the flaps-10 line of the same altitude (before the flaps-10 + 0.02).
- Weight lines: lambda times the flaps-10 line of the same weight at the flaps-20 reference, lambda set
  so that the 80000-lb line gives 10575.2597508 ft at sea level, 15 deg C, which it then passes exactly.
- Cowl map: the flaps-10 cowl ratio map(D) / D (never below 1) times a constant that makes
  10575.2597508 ft map to 11863.7000884 ft (the chart adds its 95 ft after the map).
- Cowl-and-wing map: the flaps-20 cowl map times the flaps-10 ratio of the cowl-and-wing map to the
  cowl map (each never below the identity), never below the flaps-20 cowl map.
- Wind factors: the flaps-10 factors at the same relative effect per knot, k20(D) = rho k10(D / rho),
  rho = 10575.2597508 / 7507.82113024, the ratio of the two charts' anchored distances.
Each line and map is fitted by least squares into the band limits and kinds the chart fixes,
continuous at its limits; every weight line starts with a straight piece through the origin.
"""

from __future__ import annotations

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import fitlib as F  # noqa: E402
import _limits_cpp_tables as T  # noqa: E402

SOURCE = "core/charts/flight_path_distance.cpp"
OUT = "core/charts/flight_path_distance_supplied.h"
ALTS = [0, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 15000]
WEIGHTS = [50000 + 5000 * k for k in range(10)]
K, S, Q = 0, 1, 2
KINDS = {"K": K, "S": S, "Q": Q}

F10_TEMP = {  # slot: (upper band limits, kinds)
    1: ([-30.6667, -9.9487, 7.0769, 22.0513, 30.359, 40.9231, 48.2051], "S Q Q Q Q Q Q S"),
    2: ([-29.5385, -12.8205, 10.2564, 23.0769, 32, 42.7692, 44.9231], "S Q Q Q Q Q S S"),
    3: ([-25.7436, -8.3077, 4.9231, 15.1795, 22.5641, 32.7179], "S Q Q Q Q Q S"),
    4: ([-24.5128, -10.359, 2.9744, 13.4359, 24.2051, 31.2821], "S Q Q Q Q Q S"),
    5: ([-28.6154, -10.1538, 6.0513, 12.5128, 20, 27.3846], "S Q S Q Q Q S"),
    6: ([-27.0769, -8.8205, 6.4615, 11.7949, 19.1795], "S Q Q Q Q S"),
    7: ([-28.2051, 2.0513, 6.359, 11.7949, 15.8974], "S Q Q Q Q S"),
}
F10_WEIGHT = {
    1: ([6.2609, 15.3913, 27.2174, 37.913, 50.1739, 64.7826], "S Q Q Q Q Q S"),
    2: ([7.7391, 19.5652, 30.087, 47.3913, 63.5652], "S S Q Q Q S"),
    3: ([8.7826, 22.3478, 38.1739, 54.3478, 63.0435], "S Q Q Q S S"),
    4: ([8.7826, 23.4783, 51.0435, 66.5217], "S S Q S S"),
    5: ([5.6522, 17.6522, 28.1739, 41.8261, 50.9565], "S Q Q Q Q S"),
    6: ([6.4348, 15.4783, 22.7826, 31.8261, 36.1739], "S Q Q Q Q S"),
    7: ([6, 11.3913, 15.4783, 21.3913, 26.4348], "S Q Q Q Q S"),
    8: ([4.2609, 8.9565, 12.4348, 18.2609, 20.5217], "S Q Q Q Q S"),
}
F20_TEMP = {
    0: ([-3.77, 28.39, 37.89, 52.19], "Q Q Q Q S"),  # the part above the given cold piece
    1: ([-35.93, -8.47, 18.78, 29.01, 40.92, 46.35], "S Q Q Q Q S S"),
    2: ([-28.41, -10.56, 14.4, 22.33, 31.1, 41.96, 44.57], "S Q Q Q Q Q S S"),
    3: ([-22.88, -2.83, 15.02, 22.02, 32.04, 35.38], "S Q Q Q Q S S"),
    4: ([-24.97, -9.51, 6.15, 14.61, 24.94, 31.73, 32.98], "S Q Q Q Q Q S S"),
    5: ([-25.7, -10.45, 3.12, 10.53, 16.48, 25.15, 29.33], "S Q Q Q Q Q Q S"),
    6: ([-30.1856, -16.8213, -3.6659, 5.4176, 11.1601, 17.007, 19.1995], "S Q Q Q Q Q S S"),
    7: ([-35.1972, -17.0302, -3.2483, 1.3457, 4.6868, 10.7425, 14.8144, 16.2761], "S Q Q Q Q Q Q Q S"),
    8: ([-34.6752, -16.9258, -0.5336, 3.3295, 7.5058, 10.4292, 11.4733], "S Q S Q Q Q S S"),
}
F20_WEIGHT = {
    0: ([14.1848, 31.8116, 59.9638, 80, 89.5109], "S Q Q Q S S"),
    1: ([7.4638, 18.1159, 33.7138, 42.8442, 56.2862, 69.4746, 86.721], "S Q Q Q Q Q S S"),
    2: ([12.1558, 28.2609, 45.2536, 65.7971, 84.692, 90.3986], "S Q Q Q Q S S"),
    3: ([8.7319, 25.5978, 44.4928, 66.3043, 87.1014, 94.3297], "S Q Q Q Q S S"),
    4: ([8.3514, 25.5978, 56.6667, 80, 92.0471], "S S S Q S S"),
    5: ([7.8442, 20.6522, 32.8261, 45.7609], "S Q Q Q S"),
    6: ([5.5616, 12.5362, 19.7645, 25.0906, 29.2754, 31.6848], "S S Q Q Q Q S"),
    7: ([5.1812, 10.888, 15.0725, 20.9058, 24.7101, 25.471], "S Q Q Q S S S"),
    8: ([2.8986, 8.6051, 13.9312, 18.8768, 21.413], "S Q Q Q Q S"),
    9: ([3.279, 6.8297, 10.3804, 13.5507, 16.5942, 17.6087], "S Q Q Q Q S S"),
}
F20_MAPS = {
    "Cowl": ([20000, 40000, 60000, 80000], "S S Q Q S"),
    "CowlWing": ([20000, 40000, 50000], "S Q S S"),
    "Tailwind": ([20000, 40000, 60000, 80000], "S Q Q Q S"),
    "Headwind": ([20000, 40000, 60000, 80000, 90000], "S Q Q Q S S"),
}

F10_ANCHOR_T, F10_ANCHOR_D = 15.0, 7507.82113024
F20_ANCHOR_D, F20_COWL_ANCHOR = 10575.2597508, 11863.7000884
F10_REFERENCE_ADD = 0.02
TEMP_RANGE = (-45.0, 58.0)
DIST_RANGE = (0.0, 120000.0)


def kinds(text):
    return [KINDS[k] for k in text.split()]


def isa(p):
    return 15 - 0.00198 * p


def temp_range(p):
    # From a cold day well below ISA - 15 to a few degrees beyond the hottest day taken at this altitude.
    return TEMP_RANGE[0], 59.0 - 0.0023571 * p


def fit(target, lo, hi, limits, kind_text, anchors=(), what=""):
    lo = min(lo, limits[0] - 5) if limits else lo
    hi = max(hi, limits[-1] + 5) if limits else hi
    return F.fit_bands(target, lo, hi, limits, kinds(kind_text), anchors=anchors, continuous=True)


def generate():
    a0 = T.piece_list(SOURCE, "kF10TempLine0ft")
    a15 = T.piece_list(SOURCE, "kF10TempLine15000ft")
    d50 = T.piece_list(SOURCE, "kF10WeightLine50000")
    d95 = T.piece_list(SOURCE, "kF10WeightLine95000")
    maps10 = {name: T.piece_list(SOURCE, f"kF10{name}") for name in ("Cowl", "CowlWing", "Tailwind", "Headwind")}
    cold_limit = T.number(SOURCE, "kF20TempLine0ftColdLimit")
    cold_value = T.number(SOURCE, "kF20TempLine0ftCold")
    body = []

    # ---- Flaps 10, temperature lines ----
    temp10 = {0: a0, 8: a15}
    for k, (limits, kt) in F10_TEMP.items():
        p = ALTS[k]
        w = p / 15000

        def target(t, p=p, w=w):
            dev = t - isa(p)
            return math.exp((1 - w) * math.log(a0(dev + 15)) + w * math.log(a15(dev + isa(15000))))

        temp10[k] = fit(target, *temp_range(p), limits, kt)
        F.check_max_deviation(temp10[k], target, *temp_range(p), 0.05 * a15(15), f"flaps-10 {p} ft line")
    for k in range(8):
        F.check_all([(t,) for t in range(-45, int(temp_range(ALTS[k + 1])[1]))],
                    lambda t, k=k: temp10[k + 1](t) > temp10[k](t),
                    f"flaps-10 reference above {ALTS[k]} ft")
    body.append(F.cpp_table_decl("kF10TempLines2000to14000", [temp10[k] for k in range(1, 8)],
                                 [f"{ALTS[k]} ft" for k in range(1, 8)],
                                 comment="Flaps 10: acceleration reference A against the field temperature (deg C)."))

    # ---- Flaps 10, weight lines ----
    a_anchor = a0(F10_ANCHOR_T) + F10_REFERENCE_ADD

    def blended(weight, power):
        phi = (math.log(weight / 50000) / math.log(1.9)) ** power
        return lambda a: d50(a) * (d95(a) / d50(a)) ** phi if a > 0 else 0.0

    lo_p, hi_p = 0.3, 2.0  # the 80000-lb anchor fixes the exponent (bisection; rises with p ... falls)
    for _ in range(200):
        mid = (lo_p + hi_p) / 2
        if blended(80000, mid)(a_anchor) > F10_ANCHOR_D:
            lo_p = mid
        else:
            hi_p = mid
    power = round((lo_p + hi_p) / 2, 12)
    weight10 = {0: d50, 9: d95}
    for k, (limits, kt) in F10_WEIGHT.items():
        target = blended(WEIGHTS[k], power)
        anchors = [(0.0, 0.0)] + ([(a_anchor, F10_ANCHOR_D)] if WEIGHTS[k] == 80000 else [])
        weight10[k] = fit(target, 0.0, 70.0, limits, kt, anchors=anchors)
        F.check_max_deviation(weight10[k], target, 0.0, 70.0, 0.02 * target(70.0), f"flaps-10 {WEIGHTS[k]} lb line")
        F.check_monotone(weight10[k], [0.5 * i for i in range(141)], +1, f"flaps-10 {WEIGHTS[k]} lb line")
    for k in range(9):
        F.check_all([(0.5 * i,) for i in range(1, 141)], lambda a, k=k: weight10[k + 1](a) > weight10[k](a),
                    f"flaps-10 distance above {WEIGHTS[k]} lb")
    F.check_anchor(weight10[6], a_anchor, F10_ANCHOR_D, 1e-7, "flaps-10 80000 lb at sea level, 15 deg C")
    body.append(F.cpp_table_decl("kF10WeightLines55000to90000", [weight10[k] for k in range(1, 9)],
                                 [f"{WEIGHTS[k]} lb" for k in range(1, 9)],
                                 comment="Flaps 10: distance (ft) against the reference A (after its + 0.02)."))

    # ---- Flaps 20, temperature lines ----
    kappa = cold_value / a0(cold_limit)
    temp20 = {}
    for k, (limits, kt) in F20_TEMP.items():
        target = lambda t, k=k: kappa * temp10[k](t)  # noqa: E731
        if k == 0:
            pl = F.fit_bands(target, cold_limit, temp_range(0)[1], limits, kinds(kt),
                             anchors=[(cold_limit, cold_value)], continuous=True)
            temp20[0] = F.PieceList([F.Piece(cold_limit, F.Const(cold_value))] + pl.pieces)
            above = pl
        else:
            temp20[k] = fit(target, *temp_range(ALTS[k]), limits, kt)
        # The flaps-20 limits lie a few degrees colder than the flaps-10 kinks, so its straight hot
        # pieces follow the scaled line less closely than the flaps-10 fits do.
        F.check_max_deviation(temp20[k], target, *temp_range(ALTS[k]), 0.1 * kappa * a15(15), f"flaps-20 {ALTS[k]} ft line")
    for k in range(8):
        F.check_all([(t,) for t in range(-45, int(temp_range(ALTS[k + 1])[1]))],
                    lambda t, k=k: temp20[k + 1](t) > temp20[k](t),
                    f"flaps-20 reference above {ALTS[k]} ft")
    body.append(F.cpp_list_decl("kF20TempLine0ftAbove", above,
                                f"Flaps 20, sea level: reference A from {cold_limit} deg C up (below it the chart's constant)."))
    body.append(F.cpp_table_decl("kF20TempLines2000to15000", [temp20[k] for k in range(1, 9)],
                                 [f"{ALTS[k]} ft" for k in range(1, 9)],
                                 comment="Flaps 20: acceleration reference A against the field temperature (deg C)."))

    # ---- Flaps 20, weight lines ----
    a20_anchor = temp20[0](F10_ANCHOR_T)
    lam = F20_ANCHOR_D / weight10[6](a20_anchor)
    weight20 = {}
    for k, (limits, kt) in F20_WEIGHT.items():
        target = lambda a, k=k: lam * weight10[k](a)  # noqa: E731
        anchors = [(0.0, 0.0)] + ([(a20_anchor, F20_ANCHOR_D)] if WEIGHTS[k] == 80000 else [])
        weight20[k] = fit(target, 0.0, 100.0, limits, kt, anchors=anchors)
        F.check_max_deviation(weight20[k], target, 0.0, 100.0, 0.02 * target(100.0), f"flaps-20 {WEIGHTS[k]} lb line")
        F.check_monotone(weight20[k], [0.5 * i for i in range(201)], +1, f"flaps-20 {WEIGHTS[k]} lb line")
    for k in range(9):
        F.check_all([(0.5 * i,) for i in range(1, 201)], lambda a, k=k: weight20[k + 1](a) > weight20[k](a),
                    f"flaps-20 distance above {WEIGHTS[k]} lb")
    F.check_anchor(weight20[6], a20_anchor, F20_ANCHOR_D, 1e-7, "flaps-20 80000 lb at sea level, 15 deg C")
    body.append(F.cpp_table_decl("kF20WeightLines", [weight20[k] for k in range(10)],
                                 [f"{w} lb" for w in WEIGHTS],
                                 comment="Flaps 20: distance (ft) against the reference A."))

    # ---- Flaps 20, corrections ----
    cowl10 = lambda d: max(maps10["Cowl"](d), d)  # noqa: E731
    wing10 = lambda d: max(maps10["CowlWing"](d), d)  # noqa: E731
    ratio10 = lambda d: cowl10(d) / d if d > 0 else 1.0  # noqa: E731
    scale = (F20_COWL_ANCHOR / F20_ANCHOR_D) / ratio10(F20_ANCHOR_D)
    cowl_target = lambda d: d * ratio10(d) * scale  # noqa: E731
    limits, kt = F20_MAPS["Cowl"]
    cowl20 = F.fit_bands(cowl_target, *DIST_RANGE, limits, kinds(kt),
                         anchors=[(0.0, 0.0), (F20_ANCHOR_D, F20_COWL_ANCHOR)], continuous=True)
    F.check_anchor(cowl20, F20_ANCHOR_D, F20_COWL_ANCHOR, 1e-7, "flaps-20 cowl map")
    wing_target = lambda d: max(cowl20(d) * (wing10(d) / cowl10(d) if d > 0 else 1.0), cowl20(d))  # noqa: E731
    limits, kt = F20_MAPS["CowlWing"]
    wing20 = F.fit_bands(wing_target, *DIST_RANGE, limits, kinds(kt), anchors=[(0.0, 0.0)], continuous=True)
    rho = F20_ANCHOR_D / F10_ANCHOR_D
    wind20 = {}
    for name in ("Tailwind", "Headwind"):
        limits, kt = F20_MAPS[name]
        target = lambda d, name=name: rho * maps10[name](d / rho)  # noqa: E731
        wind20[name] = F.fit_bands(target, *DIST_RANGE, limits, kinds(kt), continuous=True)
        F.check_max_deviation(wind20[name], target, *DIST_RANGE, 15.0, f"flaps-20 {name.lower()} factor")
        F.check_all([(1000.0 * i,) for i in range(1, 121)], lambda d, name=name: wind20[name](d) < 0,
                    f"flaps-20 {name.lower()} factor negative")
    pts = [(500.0 * i,) for i in range(1, 241)]
    F.check_all(pts, lambda d: cowl20(d) >= d, "flaps-20 cowl map never below the identity")
    F.check_all(pts, lambda d: wing20(d) >= cowl20(d) - 1.0, "flaps-20 cowl-and-wing map at least the cowl map")
    body.append(F.cpp_list_decl("kF20Cowl", cowl20, "Flaps 20, cowl anti-ice: distance (ft) mapped, before the 95 ft."))
    body.append(F.cpp_list_decl("kF20CowlWing", wing20, "Flaps 20, cowl and wing anti-ice: distance (ft) mapped."))
    body.append(F.cpp_list_decl("kF20Tailwind", wind20["Tailwind"], "Flaps 20: ft per kt of tailwind against the distance (ft)."))
    body.append(F.cpp_list_decl("kF20Headwind", wind20["Headwind"], "Flaps 20: ft per kt of headwind against the distance (ft)."))

    how = [
        "Acceleration-segment distance: the flaps-10 temperature lines of 2000 to 14000 ft and weight lines of",
        "55000 to 90000 lb, and the whole flaps-20 chart apart from its coldest sea-level piece.",
        "Supplied, derived by tools/fitgen/recipes/flight_path_distance.py from the given flaps-10 lines:",
        "temperature lines log-linear in altitude at equal ISA deviation; weight lines geometric between",
        f"50000 and 95000 lb with exponent {power:.6f} (80000 lb passes 7507.82113024 ft at sea level, 15 deg C);",
        f"flaps 20: reference x {kappa:.6f}, distances x {lam:.6f} (80000 lb passes 10575.2597508 ft), cowl map",
        "anchored at 10575.2597508 -> 11863.7000884 ft, cowl-and-wing from the flaps-10 ratio, wind factors at",
        "the same relative effect. Fitted by least squares into the chart's band limits and kinds, continuous.",
    ]
    return {OUT: F.supplied_file(how, "flight_path_distance_supplied", "\n".join(body))}
