"""Supplied lines of the available effective runway length charts (flaps 20 wet, flaps 10 dry and wet,
contaminated).

The manual gives the flaps-20 dry chart whole and, of every other member, the band limits of its
balance, limit and ratio lines and its first and last ERL lines. The rest is derived from those:

1. Ratio and balance lines: the flaps-20 dry lines times a scale m(x) of the accelerate-go distance.
   The limit line of a chart is the inverse of its V1/VR = 0.80 line, and its band limits are the
   images of the 0.80 line's limits; so at each 0.80-line limit the scale is fixed by the member's
   own limit-line limit, and m runs through those points (monotone cubic, held flat beyond them).
   Each line is fitted, continuous, into the member's band limits with linear end pieces and
   quadratic pieces between; the 0.80 line passes its anchor points exactly.
2. Limit line: the inverse of the member's fitted 0.80 line, fitted into the member's limit-line band
   limits, continuous, passing the 0.80-line limits at its own limits.
3. ERL lines: the lines between the given first and last line, spread evenly between them (their
   slopes too), each moved by a constant so that a balanced runway of the line's own length is worth
   that length, corrected by the share of the given end lines' own departure from that rule (carried
   linearly from the first to the last line). Dry and wet lines are
   single polynomials; the contaminated lines are fitted, continuous and linear, into the band limits
   of the chart (quadratic in the middle band of the 11000 ft line).
"""

from __future__ import annotations

import numpy as np
from scipy.interpolate import PchipInterpolator

import fitlib as F

GIVEN = "fieldlength/erl_available_tables.h"
OUT = "fieldlength/erl_available_supplied.h"

X_LO, X_HI = 800.0, 20000.0  # accelerate-go distances the lines are fitted over
RATIOS = ["0.80", "0.85", "0.90", "0.95"]

MEMBERS = {
    "F20Wet": dict(
        title="flaps 20, wet runway", lines=13,
        balance=[1802, 3637, 6629, 10442], limit=[2425, 4740, 6610, 8301],
        ratio=[[2176, 6309, 10531, 15020], [2140, 3423, 6914, 10602, 14985], [2033, 4527, 9444, 14486],
               [1944, 5133, 10050, 14040]]),
    "F10Dry": dict(
        title="flaps 10, dry runway", lines=14,
        balance=[1788, 4634, 8214, 12295, 15427], limit=[2208, 3238, 5274, 6683],
        ratio=[[2593, 4884, 10362, 14926], [2378, 6155, 11060, 14121], [2199, 5439, 9413, 14425],
               [2199, 5278, 7408, 10863, 14837]]),
    "F10Wet": dict(
        title="flaps 10, wet runway", lines=13,
        balance=[1830.389, 2749.117, 4992.933, 7802.12, 10911.66],
        limit=[2414.966, 4935.374, 6792.517, 8561.225],
        ratio=[[2272.085, 6848.057, 10823.32, 15222.62], [2007.067, 4674.912, 7060.071, 11477.03, 15151.94],
               [2166.078, 4286.219, 7943.463, 11848.06, 15611.31],
               [1883.392, 2696.113, 3597.173, 6212.014, 9268.551, 13084.81]]),
    "Contam": dict(
        title="contaminated runway", lines=14,
        balance=[1609, 2679, 4373, 6712, 9150.886, 10547.34],
        limit=[3684.786, 4402.659, 5262.334, 6184.047, 7291.876, 8470.605, 9959.527, 10686.26],
        ratio=[[1998.481, 2990.886, 4288.101, 5833.417, 7889.114, 10320.51, 13765.57, 15573.17],
               [1906, 3048, 4855, 7322, 10738.73, 14183.8, 15261.27],
               [2169, 2842, 4359, 5975, 8286.076, 10781.27, 13907.34, 15537.72],
               [1835, 2714, 4586, 6493, 8555.443, 11128.61, 13701.77]],
        # band limits of the ERL lines 1 .. 12 (the first and last are given)
        erl_limits=[[], [3146.835], [], [5429.367], [6038.987], [7158.987], [7839.494, 8746.835],
                    [8838.987, 9838.481], [9696.709, 11766.58], [10625.32, 12730.63], [11773.67, 14084.56],
                    [13269.37, 14786.33]],
        erl_quadratic_middle=(9,)),
}


def end_degrees(bands):
    return [1] if bands == 1 else [1] + [2] * (bands - 2) + [1]


def generate():
    dry_balance = F.read_piece_lists(GIVEN, "kF20DryBalance")
    dry_ratio = F.read_piece_lists(GIVEN, "kF20DryRatioLines")

    how = [
        "Available effective runway length: the lines the manual leaves open, derived from its flaps-20",
        "dry chart, each member's band limits and its given first and last ERL lines",
        "(tools/fitgen/recipes/erl_available.py):",
        "- ratio and balance lines: the flaps-20 dry lines scaled by a factor of the accelerate-go",
        "  distance that makes the V1/VR = 0.80 line meet the images the limit-line limits fix;",
        "- limit line: the inverse of the member's 0.80 line;",
        "- ERL lines: spread evenly between the given end lines, each moved so that a",
        "  balanced runway of its own length is worth about that length.",
        "All fitted continuous into the member's band limits. These are not the flight manual's own fits.",
    ]
    body = []
    for name, m in MEMBERS.items():
        # ---- scale of the flaps-20 dry lines ----
        r80_limits = m["ratio"][0]
        scale_pts = [lim / dry_ratio[0](x) for x, lim in zip(r80_limits, m["limit"])]
        pchip = PchipInterpolator(r80_limits, scale_pts)

        def scale(x, pchip=pchip, lo=r80_limits[0], hi=r80_limits[-1]):
            return float(pchip(min(max(x, lo), hi)))

        ratio_lines = []
        for i, limits in enumerate(m["ratio"]):
            target = lambda x, i=i: scale(x) * dry_ratio[i](x)
            anchors = list(zip(r80_limits, m["limit"])) if i == 0 else []
            pl = F.fit_bands(target, X_LO, X_HI, limits, end_degrees(len(limits) + 1), anchors=anchors,
                             continuous=True)
            F.check_max_deviation(pl, target, 1000, 18000, 60.0, f"{name} ratio line {RATIOS[i]}")
            ratio_lines.append(pl)
        target_bal = lambda x: scale(x) * dry_balance(x)
        balance = F.fit_bands(target_bal, X_LO, X_HI, m["balance"], end_degrees(len(m["balance"]) + 1),
                              continuous=True)
        F.check_max_deviation(balance, target_bal, 1000, 18000, 150.0, f"{name} balance line")

        # The lines of higher ratios need more accelerate-stop distance at every accelerate-go distance.
        xs = np.arange(1600.0, 20001.0, 100.0).tolist()
        fam = ratio_lines + [balance]
        F.check_all([(x, i) for x in xs for i in range(1, 5)], lambda x, i: fam[i](x) > fam[i - 1](x),
                    f"{name} ratio lines in order")
        F.check_monotone(ratio_lines[0], xs, +1, f"{name} 0.80 line")

        # ---- limit line: the inverse of the 0.80 line ----
        grid = np.arange(X_LO - 600.0, X_HI + 4000.0, 25.0)
        r80 = np.array([ratio_lines[0](float(x)) for x in grid])
        inverse = lambda y: float(np.interp(y, r80, grid))
        y_lo, y_hi = float(r80[0]) + 1.0, float(r80[-1]) - 1.0
        limit = F.fit_bands(inverse, y_lo, y_hi, m["limit"], end_degrees(len(m["limit"]) + 1),
                            anchors=list(zip(m["limit"], r80_limits)), continuous=True)
        F.check_max_deviation(limit, inverse, y_lo, y_hi, 25.0, f"{name} limit line against the 0.80 line")

        # ---- ERL lines ----
        n = m["lines"]
        first = F.read_piece_lists(GIVEN, f"k{name}ErlLineFirst")
        last = F.read_piece_lists(GIVEN, f"k{name}ErlLineLast")
        lengths = [2000.0 + 1000.0 * k for k in range(n)]
        off_first = first(lengths[0]) - lengths[0]
        off_last = last(lengths[-1]) - lengths[-1]
        erl_lines = []
        for k in range(1, n - 1):
            share = k / (n - 1)
            raw = lambda x, share=share: first(x) + share * (last(x) - first(x))
            wanted = lengths[k] + off_first + (off_last - off_first) * k / (n - 1)
            shift = wanted - raw(lengths[k])
            target = lambda x, raw=raw, shift=shift: raw(x) + shift
            if name == "Contam":
                limits = m["erl_limits"][k - 1]
                degrees = [1] * (len(limits) + 1)
                if k in m["erl_quadratic_middle"]:
                    degrees[1] = 2
                pl = F.fit_bands(target, X_LO, X_HI, limits, degrees, anchors=[(lengths[k], wanted)],
                                 continuous=True)
                tol = 120.0
            else:
                pl = F.PieceList.whole(F.fit_poly(target, X_LO, X_HI, 1, anchors=[(lengths[k], wanted)]))
                tol = 60.0
            F.check_max_deviation(pl, target, 1500, 18000, tol, f"{name} ERL line {lengths[k]:.0f} ft")
            erl_lines.append(pl)

        # Wherever a target can lie (between the 0.80 and the balance line), a longer ERL needs a longer
        # accelerate-stop distance.
        erl_all = [first] + erl_lines + [last]

        def ordered(x, k):
            a, b = erl_all[k - 1](x), erl_all[k](x)
            reachable = max(a, b) >= ratio_lines[0](x) and min(a, b) <= balance(x)
            return b > a or not reachable
        F.check_all([(x, k) for x in np.arange(2000.0, 18001.0, 100.0).tolist() for k in range(1, n)],
                    ordered, f"{name} ERL lines in order")

        title = m["title"][0].upper() + m["title"][1:]
        body.append(F.cpp_list_decl(f"k{name}Balance", balance, f"{title}: balance line (V1/VR = 1.00)."))
        body.append(F.cpp_list_decl(f"k{name}Limit", limit, f"{title}: limit line."))
        body.append(F.cpp_table_decl(f"k{name}RatioLines", ratio_lines, RATIOS,
                                     comment=f"{title}: ratio lines V1/VR = 0.80 to 0.95."))
        body.append(F.cpp_table_decl(f"k{name}ErlLinesBetween", erl_lines,
                                     [f"{g:.0f} ft" for g in lengths[1:-1]],
                                     comment=f"{title}: ERL lines between the given first and last."))

    return {OUT: F.supplied_file(how, "erl_available_supplied", "\n".join(body))}
