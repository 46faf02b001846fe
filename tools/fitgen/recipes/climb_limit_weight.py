"""Climb-limited takeoff weight: the lines of the six configurations other than flaps 10 with anti-ice
off, derived from that chart.

Each configuration changes the climb in two ways: its flat-rating edge moves (given per configuration)
and its drag or thrust loss costs a fixed fraction of the weight at a fixed gradient. So at the grid
altitude P of a line

    W(P, t) = rho(P) * W10(P, t - s(P)),   s(P) = E(P) - E10(P),

where W10 is the flaps-10 anti-ice-off line (its not-limiting altitudes replaced by the weight on their
edge, where the hot line meets the flat-rated side) and rho(P) is a ratio that reproduces the
flat-rated weights the configurations give: linear in altitude between the altitudes where a given
weight fixes it, constant outside. Flaps 20 cowl-and-wing has no weight of its own and takes the
flaps-20 ECS-on ratio times the flaps-10 cowl-and-wing ratio. Every line is then fitted into its own
band limits and degrees, continuous at its limits; the lines that meet a given constant pass it.
"""

from __future__ import annotations

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import fitlib as F  # noqa: E402
import _limits_cpp_tables as T  # noqa: E402

SOURCE = "core/charts/climb_limit_weight.cpp"
OUT = "core/charts/climb_limit_weight_supplied.h"
ALTS = [0, 2000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 15000]
LABELS = [f"{a} ft" for a in ALTS]
COLD_LO = -45.0  # coldest temperature fitted on the flat-rated side (below every split of the chart)
NAMES = {"kNotLimiting": "Const(200000)"}

# Structure of each configuration's lines: per slot (limits, degrees); None where the manual gives the
# whole line. Cold-side lines of mixed slots are fitted on their supplied part only (see MIXED).
S, Q = 1, 2
STRUCT = {
    "F10EAIcowl": {
        "cold": {6: ([-9.6393], [S, S]), 7: ([-13.3333], [S, S]), 8: ([-17.301], [S, S]), 9: ([-16.6169], [S, S])},
        "hot": {0: ([], [S]), 1: ([], [S]), 2: ([], [S]), 3: ([], [S]), 4: ([], [S]),
                5: ([14.7139, 20.3234], [S, S, S]), 6: ([], [Q]), 7: ([11.4303, 20], [S, S, S]),
                8: ([], [Q]), 9: ([], [Q])},
    },
    "F10EAIcowlWing": {
        "cold": {5: ([-9.4375], [S, S]), 6: ([-10.675], [S, S]), 8: ([-17.1375], [S, S]), 9: ([-19.2], [S, S])},
        "hot": {0: ([], [S]), 1: ([], [S]), 2: ([], [S]), 3: ([], [S]), 4: ([20.2625], [S, S]),
                5: ([], [Q]), 6: ([], [Q]), 7: ([], [Q]), 8: ([], [Q]), 9: ([], [Q])},
    },
    "F20EAIoffECSon": {
        "cold": {5: ([], [Q]), 6: ([], [Q]), 7: ([], [Q]), 9: ([], [Q])},
        "hot": {0: ([], [Q]), 1: ([], [S]), 2: ([], [S]), 3: ([], [S]), 4: ([20.7], [S, S]),
                5: ([], [Q]), 6: ([], [Q]), 7: ([], [Q]), 8: ([], [Q]), 9: ([], [Q])},
    },
    "F20EAIoffECSoff": {
        "cold": {5: ([], [Q]), 6: ([], [Q]), 7: ([], [Q]), 8: ([], [Q]), 9: ([], [S])},
        "hot": {0: ([], [S]), 1: ([], [S]), 2: ([], [S]), 3: ([], [S]), 4: ([], [Q]),
                5: ([], [Q]), 6: ([], [Q]), 7: ([], [Q]), 8: ([], [Q]), 9: ([], [Q])},
    },
    "F20EAIcowl": {
        "cold": {5: ([], [Q]), 6: ([], [Q]), 7: ([-11.9178], [S, S]), 9: ([], [Q])},
        "hot": {0: ([], [S]), 1: ([], [S]), 2: ([], [S]), 3: ([], [S]), 4: ([], [Q]),
                5: ([], [Q]), 6: ([], [Q]), 7: ([], [Q]), 8: ([], [Q]), 9: ([], [Q])},
    },
    "F20EAIcowlWing": {
        "cold": {3: ([-8.2854], [S, S]), 4: ([], [S]), 5: ([-9.9374], [S, S]), 6: ([-10.6258], [S, S]),
                 7: ([-15.995], [S, S]), 8: ([-19.7121], [S, S]), 9: ([-21.0889], [S, S])},
        "hot": {0: ([], [S]), 1: ([], [S]), 2: ([], [S]), 3: ([], [S]), 4: ([], [S]), 5: ([], [S]),
                6: ([], [Q]), 7: ([], [Q]), 8: ([], [Q]), 9: ([], [Q])},
    },
}

# Cold-side lines made of a given constant and one supplied straight piece:
# (configuration, slot, split name, constant name, supplied side).
MIXED = [
    ("F10EAIcowlWing", 7, "kF10EAIcowlWingCold12000Split", "kF10EAIcowlWingCold12000Above", "Below"),
    ("F20EAIoffECSon", 8, "kF20EAIoffECSonCold14000Split", "kF20EAIoffECSonCold14000Below", "Above"),
    ("F20EAIcowl", 8, "kF20EAIcowlCold14000Split", "kF20EAIcowlCold14000Below", "Above"),
]


class Base:
    """The flaps-10 anti-ice-off chart at its grid altitudes, the not-limiting slots flat-rated."""

    def __init__(self):
        self.edge = T.piece_list(SOURCE, "kF10EAIoffEdge")
        self.hot = T.piece_lists(SOURCE, "kF10EAIoffHot")
        self.cold = T.piece_lists(SOURCE, "kF10EAIoffCold", NAMES)

    def weight(self, k: int, t: float) -> float:
        e = self.edge(ALTS[k])
        if t > e:
            return self.hot[k](t)
        value = self.cold[k](t)
        return self.hot[k](e) if value == 200000.0 else value

    def cold_mean(self, k: int, lo: float, hi: float) -> float:
        xs = [lo + (hi - lo) * i / 40 for i in range(41)]
        return sum(self.weight(k, x) for x in xs) / len(xs)


def ratio_function(points):
    """Linear through (P, rho) points, constant outside them."""
    points = sorted(points)

    def rho(p):
        if p <= points[0][0]:
            return points[0][1]
        for (p0, r0), (p1, r1) in zip(points, points[1:]):
            if p <= p1:
                return r0 + (r1 - r0) * (p - p0) / (p1 - p0)
        return points[-1][1]
    return rho


def ratios(base: Base) -> dict:
    n = lambda name: T.number(SOURCE, name)  # noqa: E731
    edge = lambda v: T.piece_list(SOURCE, f"k{v}Edge")  # noqa: E731

    def shift(v, p):
        return edge(v)(p) - base.edge(p)

    def at_6000(v, name):
        return (6000, n(name) / base.weight(4, base.edge(6000)))

    # A flat-rated constant over part of the cold side fixes the ratio at its altitude: the ratio of the
    # constant to the mean of the shifted base line over that part.
    def from_part(v, k, lo, hi, value):
        s = shift(v, ALTS[k])
        return (ALTS[k], value / base.cold_mean(k, lo - s, hi - s))

    r = {}
    r["F10EAIcowl"] = ratio_function([(8000, n("kF10EAIcowlCold8000") / base.weight(5, 0.0))])
    e12 = edge("F10EAIcowlWing")(12000)
    r["F10EAIcowlWing"] = ratio_function([
        at_6000("F10EAIcowlWing", "kF10EAIcowlWingCold6000"),
        from_part("F10EAIcowlWing", 7, n("kF10EAIcowlWingCold12000Split"), e12, n("kF10EAIcowlWingCold12000Above"))])
    r["F20EAIoffECSon"] = ratio_function([
        at_6000("F20EAIoffECSon", "kF20EAIoffECSonCold6000"),
        from_part("F20EAIoffECSon", 8, COLD_LO + 15, n("kF20EAIoffECSonCold14000Split"),
                  n("kF20EAIoffECSonCold14000Below"))])
    r["F20EAIoffECSoff"] = ratio_function([at_6000("F20EAIoffECSoff", "kF20EAIoffECSoffCold6000")])
    r["F20EAIcowl"] = ratio_function([
        at_6000("F20EAIcowl", "kF20EAIcowlCold6000"),
        from_part("F20EAIcowl", 8, COLD_LO + 15, n("kF20EAIcowlCold14000Split"), n("kF20EAIcowlCold14000Below"))])
    on, cw = r["F20EAIoffECSon"], r["F10EAIcowlWing"]
    r["F20EAIcowlWing"] = lambda p: on(p) * cw(p)
    return r


def hot_hi(p: float) -> float:
    # A few degrees beyond the hottest day the takeoff accepts at this altitude.
    return 59.0 - 0.0023571 * p


def generate():
    base = Base()
    rho = ratios(base)
    body = []
    notes = []
    for v, parts in STRUCT.items():
        e = T.piece_list(SOURCE, f"k{v}Edge")

        def target(k, v=v, e=e):
            p = ALTS[k]
            s = e(p) - base.edge(p)
            r = rho[v](p)
            return lambda t: r * base.weight(k, t - s)

        # Hot side: all ten lines, from the edge of their altitude up, following the shifted base hot line.
        def hot_target(k, v=v, e=e):
            p = ALTS[k]
            s = e(p) - base.edge(p)
            r = rho[v](p)
            return lambda t: r * base.hot[k](t - s)

        hot = []
        for k in range(10):
            limits, degrees = parts["hot"][k]
            lo = e(ALTS[k])
            pl = F.fit_bands(hot_target(k), lo, max(hot_hi(ALTS[k]), lo + 10.0), limits, degrees, continuous=True)
            F.check_max_deviation(pl, hot_target(k), lo, hot_hi(ALTS[k]), 250.0, f"{v} hot {ALTS[k]} ft")
            F.check_monotone(pl, [lo + i for i in range(0, 40)], -1, f"{v} hot {ALTS[k]} ft")
            hot.append(pl)
        body.append(F.cpp_table_decl(f"k{v}Hot", hot, LABELS,
                                     comment=f"{v}, above the edge: weight (lb) against the field temperature (deg C)."))

        # Cold side: the lines the manual leaves open, from the coldest day up to the edge.
        for k, (limits, degrees) in sorted(parts["cold"].items()):
            hi = e(ALTS[k])
            pl = F.fit_bands(target(k), COLD_LO, hi, limits, degrees, continuous=True)
            F.check_max_deviation(pl, target(k), COLD_LO, hi, 60.0, f"{v} cold {ALTS[k]} ft")
            body.append(F.cpp_list_decl(f"k{v}Cold{ALTS[k]}", pl,
                                        f"{v}, {ALTS[k]} ft, at or below the edge."))
        for mv, k, split_name, const_name, side in MIXED:
            if mv != v:
                continue
            split, value = T.number(SOURCE, split_name), T.number(SOURCE, const_name)
            hi = e(ALTS[k])
            lo, top = (COLD_LO, split) if side == "Below" else (split, hi)
            poly = F.fit_poly(target(k), lo, top, 1, anchors=[(split, value)])
            F.check_max_deviation(F.PieceList.whole(poly), target(k), lo, top, 60.0, f"{v} cold {ALTS[k]} ft")
            body.append(f"// {v}, {ALTS[k]} ft, at or below the edge: the straight piece "
                        f"{'below' if side == 'Below' else 'above'} the split, meeting the flat-rated constant.\n"
                        f"inline constexpr Poly k{v}Cold{ALTS[k]}{side} = {F.cpp_poly(poly)};\n")
        notes.append(f"  {v}: ratio {rho[v](0):.5f} at 0 ft, {rho[v](6000):.5f} at 6000 ft, "
                     f"{rho[v](15000):.5f} at 15000 ft")
    how = [
        "Climb-limited takeoff weight, the six configurations other than flaps 10 with anti-ice off.",
        "Supplied lines, derived from the flaps-10 anti-ice-off chart by tools/fitgen/recipes/climb_limit_weight.py:",
        "W(P, t) = rho(P) * W10(P, t - s(P)), s the shift of the configuration's flat-rating edge, rho the",
        "weight ratio that reproduces its flat-rated weights (linear in altitude between them):",
    ] + notes + [
        "Each line fitted by least squares into the band limits and degrees of the chart, continuous at its",
        "limits; the pieces beside a flat-rated constant meet it at the split.",
    ]
    return {OUT: F.supplied_file(how, "climb_limit_supplied", "\n".join(body))}
