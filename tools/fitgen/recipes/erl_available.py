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
5. Contaminated chart, held to the flaps-20 wet one: with the same reduced distances a contaminated
   runway is never worth more than a wet one. The ERL lines between the given ones are fitted together
   under that rule: between two lines the chart is worth L(j-1) + 1000 t where the stopping distance is
   (1 - t) E(j-1) + t E(j), which must be at least what the wet chart needs for that worth, and the
   30 ft margin, at every go distance (every 125 ft) and every tenth of a segment, from the stopping
   distance of the contaminated 0.80 line up (where the chart starts reading). Where the given last
   line (15000 ft) already needs less than the wet chart for its length, it decides: the line below it
   then lies no further under it than the wet chart's own spacing, and the chart carries the given
   line's excess, no more (beyond the last line, only the balance line holds it). The balance line is held, rising, at or below the stopping distance at which the
   contaminated lines are worth what the wet chart is worth at V1/VR = 1.00 with the same go distance,
   and above the wet balance line where that leaves room; the 0.85 to 0.95 lines keep the flaps-20 dry
   chart's shares below it, in order.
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
# The contaminated balance line is fitted up to here; beyond, its last (cubic) band runs on under the
# wet bound, which turns up steeply where the wet chart's lines end.
BALANCE_FIT_HI = 17000.0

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
        title="contaminated runway", lines=14, below="F20Wet",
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


class WetNeeds:
    """The wet chart read the other way: at an accelerate-go distance, the shortest accelerate-stop
    distance that makes it worth a length (the chart is worth no less with a longer one)."""

    def __init__(self, wet, r80):
        self.wet, self.r80 = wet, r80
        self.cache = {}

    def at(self, agd):
        if agd not in self.cache:
            stops = np.linspace(500.0, self.wet["balance"](agd), 600)
            worth = np.maximum.accumulate([available(self.wet, float(a), agd) for a in stops])
            self.cache[agd] = (stops, worth)
        return self.cache[agd]

    def start_worth(self, agd):
        """What the wet chart is worth with the stopping distance of the contaminated 0.80 line."""
        stops, worth = self.at(agd)
        return float(np.interp(self.r80(agd), stops, worth))

    def needs(self, agd, erl):
        """The stopping distance a contaminated runway must need at least for the worth erl: what the
        wet chart needs, and no less than the 0.80 line, where the contaminated chart starts reading
        (a shorter stopping distance shortens the go distance it reads at, down to where its 0.80 line
        meets it). None where the wet chart is worth less even at V1/VR = 1.00 (the held balance line
        keeps the contaminated chart below it there) or more already at the 0.80 line's distance."""
        if erl < self.start_worth(agd) - 1e-9:
            return None
        need = self.wet_needs(agd, erl)
        return None if need is None else max(need, self.r80(agd))

    def wet_needs(self, agd, erl):
        """What the wet chart itself needs for the worth erl, or None where it is worth less even at
        V1/VR = 1.00."""
        stops, worth = self.at(agd)
        if erl > worth[-1]:
            return None
        i = int(np.searchsorted(worth, erl))
        i = min(max(i, 1), len(stops) - 1)
        w0, w1 = worth[i - 1], worth[i]
        return float(stops[i] if w1 == w0 else stops[i - 1] + (erl - w0) / (w1 - w0) * (stops[i] - stops[i - 1]))


SHORTEST_CONTAMINATED_NEED = 2563.0  # ft: the contaminated required length at the lightest weight, low and cold
ORDER_XS = np.arange(1600.0, X_HI + 1.0, 100.0).tolist()  # where the ratio lines are checked in order
SHARES = np.linspace(0.1, 1.0, 10).tolist()  # where between two lines the worth is held
GO_DISTANCES = np.arange(1500.0, X_HI + 1.0, 125.0).tolist()


def held_lines(name, specs, first, last, needs):
    """The contaminated ERL lines between the given first and last, fitted together so that the chart is
    worth no more than the wet one with the same reduced distances. At an accelerate-go distance the
    chart is worth L(j-1) + 1000 t where the stopping distance is (1 - t) E(j-1) + t E(j), between the
    lines j - 1 and j; there it needs at least what the wet chart needs for that worth, and the wet
    margin: (1 - t) E(j-1) + t E(j) >= need. The balanced runway's anchors give way to that: the
    lines keep to their targets by least squares only, and far from where they are read a held line may
    lie well off its target (the lines are steep); the bound and the order checks say what matters."""
    n = len(specs) + 2
    lines = {0: first, n - 1: last}
    joint = []
    for agd in GO_DISTANCES:
        # the wet chart's worth where the contaminated chart starts reading, at its 0.80 line
        start = needs.start_worth(agd)
        for j in range(1, n):
            shares = [0.0] + SHARES
            if 0.0 < start - (1000.0 * j + 1000.0) < 1000.0:
                shares.append((start - (1000.0 * j + 1000.0)) / 1000.0)
            # In the last segment, the given last line carries the worth near it; the line below it is
            # held through the lower half of the segment, where it carries most of it.
            for t in shares if j < n - 1 else [t for t in shares if 0.0 < t <= 0.5]:
                need = needs.needs(agd, 2000.0 + 1000.0 * (j - 1) + 1000.0 * t)
                if need is None:
                    continue
                if need + WET_MARGIN > last(agd) - 1.0:
                    # the given last line already needs less than the wet chart for this worth: it
                    # decides, and the lines below it stay below it
                    continue
                terms, value = [], need + WET_MARGIN
                for line, share in ((j - 1, 1.0 - t), (j, t)):
                    if share == 0.0:
                        continue
                    if line in lines:
                        value -= share * lines[line](agd)
                    else:
                        terms.append((line - 1, agd, share))
                if terms:
                    joint.append((terms, value))
    # The lines stay in order below the given last one. Where the given last line already needs no
    # more than the wet chart does for its length, it decides: the line below it then lies no further
    # under it than the wet chart's own spacing, and keeps to that spacing as its target, so that the
    # chart carries the given line's excess over the wet one and no more between the two. Beyond the
    # last line (the chart extends the segment) its one straight band cannot keep to that spacing
    # everywhere; there the held balance line keeps the chart within the wet runway's V1/VR = 1.00 worth.
    top_length = 2000.0 + 1000.0 * (n - 1)
    spacing = {}
    for agd in GO_DISTANCES:
        e_top = last(agd)
        wet_top, wet_below = needs.wet_needs(agd, top_length), needs.wet_needs(agd, top_length - 1000.0)
        if wet_top is not None and wet_below is not None and wet_top + WET_MARGIN > e_top - 1.0:
            joint = [(terms, v) for terms, v in joint
                     if not any(i == n - 3 and x == agd and c > 0 for i, x, c in terms)]
            spacing[agd] = e_top - max(1.0, wet_top - wet_below)
            joint.append(([(n - 3, agd, 1.0)], spacing[agd]))
        joint.append(([(n - 3, agd, -1.0)], 1.0 - e_top))
    free = list(specs)
    if spacing:
        # there the line's target is the wet spacing itself, which it keeps to from above
        start = min(spacing)
        held = lambda x, t=free[-1]["target"]: float(np.interp(x, list(spacing), list(spacing.values()))) \
            if x >= start else t(x)
        free[-1] = dict(free[-1], target=held)
    fitted = F.fit_bands_jointly(free, joint)
    F.check_all([(terms, v) for terms, v in joint],
                lambda terms, v: sum(c * fitted[i](x) for i, x, c in terms) >= v - 0.1,
                f"{name} ERL lines worth no more than on a wet runway")
    return fitted


def held_balance(m, name, wet, erl_all, ratio_lines, target_bal, fit_ratio, dry_ratio, dry_balance):
    """The contaminated balance line (V1/VR = 1.00), held at or below the stopping distance at which the
    contaminated lines, with the same accelerate-go distance, are worth what the wet chart is worth at
    V1/VR = 1.00, so that a longer stopway never credits a contaminated runway more than a wet one. A
    longer go distance never lowers it. The 0.85 to 0.95 lines then keep the flaps-20 dry chart's shares
    of the distance from the 0.80 line to it, each between the line below it and the balance line."""
    own = dict(erl=erl_all)
    go_worth = lambda x: available(wet, wet["balance"](x), x)
    bound = lambda x: stopping_distance_worth(own, x, go_worth(x))
    capped = lambda x: min(target_bal(x), bound(x))
    xs = np.arange(X_LO, X_HI + 1.0, 50.0).tolist()
    degrees = [1] + [3] * len(m["balance"])
    # It stays above the wet balance line where it can: the contaminated lines need more stopping
    # distance for the same worth, so the wet chart's worth at V1/VR = 1.00 lies beyond it; not where
    # the given last line, needing less than the wet chart, brings that worth closer.
    reach = np.minimum.accumulate([bound(x) for x in xs][::-1])[::-1]  # a rising line stays below this
    short = [x for x, r in zip(xs, reach) if r < wet["balance"](x) + 1.0]
    until = (min(short) if short else np.inf) - 1000.0  # a cubic band needs room to turn
    above_wet = [(x, +1, wet["balance"](x) + 1.0) for x in xs if x < until]
    balance = F.fit_bands(capped, X_LO, BALANCE_FIT_HI, m["balance"], degrees, continuous=True,
                          bounds=[(x, -1, bound(x)) for x in xs] + above_wet, monotone=(+1, xs))
    F.check_all([(x,) for x in xs], lambda x: balance(x) <= bound(x) + 1e-3,
                f"{name} balance line never worth more than on a wet runway")
    F.check_max_deviation(balance, capped, 1000, BALANCE_FIT_HI, 300.0, f"{name} balance line")

    def shared(x, i):
        d0 = dry_ratio[0](x)
        return (dry_ratio[i](x) - d0) / (dry_balance(x) - d0)
    lines = []
    for i in range(1, 4):
        target = lambda x, i=i: ratio_lines[0](x) + (balance(x) - ratio_lines[0](x)) * shared(x, i)
        below = ratio_lines[0] if i == 1 else lines[-1]
        order = [(x, +1, below(x) + 1.0) for x in ORDER_XS] + [(x, -1, balance(x) - 1.0) for x in ORDER_XS]
        # The lines' last bands are straight (the chart's bands); where the held balance line curves up
        # towards its end, a line keeps to the order before the shares.
        lines.append(fit_ratio(i, target, tol=200.0, bounds=order))
    return balance, lines


def check_worth_below(name, chart, wet, last, last_length):
    """With the same reduced distances, from the shortest contaminated requirement up: worth no more than
    the wet chart while the chart reads below its line before the last; between that and the given last
    line, no more than the wet chart and what the last line, read at the same go distance, is worth
    over it; beyond the last line, no more than the wet chart at V1/VR = 1.00 with the same go distance."""
    def over(asd, agd):
        worth = available(chart, asd, agd)
        if worth < SHORTEST_CONTAMINATED_NEED:
            return 0.0
        if worth > last_length:
            return worth - available(wet, wet["balance"](agd), agd)
        wet_worth = available(wet, asd, agd)
        if worth <= last_length - 2000.0:
            return worth - wet_worth
        read_at = min(agd, chart["limit"](min(asd, chart["balance"](agd))))
        carried = max(0.0, last_length - available(wet, last(read_at), read_at))
        return worth - wet_worth - carried
    F.check_all([(a, g) for g in np.arange(1500.0, X_HI + 1.0, 250.0).tolist()
                 for a in np.arange(1500.0, 36001.0, 500.0).tolist()],
                lambda a, g: over(a, g) <= 0.1, f"{name} chart worth no more than on a wet runway")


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
        "  one; the 0.85 to 0.95 lines keep the dry chart's shares between the 0.80 and the balance line;",
        "- contaminated: ERL and balance lines held so that with the same reduced distances the chart is",
        "  worth no more than the flaps-20 wet one (beyond the given 15000 ft line, where that line",
        "  already needs less than the wet chart, no more than it carries), the ratio lines in order below.",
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

        def fit_ratio(i, target, tol=60.0, bounds=()):
            anchors = list(zip(r80_limits, m["limit"])) if i == 0 else []
            pl = F.fit_bands(target, X_LO, X_HI, m["ratio"][i], end_degrees(len(m["ratio"][i]) + 1),
                             anchors=anchors, continuous=True, bounds=bounds)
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
        erl_lines, specs = [], []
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
                specs.append(dict(target=target, lo=X_LO, hi=X_HI, limits=limits, degrees=degrees,
                                  continuous=True))
                continue
            else:
                pl = F.PieceList.whole(F.fit_poly(target, X_LO, X_HI, 1, anchors=[anchor]))
                tol = 60.0
            F.check_max_deviation(pl, target, 1500, 18000, tol, f"{name} ERL line {lengths[k]:.0f} ft")
            erl_lines.append(pl)
        if specs:
            erl_lines = held_lines(name, specs, first, last, WetNeeds(charts[m["below"]], ratio_lines[0]))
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
        elif "below" in m:
            balance, ratio_lines[1:] = held_balance(m, name, charts[m["below"]], erl_all, ratio_lines, target_bal,
                                                    fit_ratio, dry_ratio, dry_balance)
        else:
            balance = F.fit_bands(target_bal, X_LO, X_HI, m["balance"], end_degrees(len(m["balance"]) + 1),
                                  continuous=True)
            F.check_max_deviation(balance, target_bal, 1000, 18000, 150.0, f"{name} balance line")
        charts[name] = dict(balance=balance, limit=limit, erl=erl_all)
        if "below" in m:
            check_worth_below(name, charts[name], charts[m["below"]], last, lengths[-1])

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
