"""Thrust charts: the band kinds of the six takeoff and go-around tables other than the given
takeoff table with ECS on and engine anti-ice off.

The corner temperature, the flat value and the start of the open band of every curve are the
chart's. What is left is the chain of band kinds from the corner to the open band, and the kind of
the open band. Recipe:
- Target: the given table's curve of the same altitude, shifted by the difference of the flat
  values and held at the flat value: min(F, EPR_given(T) + F - F_given). Bleed and ECS change the
  level of a curve more than its shape.
- Search: every chain the structure allows (4-deg-C bands counted down from the open band, the lowest
  4 deg C above the corner optionally as one or two 2-deg-C bands) with an open band S or D; the chain
  with the least maximum deviation from the target over corner - 5 .. 65 deg C, ties broken by the
  least sum of squares. A dynamic programme over the bands makes this exact and fast.
- Order between variants, as hard constraints at every temperature: ECS off >= ECS on; anti-ice off
  >= cowl >= cowl and wing; takeoff >= go-around for the same anti-ice setting.
"""

import re

import numpy as np

import fitlib as F

SOURCE = "core/charts/thrust_epr_tables.h"
OUTPUT = "core/charts/thrust_epr_supplied.h"
GIVEN = "kEPRtoEAIoffECSonRows"
ALTITUDES = [-2000, -1000, 0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 11000, 13000, 15000, 16500]
OPEN = [57, 55, 53, 51, 49, 47, 45, 43, 37, 35, 33, 31, 27, 23, 19, 11]

# Corner temperature (deg C) and flat value per altitude.
CORNERS = {
    "EPRtoECSoff": [(33, 1.53), (31, 1.55), (29, 1.58), (27, 1.59), (25, 1.60), (25, 1.61), (23, 1.62), (19, 1.64),
                    (17, 1.65), (15, 1.66), (15, 1.67), (11, 1.68), (7, 1.69), (5, 1.69), (1, 1.70), (-3, 1.71)],
    "EPRtoEAIcowlECSon": [(33, 1.51), (31, 1.53), (31, 1.55), (27, 1.57), (25, 1.58), (23, 1.59), (21, 1.60),
                          (19, 1.61), (19, 1.62), (17, 1.63), (13, 1.65), (13, 1.65), (9, 1.66), (3, 1.67),
                          (-1, 1.68), (-3, 1.69)],
    "EPRtoEAIcowlWingECSon": [(33, 1.48), (33, 1.50), (29, 1.53), (27, 1.54), (25, 1.55), (23, 1.56), (23, 1.57),
                              (19, 1.58), (19, 1.59), (17, 1.60), (15, 1.61), (11, 1.62), (7, 1.63), (5, 1.63),
                              (-1, 1.64), (-3, 1.65)],
    "EPRgaEAIoff": [(33, 1.50), (31, 1.52), (29, 1.54), (29, 1.55), (27, 1.56), (25, 1.57), (21, 1.59), (19, 1.60),
                    (17, 1.61), (15, 1.62), (13, 1.63), (11, 1.64), (7, 1.65), (3, 1.66), (-1, 1.67), (-3, 1.68)],
    "EPRgaEAIcowl": [(33, 1.49), (31, 1.51), (29, 1.53), (27, 1.54), (25, 1.55), (25, 1.56), (23, 1.57), (21, 1.58),
                     (19, 1.59), (15, 1.61), (13, 1.62), (13, 1.62), (9, 1.63), (5, 1.64), (1, 1.65), (-3, 1.66)],
    "EPRgaEAIcowlWing": [(33, 1.47), (31, 1.49), (29, 1.51), (27, 1.52), (25, 1.53), (23, 1.54), (21, 1.55),
                         (19, 1.56), (17, 1.57), (15, 1.58), (13, 1.59), (13, 1.59), (9, 1.60), (3, 1.61),
                         (-1, 1.62), (-3, 1.62)],
}
# Searched in this order; each table lies at or below (upper) / at or above (lower) the tables named.
ORDER = [
    ("EPRtoECSoff", [], ["given"]),
    ("EPRtoEAIcowlECSon", ["given"], []),
    ("EPRtoEAIcowlWingECSon", ["EPRtoEAIcowlECSon"], []),
    ("EPRgaEAIoff", ["given"], []),
    ("EPRgaEAIcowl", ["EPRgaEAIoff", "EPRtoEAIcowlECSon"], []),
    ("EPRgaEAIcowlWing", ["EPRgaEAIcowl", "EPRtoEAIcowlWingECSon"], []),
]
SLOPE = {"S": 0.005, "s": 0.005, "D": 0.01, "d": 0.01}
DROP = {"s": 1, "d": 2, "S": 2, "D": 4, "Q-": 3, "Q+": 3}  # hundredths over the band
T = np.arange(-60.0, 80.0 + 1e-9, 0.5)                    # temperatures the curves are compared at
DEV_TOP = 65.0
TOL = 1e-12


def read_given():
    text = (F.REPO / SOURCE).read_text(encoding="utf-8")
    block = text[text.index(GIVEN):]
    block = block[:block.index("}};")]
    rows = re.findall(r"\{\s*(-?\d+)\s*,\s*([\d.]+)\s*,\s*\"([^\"]*)\"\s*,\s*'([SD])'\s*,\s*(-?\d+)\s*\}", block)
    return [(int(a), float(b), c, d, int(e)) for a, b, c, d, e in rows]


def band_values(v100, kind, lo, hi, t):
    v = v100 / 100.0
    x = t - lo
    if kind in SLOPE:
        return v - SLOPE[kind] * x
    bend = -0.00125 if kind == "Q-" else 0.00125
    return v - 0.0075 * x + bend * x * (t - hi)


def curve_values(row, t):
    """The curve built from its kinds (the exact kind formulas) at the temperatures t."""
    corner, flat, kinds, open_kind, open_start = row
    out = np.full(t.shape, flat)
    v, lo = round(flat * 100), corner
    for k in kinds.split():
        hi = lo + (2 if k in "sd" else 4)
        m = (t > lo) & (t <= hi)
        out[m] = band_values(v, k, lo, hi, t[m])
        v, lo = v - DROP[k], hi
    m = t > lo
    out[m] = v / 100.0 - SLOPE[open_kind] * (t[m] - lo)
    return out


def search(corner, flat, open_start, target, upper, lower):
    """The best chain for one curve; target, upper and lower are arrays over T."""
    width = open_start - corner
    bottoms = [["s"], ["d"]] if width % 4 == 2 else [[]] + [[a, b] for a in "sd" for b in "sd"]
    in_dev = T <= DEV_TOP

    def cost(vals, m):
        if any((vals > u[m] + TOL).any() for u in upper) or any((vals < l[m] - TOL).any() for l in lower):
            return None
        d = np.abs(vals - target[m])[in_dev[m]]
        return (float(d.max()) if d.size else 0.0, float((d * d).sum()))

    flat_m = (T <= corner) & (T >= corner - 5)
    base = cost(np.full(int(flat_m.sum()), flat), flat_m)
    best = None
    for bottom in bottoms:
        widths = [2] * len(bottom) + [4] * ((width - 2 * len(bottom)) // 4)
        states = {round(flat * 100): (base[0], base[1], ())}
        lo = corner
        for i, w in enumerate(widths):
            hi = lo + w
            m = (T > lo) & (T <= hi)
            new = {}
            for v, (worst, squares, chain) in states.items():
                for k in ([bottom[i]] if i < len(bottom) else ["S", "D", "Q-", "Q+"]):
                    c = cost(band_values(v, k, lo, hi, T[m]), m)
                    if c is None:
                        continue
                    cand = (max(worst, c[0]), squares + c[1], chain + (k,))
                    nv = v - DROP[k]
                    if nv not in new or (cand[0] < new[nv][0] - TOL or
                                         (abs(cand[0] - new[nv][0]) <= TOL and cand[1] < new[nv][1])):
                        new[nv] = cand
            states, lo = new, hi
        m = T > open_start
        for v, (worst, squares, chain) in sorted(states.items()):
            for ok in "SD":
                c = cost(v / 100.0 - SLOPE[ok] * (T[m] - open_start), m)
                if c is None:
                    continue
                cand = (max(worst, c[0]), squares + c[1], (corner, flat, " ".join(chain), ok, open_start))
                if best is None or cand[0] < best[0] - TOL or (abs(cand[0] - best[0]) <= TOL and cand[1] < best[1]):
                    best = cand
    if best is None:
        raise F.FitCheckError(f"no band chain keeps the order between tables (corner {corner}, flat {flat})")
    return best


def generate():
    given = read_given()
    if len(given) != 16:
        raise F.FitCheckError(f"{GIVEN}: read {len(given)} curves, expected 16")
    tables = {"given": given}
    values = {"given": [curve_values(r, T) for r in given]}
    worst_all = 0.0
    for name, above_of, below_of in ORDER:
        rows = []
        for k in range(16):
            corner, flat = CORNERS[name][k]
            g = values["given"][k]
            target = np.minimum(flat, g + (flat - given[k][1]))
            worst, _, row = search(corner, flat, OPEN[k], target, [values[t][k] for t in above_of],
                                   [values[t][k] for t in below_of])
            if worst > 0.0125:
                raise F.FitCheckError(f"{name} {ALTITUDES[k]} ft: deviates {worst:.4f} from its target")
            worst_all = max(worst_all, worst)
            rows.append(row)
        tables[name] = rows
        values[name] = [curve_values(r, T) for r in rows]
        for k, v in enumerate(values[name]):
            if np.any(np.diff(v) > 0):
                raise F.FitCheckError(f"{name} {ALTITUDES[k]} ft: rises with temperature")

    body = []
    for name, _, _ in ORDER:
        body.append(f"inline constexpr std::array<EprCurveRow, 16> k{name}Rows = {{{{")
        for alt, (corner, flat, kinds, ok, op) in zip(ALTITUDES, tables[name]):
            body.append(f'    /* {alt:>5} ft */ {{{corner}, {flat:.2f}, "{kinds}", \'{ok}\', {op}}},')
        body.append("}};\n")
    head = [
        "Band kinds of the takeoff and go-around thrust tables other than the takeoff table with ECS on",
        "and anti-ice off. Not the flight manual's own fits: corners, flat values and open-band starts",
        "are the chart's; each chain of kinds is the one, among all the structure allows, closest to the",
        "given table's curve of the same altitude shifted by the difference of the flat values (least",
        f"maximum deviation, here at most {worst_all:.4f}, then least squares), keeping ECS off >= ECS on,",
        "anti-ice off >= cowl >= cowl and wing, and takeoff >= go-around at every temperature.",
        "Written by tools/fitgen/generate.py; do not edit by hand.",
    ]
    text = "\n".join("// " + h for h in head) + "\n#pragma once\n\n#include <array>\n\n" \
        '#include "core/charts/thrust_epr_tables.h"\n\nnamespace thrust_epr_supplied {\n\n' \
        "using thrust_epr::EprCurveRow;\n\n" + "\n".join(body).rstrip("\n") + \
        "\n\n}  // namespace thrust_epr_supplied\n"
    return {OUTPUT: text}
