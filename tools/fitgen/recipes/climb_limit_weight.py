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

Two trends are held by fitting under inequalities. Where a hotter day crosses the flat-rating edge
between grid altitudes the chart leaves the flat-rated lines for the hot ones; the hot lines are fitted
from the highest altitude down so that the weight rises there no more than the given flaps-10
anti-ice-off chart itself does (the named exceptions are two given edges that step at a grid
altitude). And flaps 20 with ECS on, fitted after ECS off, never allows more weight than ECS off.
"""

from __future__ import annotations

import math
import os
import re
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))

import fitlib as F  # noqa: E402
import _limits_cpp_tables as T  # noqa: E402

SOURCE = "core/charts/climb_limit_weight.cpp"
OUT = "core/charts/climb_limit_weight_supplied.h"
ALTS = [0, 2000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 15000]
LABELS = [f"{a} ft" for a in ALTS]
COLD_LO = -45.0  # coldest temperature fitted on the flat-rated side (below every split of the chart)
NAMES = {"kNotLimiting": "Const(200000)"}
MTOW = 91000.0
# lb a hot line may stray from its target: a straight lowest piece held at the edge crossing, or a line
# held below another chart, bends less than the line it follows.
HOT_TOL = 400.0
# The most a supplied chart may rise with heat where a hot day crosses its flat-rating edge: what the
# given flaps-10 anti-ice-off chart does, or where the given edges and band structure of a chart leave
# its lines no room (lb), as found and named here.
FORCED_RISE = {
    # The given cowl-and-wing edge steps from 1.81 to 2.3 deg C at 14000 ft: just below that altitude a
    # day between the two reads the 14000 ft hot line colder than its own edge.
    "F10EAIcowlWing": 165.0,
    # The given flaps-20 cowl-and-wing edge steps from 10.2 to 10.45 deg C at 10000 ft, alike: the
    # 8000 ft hot line (two straight pieces) cannot be held over the whole span below it.
    "F20EAIcowlWing": 95.0,
}
SPAN_STEP = 50.0      # ft between the field altitudes at which the edge crossing is held
EDGE_EPS = 1e-6       # deg C: the first hot-side temperature just above the edge
EDGE_JOIN = 200.0     # lb: how far below its flat-rated line a hot line may start at its own edge
ORDER_EPS = 1.0       # lb: ECS on is held this much below ECS off, so the days between the held ones keep the order
CHECK_STEP_FT = 100.0
CHECK_STEP_DEG = 0.1
# A chart never allows more than this one (flaps 20 anti-ice off: ECS on against ECS off, whose bleed
# air the engines keep).
ORDER_ABOVE = {"F20EAIoffECSon": "F20EAIoffECSoff"}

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
    "F20EAIoffECSoff": {
        "cold": {5: ([], [Q]), 6: ([], [Q]), 7: ([], [Q]), 8: ([], [Q]), 9: ([], [S])},
        "hot": {0: ([], [S]), 1: ([], [S]), 2: ([], [S]), 3: ([], [S]), 4: ([], [Q]),
                5: ([], [Q]), 6: ([], [Q]), 7: ([], [Q]), 8: ([], [Q]), 9: ([], [Q])},
    },
    "F20EAIoffECSon": {
        "cold": {5: ([], [Q]), 6: ([], [Q]), 7: ([], [Q]), 9: ([], [Q])},
        "hot": {0: ([], [Q]), 1: ([], [S]), 2: ([], [S]), 3: ([], [S]), 4: ([20.7], [S, S]),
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


def cold_side(v: str, fitted: dict) -> list:
    """The ten cold-side lines of configuration v as the chart holds them: its given rows (not limiting,
    constants, the constant of a mixed line) with the supplied lines and pieces of `fitted` in place."""
    body, _ = T._declaration_body(T._source(SOURCE), f"k{v}Cold")
    # One row per altitude, separated by top-level commas.
    inner = body.strip()[1:-1]
    depth, start, parts = 0, 0, []
    for i, ch in enumerate(inner):
        depth += ch == "{"
        depth -= ch == "}"
        if ch == "," and depth == 0:
            parts.append(inner[start:i])
            start = i + 1
    parts = [p_.strip() for p_ in parts + [inner[start:]] if p_.strip()]
    env = {"Lin": F.Lin, "Quad": F.Quad, "Cubic": F.Cubic, "Const": F.Const, "Else": math.inf,
           "kNotLimiting": F.PieceList.whole(F.Const(200000.0)), "__builtins__": {}}
    for name in re.findall(r"\b(k\w+)\b", inner):
        if name in env:
            continue
        try:
            env[name] = T.number(SOURCE, name)
        except ValueError:
            pass
    out = []
    for text in parts:
        text = text.replace("sup::", "SUP_")
        local = dict(env)
        for name, value in fitted.items():
            local["SUP_" + name] = value
        value = eval(text.replace("{", "[").replace("}", "]"), local)  # our own C++ row
        out.append(value if isinstance(value, F.PieceList) else T._as_list(value))
    if len(out) != 10:
        raise F.FitCheckError(f"{v}: {len(out)} cold-side rows")
    return out


class Chart:
    """One configuration's chart as the program evaluates it."""

    def __init__(self, edge, cold, hot):
        self.edge, self.cold, self.hot = edge, cold, hot

    def weight(self, p: float, t: float) -> float:
        lines = self.cold if t <= self.edge(p) else self.hot
        w = F.interpolate_forward(ALTS, [line(t) for line in lines], p)
        return min(w, MTOW)

    def slot(self, k: int, p: float, t: float) -> float:
        return (self.cold if t <= self.edge(p) else self.hot)[k](t)


def span_points(k: int) -> list:
    """Field altitudes every SPAN_STEP ft from grid altitude k up to (not including) k+1."""
    lo, hi = ALTS[k], ALTS[k + 1]
    n = int(round((hi - lo) / SPAN_STEP))
    return [lo + (hi - lo) * i / n for i in range(0, n)]


def heat_bounds(edge, cold, hot_above, k: int, slack: float) -> list:
    """Where the field temperature crosses the edge at an altitude between grid altitudes k and k+1,
    the chart leaves the flat-rated lines for the hot ones; for the weight not to rise there, slot k's
    hot line may exceed its flat-rated line only by what slot k+1's hot line falls below its own:
    hot_k(E) <= cold_k(E) + (w1 / w0) (cold_{k+1}(E) - hot_{k+1}(E)), E the edge at that altitude and
    w0, w1 the interpolation weights of the two slots there. Nothing is bound where the flat-rated
    weight is capped at the structural limit (the weight then falls at the edge anyway)."""
    out = []
    for p in span_points(k) if k + 1 < len(ALTS) else [ALTS[k]]:
        e = edge(p)
        if p == ALTS[k]:
            # At the grid altitude itself the hot line starts no higher than its flat-rated line, and
            # meets it within EDGE_JOIN.
            if cold[k](e) < MTOW:
                out.append((e + EDGE_EPS, -1, cold[k](e) + slack))
                out.append((e + EDGE_EPS, +1, cold[k](e) - EDGE_JOIN))
            continue
        w1 = (p - ALTS[k]) / (ALTS[k + 1] - ALTS[k])
        w0 = 1.0 - w1
        c0, c1 = cold[k](e), cold[k + 1](e)
        if w0 * c0 + w1 * c1 >= MTOW:
            continue
        out.append((e + EDGE_EPS, -1, c0 + (w1 / w0) * (c1 - hot_above(e + EDGE_EPS)) + slack / w0))
    return out


def order_bounds(chart_off: Chart, edge_on, k: int, hot_side: bool, upper_line) -> list:
    """ECS on never allows more than ECS off: the greatest values slot k of the ECS-on chart may take on
    the side (hot or flat-rated) of its edge asked for, so that at every field altitude from grid
    altitude k up to the next, w0 on_k + w1 on_{k+1} stays at or below the ECS-off weight wherever that
    is below the structural limit, on_{k+1} being the line above, fitted already."""
    out = []
    for p in span_points(k) if upper_line is not None else [ALTS[k]]:
        e = edge_on(p)
        w1 = (p - ALTS[k]) / (ALTS[k + 1] - ALTS[k]) if upper_line is not None else 0.0
        w0 = 1.0 - w1
        for t in np.arange(math.floor(coldest(p)) - 1.0, hot_hi(p) + 1e-9, 0.25).tolist():
            if (t > e) != hot_side:
                continue
            allowed = chart_off.weight(p, t)
            if allowed >= MTOW:
                continue
            above = upper_line(t) if upper_line is not None else 0.0
            out.append((t, -1, (allowed - w1 * above) / w0 - ORDER_EPS))
    return out


def generate():
    base = Base()
    rho = ratios(base)
    body = []
    notes = []
    charts = {}
    # The given chart itself rises this much with heat where a hot day crosses its edge between grid
    # altitudes; a supplied chart is held to no more.
    given_rise = max_rise(Chart(base.edge, base.cold, base.hot))[0]
    for v, parts in STRUCT.items():
        e = T.piece_list(SOURCE, f"k{v}Edge")
        upper = charts.get(ORDER_ABOVE.get(v))  # the chart this one never allows more than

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

        # Cold side first: the lines the manual leaves open, from the coldest day up to the edge.
        fitted = {}
        cold_decls = []
        for k, (limits, degrees) in sorted(parts["cold"].items(), reverse=True):
            hi = e(ALTS[k])
            above = fitted.get(f"k{v}Cold{ALTS[k + 1]}") if k + 1 < 10 else None
            bounds = order_bounds(upper, e, k, False, above) if upper and (k == 9 or above) else []
            goal = clamped(target(k), [b for b in bounds if b[0] <= hi])
            pl = F.fit_bands(target(k), COLD_LO, hi, limits, degrees, continuous=True, bounds=bounds)
            F.check_max_deviation(pl, goal, COLD_LO, hi, 60.0, f"{v} cold {ALTS[k]} ft")
            fitted[f"k{v}Cold{ALTS[k]}"] = pl
            cold_decls.append(F.cpp_list_decl(f"k{v}Cold{ALTS[k]}", pl,
                                              f"{v}, {ALTS[k]} ft, at or below the edge."))
        for mv, k, split_name, const_name, side in MIXED:
            if mv != v:
                continue
            split, value = T.number(SOURCE, split_name), T.number(SOURCE, const_name)
            hi = e(ALTS[k])
            lo, top = (COLD_LO, split) if side == "Below" else (split, hi)
            poly = F.fit_poly(target(k), lo, top, 1, anchors=[(split, value)])
            F.check_max_deviation(F.PieceList.whole(poly), target(k), lo, top, 60.0, f"{v} cold {ALTS[k]} ft")
            fitted[f"k{v}Cold{ALTS[k]}{side}"] = poly
            cold_decls.append(f"// {v}, {ALTS[k]} ft, at or below the edge: the straight piece "
                              f"{'below' if side == 'Below' else 'above'} the split, meeting the flat-rated constant.\n"
                              f"inline constexpr Poly k{v}Cold{ALTS[k]}{side} = {F.cpp_poly(poly)};\n")
        cold = cold_side(v, fitted)

        # Hot side from the highest altitude down, each line bound by the one above it at the edge.
        hot = [None] * 10
        for k in reversed(range(10)):
            limits, degrees = parts["hot"][k]
            lo = e(ALTS[k])
            hi = max(hot_hi(ALTS[k]), lo + 10.0)
            order = order_bounds(upper, e, k, True, hot[k + 1] if k + 1 < 10 else None) if upper else []
            goal = clamped(hot_target(k), [b for b in order if b[0] >= lo])
            # Held at the edge crossing over as much of the span above as the line's bands can follow:
            # near the next grid altitude the hold is relaxed where the given edges leave no room.
            heat = heat_bounds(e, cold, hot[k + 1] if k + 1 < 10 else None, k, given_rise)
            for keep in range(len(heat), -1, -1):
                pl = F.fit_bands(hot_target(k), lo, hi, limits, degrees, continuous=True,
                                 bounds=heat[:keep] + order)
                deviation = max(abs(pl(x) - goal(x)) for x in np.linspace(lo, hot_hi(ALTS[k]), 201).tolist())
                if deviation <= HOT_TOL:
                    break
            F.check_max_deviation(pl, goal, lo, hot_hi(ALTS[k]), HOT_TOL, f"{v} hot {ALTS[k]} ft")
            F.check_monotone(pl, [lo + i for i in range(0, 40)], -1, f"{v} hot {ALTS[k]} ft")
            hot[k] = pl
        chart = Chart(e, cold, hot)
        charts[v] = chart
        check_chart(chart, v, upper, given_rise)
        body.append(F.cpp_table_decl(f"k{v}Hot", hot, LABELS,
                                     comment=f"{v}, above the edge: weight (lb) against the field temperature (deg C)."))
        body.extend(cold_decls)
        notes.append(f"  {v}: ratio {rho[v](0):.5f} at 0 ft, {rho[v](6000):.5f} at 6000 ft, "
                     f"{rho[v](15000):.5f} at 15000 ft")
    how = [
        "Climb-limited takeoff weight, the six configurations other than flaps 10 with anti-ice off.",
        "Supplied lines, derived from the flaps-10 anti-ice-off chart by tools/fitgen/recipes/climb_limit_weight.py:",
        "W(P, t) = rho(P) * W10(P, t - s(P)), s the shift of the configuration's flat-rating edge, rho the",
        "weight ratio that reproduces its flat-rated weights (linear in altitude between them):",
    ] + notes + [
        "Each line fitted by least squares into the band limits and degrees of the chart, continuous at its",
        "limits; the pieces beside a flat-rated constant meet it at the split. The hot lines are held so",
        "that the weight never rises where a hotter day crosses the flat-rating edge, and flaps 20 with",
        "ECS off never allows less than with ECS on.",
    ]
    return {OUT: F.supplied_file(how, "climb_limit_supplied", "\n".join(body))}


def clamped(target, bounds):
    """The target, lowered at each bound's temperature to the least value the bounds allow there."""
    if not bounds:
        return target
    least = {}
    for x, _, value in bounds:
        least[x] = min(least.get(x, math.inf), value)
    ts = np.array(sorted(least))
    vs = np.array([least[x] for x in ts])

    def f(t):
        base = target(t)
        if t < ts[0] or t > ts[-1]:
            return base
        return min(base, float(np.interp(t, ts, vs)))
    return f


def check_chart(chart: Chart, v: str, upper: Chart | None, given_rise: float) -> None:
    """On the finished chart, every CHECK_STEP_FT ft and CHECK_STEP_DEG deg C of the days flown: the
    weight never rises with heat by more than the given chart does (given_rise) or FORCED_RISE allows,
    and never above the chart it must not allow more than."""
    worst = max_rise(chart)
    allowed = max(given_rise, FORCED_RISE.get(v, 0.0))
    if os.environ.get("FITGEN_VERBOSE"):
        print(f"climb_limit_weight: {v} rises at most {worst[0]:.1f} lb with heat ({worst[1]} ft, "
              f"{worst[2]:.2f} deg C)", file=sys.stderr)
    if worst[0] > allowed:
        raise F.FitCheckError(f"{v}: the weight rises {worst[0]:.1f} lb with heat at {worst[1]} ft, "
                              f"{worst[2]:.2f} deg C (at most {allowed:.1f} lb allowed)")
    if upper is None:
        return
    for p in np.arange(0.0, 15000.0 + 1, CHECK_STEP_FT).tolist():
        for t in np.arange(coldest(p), hot_hi(p) - 5.0 + 1e-9, CHECK_STEP_DEG).tolist():
            if chart.weight(p, t) > upper.weight(p, t):
                raise F.FitCheckError(f"{v}: {chart.weight(p, t):.1f} lb at {p} ft, {t:.2f} deg C, above "
                                      f"{upper.weight(p, t):.1f} lb")


def max_rise(chart: Chart) -> tuple:
    """(lb, ft, deg C): the largest rise of the weight from one temperature to the next."""
    worst = (0.0, None, None)
    for p in np.arange(0.0, 15000.0 + 1, CHECK_STEP_FT).tolist():
        ts = np.arange(coldest(p), hot_hi(p) - 5.0 + 1e-9, CHECK_STEP_DEG).tolist()
        ws = [chart.weight(p, t) for t in ts]
        for i in range(1, len(ws)):
            if ws[i] - ws[i - 1] > worst[0]:
                worst = (ws[i] - ws[i - 1], p, ts[i])
    return worst


def coldest(p: float) -> float:
    return 15.0 - 0.00198 * p - 15.0
