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
   linearly from the first to the last line). A wet line needs at least 30 ft more stopping distance
   than its dry sibling for the same worth; where the dry chart cannot reach the length below its
   balance line, the wet line passes the balanced runway that the dry one credits with it at
   V1/VR = 1.00. Dry and wet lines are
   single polynomials; the contaminated lines are fitted, continuous and linear, into the band limits
   of the chart (quadratic in the middle band of the 11000 ft line).
4. Wet balance line: at V1/VR = 1.00 the go side alone limits, and it is the same wet and dry, so a wet
   runway is never worth more there than its dry sibling with the same accelerate-go distance. The
   scaled line of step 1 is held down to the stopping distance at which the wet lines give the dry
   sibling's worth (within 20 ft), fitted under it (cubic bands above the first); the 0.85 to 0.95
   lines then keep the flaps-20 dry chart's shares of the span from the 0.80 line to that line. So a
   longer stopway never credits a wet runway more than a dry one.
"""

from __future__ import annotations

import numpy as np
from scipy.interpolate import PchipInterpolator
from scipy.optimize import brentq

import fitlib as F

GIVEN = "fieldlength/erl_available_tables.h"
OUT = "fieldlength/erl_available_supplied.h"

X_LO, X_HI = 800.0, 20000.0  # accelerate-go distances the lines are fitted over
RATIOS = ["0.80", "0.85", "0.90", "0.95"]
WET_MARGIN = 30.0  # ft of stopping distance a wet runway needs beyond the dry one for the same worth
BALANCE_SLACK = 20.0  # ft a wet balance line may pass the stopping distance of the dry worth (about 10 ft of ERL)
BALANCE_HI = 15500.0  # the wet balance lines are fitted up to here, where the ERL lines end

MEMBERS = {
    "F20Wet": dict(
        title="flaps 20, wet runway", lines=13, dry="F20Dry",
        balance=[1802, 3637, 6629, 10442], limit=[2425, 4740, 6610, 8301],
        ratio=[[2176, 6309, 10531, 15020], [2140, 3423, 6914, 10602, 14985], [2033, 4527, 9444, 14486],
               [1944, 5133, 10050, 14040]]),
    "F10Dry": dict(
        title="flaps 10, dry runway", lines=14,
        balance=[1788, 4634, 8214, 12295, 15427], limit=[2208, 3238, 5274, 6683],
        ratio=[[2593, 4884, 10362, 14926], [2378, 6155, 11060, 14121], [2199, 5439, 9413, 14425],
               [2199, 5278, 7408, 10863, 14837]]),
    "F10Wet": dict(
        title="flaps 10, wet runway", lines=13, dry="F10Dry",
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


def erl_grid(n):
    return [2000.0 + 1000.0 * k for k in range(n)]


def invert(grid, slots, key):
    """The inverse look-up of the chart: the first segment whose upper line lies above the key."""
    n = len(grid) - 1
    j = next((i for i in range(1, n) if key < slots[i]), n)
    height = slots[j - 1] - slots[j]
    if height == 0:
        return grid[j - 1]
    return grid[j - 1] + (slots[j - 1] - key) / height * (grid[j] - grid[j - 1])


def available(chart, asd, agd):
    """Available effective runway length of a member for reduced distances asd and agd, as the
    program computes it."""
    asd = min(asd, chart["balance"](agd))
    p = min(agd, chart["limit"](asd))
    erl = chart["erl"]
    return invert(erl_grid(len(erl)), [e(p) for e in erl], asd)


def stopping_distance_worth(chart, agd, erl):
    """The accelerate-stop distance that, with the accelerate-go distance agd, is worth erl (read along
    the ERL lines at agd, extended beyond the end lines)."""
    grid = erl_grid(len(chart["erl"]))
    slots = [e(agd) for e in chart["erl"]]
    n = len(grid) - 1
    j = next((i for i in range(1, n) if erl < grid[i]), n)
    return slots[j - 1] + (erl - grid[j - 1]) / 1000.0 * (slots[j] - slots[j - 1])


def end_degrees(bands):
    return [1] if bands == 1 else [1] + [2] * (bands - 2) + [1]


def generate():
    dry_balance = F.read_piece_lists(GIVEN, "kF20DryBalance")
    dry_ratio = F.read_piece_lists(GIVEN, "kF20DryRatioLines")
    charts = {"F20Dry": dict(balance=dry_balance, limit=F.read_piece_lists(GIVEN, "kF20DryLimit"),
                             erl=F.read_piece_lists(GIVEN, "kF20DryErlLines"))}

    how = [
        "Available effective runway length: the lines the manual leaves open, derived from its flaps-20",
        "dry chart, each member's band limits and its given first and last ERL lines",
        "(tools/fitgen/recipes/erl_available.py):",
        "- ratio and balance lines: the flaps-20 dry lines scaled by a factor of the accelerate-go",
        "  distance that makes the V1/VR = 0.80 line meet the images the limit-line limits fix;",
        "- limit line: the inverse of the member's 0.80 line;",
        "- ERL lines: spread evenly between the given end lines, each moved so that a",
        "  balanced runway of its own length is worth about that length;",
        "- wet members: the balance line is held down to the stopping distance at which the wet runway",
        "  is worth what the dry one is worth at V1/VR = 1.00 with the same accelerate-go distance (the",
        "  go side is the same on both), so a longer stopway never credits a wet runway more than a dry",
        "  one; the 0.85 to 0.95 lines keep the dry chart's shares between the 0.80 and the balance line.",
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

        def fit_ratio(i, target, tol=60.0):
            anchors = list(zip(r80_limits, m["limit"])) if i == 0 else []
            pl = F.fit_bands(target, X_LO, X_HI, m["ratio"][i], end_degrees(len(m["ratio"][i]) + 1),
                             anchors=anchors, continuous=True)
            F.check_max_deviation(pl, target, 1000, 18000, tol, f"{name} ratio line {RATIOS[i]}")
            return pl

        ratio_lines = [fit_ratio(i, lambda x, i=i: scale(x) * dry_ratio[i](x)) for i in range(4)]
        target_bal = lambda x: scale(x) * dry_balance(x)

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
        lengths = erl_grid(n)
        off_first = first(lengths[0]) - lengths[0]
        off_last = last(lengths[-1]) - lengths[-1]
        erl_lines = []
        for k in range(1, n - 1):
            share = k / (n - 1)
            raw = lambda x, share=share: first(x) + share * (last(x) - first(x))
            wanted = lengths[k] + off_first + (off_last - off_first) * k / (n - 1)
            if "dry" in m:
                # A wet runway needs at least the stopping distance (and a margin) that makes the dry one
                # worth the line's length with the same accelerate-go distance, where the dry chart
                # reaches that length below its balance line. Where the dry chart cannot reach the length there (its balance line lies below), the
                # line passes instead the balanced runway whose accelerate-go distance makes the dry one
                # worth that length at V1/VR = 1.00.
                dry = charts[m["dry"]]
                dry_needs = stopping_distance_worth(dry, lengths[k], lengths[k])
                if dry_needs <= dry["balance"](lengths[k]):
                    wanted = max(wanted, dry_needs + WET_MARGIN)
                    anchor = (lengths[k], wanted)
                else:
                    go = brentq(lambda x: available(dry, dry["balance"](x), x) - lengths[k],
                                lengths[k] - 1000.0, lengths[k] + 1000.0)
                    wanted = go - raw(go) + raw(lengths[k])
                    anchor = (go, go)
            else:
                anchor = (lengths[k], wanted)
            shift = wanted - raw(lengths[k])
            target = lambda x, raw=raw, shift=shift: raw(x) + shift
            if name == "Contam":
                limits = m["erl_limits"][k - 1]
                degrees = [1] * (len(limits) + 1)
                if k in m["erl_quadratic_middle"]:
                    degrees[1] = 2
                pl = F.fit_bands(target, X_LO, X_HI, limits, degrees, anchors=[anchor], continuous=True)
                tol = 120.0
            else:
                pl = F.PieceList.whole(F.fit_poly(target, X_LO, X_HI, 1, anchors=[anchor]))
                tol = 60.0
            F.check_max_deviation(pl, target, 1500, 18000, tol, f"{name} ERL line {lengths[k]:.0f} ft")
            erl_lines.append(pl)
        erl_all = [first] + erl_lines + [last]

        # ---- balance line ----
        if "dry" in m:
            # At V1/VR = 1.00 the accelerate-go distance alone limits, and it is the same on a wet runway
            # as on a dry one: a wet runway is never worth more there than the dry one. The balance line
            # is held at or below the stopping distance that gives the wet runway the dry worth.
            dry = charts[m["dry"]]
            own = dict(erl=erl_all)
            xs_bound = np.arange(1500.0, BALANCE_HI + 1.0, 25.0).tolist()
            top = lengths[-1]  # beyond the last ERL line the bound keeps its distance from the diagonal
            worth = lambda x: stopping_distance_worth(own, x, available(dry, dry["balance"](x), x))
            bound = lambda x: worth(x) if x <= top else worth(top) + (x - top)
            capped = lambda x: min(target_bal(x), bound(x))
            # Fitted under the bound: where a fit lies above it, the target is lowered there and the line
            # fitted again; what is left over comes off the whole line, which keeps it continuous. The
            # bands above the first are cubic, to follow the bound closely.
            grid = np.arange(X_LO, X_HI + 1.0, 10.0)
            limit_arr = np.array([bound(float(x)) for x in grid])
            target_arr = np.minimum(np.array([target_bal(float(x)) for x in grid]), limit_arr)
            checked = (grid >= xs_bound[0]) & (grid <= xs_bound[-1])
            degrees = [1] + [3] * len(m["balance"])
            for _ in range(40):
                balance = F.fit_bands(lambda x, t=target_arr: float(np.interp(x, grid, t)), X_LO, BALANCE_HI,
                                      m["balance"], degrees, continuous=True)
                over = np.array([balance(float(x)) for x in grid]) - limit_arr
                target_arr = target_arr - np.maximum(over - BALANCE_SLACK + 0.5, 0.0)
            excess = max(max(balance(x) - bound(x) for x in xs_bound), float(max(over[checked]))) - BALANCE_SLACK
            if excess > 0:
                balance = F.PieceList([F.Piece(p.limit, F.Poly((F.round_sig(p.poly.c[0] - excess - 0.01),)
                                                                + p.poly.c[1:], p.poly.degree, True), p.below)
                                       for p in balance.pieces])
            F.check_max_deviation(balance, capped, 1000, 15000, 200.0, f"{name} balance line")
            F.check_all([(x,) for x in xs_bound], lambda x: balance(x) <= bound(x) + BALANCE_SLACK,
                        f"{name} balance line never worth more than dry")
            F.check_all([(x,) for x in np.arange(1000.0, 20001.0, 100.0).tolist()],
                        lambda x: balance(x) > dry["balance"](x), f"{name} balance line above the dry one")

            # The 0.85 to 0.95 lines keep the flaps-20 dry chart's shares of the distance from the 0.80
            # line to the balance line.
            def shared(x, i):
                d0 = dry_ratio[0](x)
                return (dry_ratio[i](x) - d0) / (dry_balance(x) - d0)
            for i in range(1, 4):
                target = lambda x, i=i: ratio_lines[0](x) + (capped(x) - ratio_lines[0](x)) * shared(x, i)
                ratio_lines[i] = fit_ratio(i, target, tol=80.0)
        else:
            balance = F.fit_bands(target_bal, X_LO, X_HI, m["balance"], end_degrees(len(m["balance"]) + 1),
                                  continuous=True)
            F.check_max_deviation(balance, target_bal, 1000, 18000, 150.0, f"{name} balance line")
        charts[name] = dict(balance=balance, limit=limit, erl=erl_all)

        # The lines of higher ratios need more accelerate-stop distance at every accelerate-go distance.
        xs = np.arange(1600.0, 20001.0, 100.0).tolist()
        fam = ratio_lines + [balance]
        F.check_all([(x, i) for x in xs for i in range(1, 5)], lambda x, i: fam[i](x) > fam[i - 1](x),
                    f"{name} ratio lines in order")
        F.check_monotone(ratio_lines[0], xs, +1, f"{name} 0.80 line")

        # Wherever a target can lie (between the 0.80 and the balance line), a longer ERL needs a longer
        # accelerate-stop distance.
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
