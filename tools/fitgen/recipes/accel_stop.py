"""Supplied fits of the accelerate-stop distance charts on dry and wet runways.

Flaps 20 dry: the bands between the lowest and the highest band of each reduction map (manual spoilers,
anti-skid off, ECS on, anti-ice Cowl and Cowl+Wing) are fitted to the inverse of the manual's
actual-distance map, through the images the manual gives at every band limit; the two end bands are the
manual's own. The spoiler and anti-skid anchors of the manual's examples are passed.

Flaps 20 wet, flaps 10 dry and flaps 10 wet: each reduction map is a monotone cubic (PCHIP) through the
images at 4000, 6000, 8000, 10000, 12000, 14000 and 15000 ft that the actual-distance chart's band limits
give, extended below 4000 ft and above 15000 ft by the slopes of the flaps-20 dry map of the same kind;
each actual-distance map is fitted to the inverse of the supplied reduction map. Wind and slope
factors: flaps 10 dry is flaps 20 dry scaled by the mean ratio of the manual's flaps-10 to flaps-20
accelerate-go factors over 4000-15000 ft; a wet member is its dry sibling with the penalties (tailwind,
uphill) 10 % larger and the credits (headwind, downhill) 10 % smaller, for flaps 20 also moved by the
dry chart's whole-foot addends, and then by the fewest whole feet per kt or % that keep the fitted wet
factor from ever being kinder than its dry sibling over 3000-16000 ft; so the wet distance is at least
the dry one from 1 kt and 1 %.

Every band: the limits and kinds the chart fixes; an L band is the chord of the target between its
limits, a Q band passes the target at both limits and fits it in between by least squares; the end
bands are lines through the target at the limit. So the maps are continuous at every limit.
"""

import math

import numpy as np
from scipy.interpolate import PchipInterpolator
from scipy.optimize import brentq

import fitlib as F

GIVEN = "fieldlength/accel_stop_tables.h"
AGD = "fieldlength/takeoff_distance_tables.h"
OUT = "fieldlength/accel_stop_supplied.h"
STD = [4000.0, 6000.0, 8000.0, 10000.0, 12000.0, 14000.0, 15000.0]
ROUND_TRIP_TOL = 25.0


def rnd(v):
    return F.round_sig(float(v), 15)


def chord_piece(limit, a, ya, b, yb):
    m = (yb - ya) / (b - a)
    return F.Piece(limit, F.Lin(rnd(m), rnd(ya - m * a)))


def quad_piece(limit, a, ya, b, yb, target):
    m = (yb - ya) / (b - a)
    xs = np.linspace(a, b, 81)
    phi = (xs - a) * (xs - b)
    r = np.array([target(float(x)) for x in xs]) - (ya + m * (xs - a))
    c = float(np.dot(r, phi) / np.dot(phi, phi))
    return F.Piece(limit, F.Quad(rnd(c), rnd(m - c * (a + b)), rnd(ya - m * a + c * a * b)))


def line_piece(limit, x0, y0, slope):
    return F.Piece(limit, F.Lin(rnd(slope), rnd(y0 - slope * x0)))


def fit_layout(target, limits, kinds, ends=None, first=None, last=None, slopes=None):
    """A piece list into the given limits and kinds (a string such as "LQQL"). ends: the value each
    interior band takes at its lower and upper limit, as a list of (x_low, y_low, x_high, y_high) per
    interior band (default: the target at the limits). first/last: the end pieces themselves, or
    slopes=(s_first, s_last) for lines through the target at the outer limits."""
    assert len(kinds) == len(limits) + 1, (limits, kinds)
    pieces = []
    if first is None:
        first = line_piece(limits[0], limits[0], target(limits[0]), slopes[0]).poly
    pieces.append(F.Piece(limits[0], first))
    for i in range(len(limits) - 1):
        a, b = limits[i], limits[i + 1]
        xa, ya, xb, yb = ends[i] if ends else (a, target(a), b, target(b))
        if kinds[i + 1] == "L":
            pieces.append(chord_piece(b, xa, ya, xb, yb))
        else:
            pieces.append(quad_piece(b, xa, ya, xb, yb, target))
    if last is None:
        last = line_piece(F.ELSE, limits[-1], target(limits[-1]), slopes[1]).poly
    pieces.append(F.Piece(F.ELSE, last))
    return F.PieceList(pieces)


def inverse(f, lo=-20000.0, hi=60000.0):
    return lambda y: brentq(lambda x: f(x) - y, lo, hi, xtol=1e-10, rtol=1e-15)


def end_slope(poly):
    return poly.c[1]


def check_round_trip(to_chart, from_chart, what, tol=ROUND_TRIP_TOL):
    worst = max(abs(from_chart(to_chart(x)) - x) for x in np.linspace(3000, 16000, 1301))
    if worst > tol:
        raise F.FitCheckError(f"{what}: round trip off by {worst:.2f} ft")
    return worst


def check_map(pl, what, penalty_sign):
    """Increasing, continuous within 0.02 ft, and a penalty: to_chart shortens, from_chart lengthens."""
    xs = [float(v) for v in np.linspace(3000, 16000, 1301)]
    F.check_monotone(pl, xs, +1, what)
    F.check_continuity(pl, 0.02, what)
    F.check_all([(x,) for x in xs], lambda x: penalty_sign * (pl(x) - x) >= 0, what + " is a penalty")


# ---------------------------------------------------------------------------------------------------
# Layouts the charts fix: reduction (limits, kinds) and actual (limits, kinds).

RED_MAPS = {
    "F20Wet": {"EcsOn": (STD, "LQLLQQLL"),
               "Cowl": (STD, "LQQLQLLL"),
               "CowlWing": ([4000, 6000, 7000, 9000, 11000, 13000, 15000], "LQLQQLQL"),
               "Spoilers": ([4000, 6000, 8000, 9000, 11000, 13000, 15000], "LLQLQQLL")},
    "F10Dry": {"EcsOn": ([4000, 6000, 8000, 9000, 11000, 13000, 15000], "LQQLQLQL"),
               "Cowl": ([4000, 6000, 8000, 9000, 11000, 13000, 15000], "LQQLQQLL"),
               "CowlWing": ([4000, 6000, 8000, 9000, 11000, 13000, 15000], "LQQLQQQL")},
    "F10Wet": {"EcsOn": ([4000, 6000, 8000, 9000, 11000, 13000, 15000], "LLQQQLL L".replace(" ", "")),
               "Cowl": (STD, "LQQQLQLL"),
               "CowlWing": ([4000, 6000, 7000, 9000, 11000, 13000, 15000], "LLLQQQQL")},
}
# The ECS map of flaps 10 wet: L L Q L Q Q L L.
RED_MAPS["F10Wet"]["EcsOn"] = ([4000, 6000, 8000, 9000, 11000, 13000, 15000], "LLQLQQLL")

ACT_MAPS = {
    "F20Wet": {"Spoilers": ([3473.684, 5368.421, 7298.246, 9192.982, 11157.89, 13052.63, 14017.54], "LLQQQQLL"),
               "Cowl": ([3982.456, 5929.825, 7912.281, 9842.105, 11824.56, 13789.47, 14754.39], "LLLLLLLL"),
               "CowlWing": ([3771.93, 5649.123, 7561.403, 9438.597, 11298.25, 13210.53, 14157.89], "LLLLQLLL"),
               "EcsOn": ([3982.456, 5877.193, 7807.018, 9771.93, 11701.75, 13701.75, 14649.12], "LQLLQQLL")},
    "F10Dry": {"Cowl": ([3979.975, 5889.862, 7852.315, 9814.769, 11689.61, 13634.54, 14598.25], "LQQQLLLL"),
               "CowlWing": ([3752.19, 5591.99, 7466.833, 9341.677, 11199, 13143.93, 14037.55], "LQQLQQLL"),
               "EcsOn": ([3962.453, 5889.862, 7834.793, 9779.725, 11724.66, 13669.59, 14633.29], "LQLQLLLL")},
    "F10Wet": {"CowlWing": ([3763.092, 5613.466, 7463.84, 9366.584, 11234.41, 13172.07, 14062.34], "LLQLQLLL"),
               "Cowl": ([3832.918, 5788.03, 7690.773, 9628.429, 11583.54, 13556.11, 14568.58], "LQLQLLLL"),
               "EcsOn": ([3850.374, 5770.574, 7708.229, 9645.886, 11601, 13573.57, 14568.58], "LLQQQLLL")},
}

FACTORS = {
    "F20Wet": {"Downhill": ([5000, 7000, 9000, 11000, 13000, 14000], "LQQQQLL"),
               "Uphill": ([4000, 6000, 7000, 9000, 11000, 13000, 15000], "LQLLQQQL"),
               "Tailwind": ([5000, 7000, 9000, 11000, 13000, 15000], "LQLQQQL"),
               "Headwind": ([4000, 6000, 8000, 10000, 12000], "LQQQQL")},
    "F10Dry": {"Downhill": ([5000, 7000, 8000, 10000, 12000, 13000], "LQLQQLL"),
               "Uphill": ([4000, 6000, 8000, 10000, 12000, 13000, 14000, 15000], "LQQQLLLLL"),
               "Tailwind": ([4000, 6000, 8000, 10000, 12000, 14000, 15000], "LQQQQQLL"),
               "Headwind": ([4000, 6000, 8000, 10000, 12000], "LQQQQL")},
    "F10Wet": {"Downhill": ([5000, 7000, 9000, 11000, 12000, 14000], "LQLQLLL"),
               "Uphill": ([4000, 6000, 7000, 9000, 11000, 13000, 15000], "LQLQLQLL"),
               "Tailwind": ([4000, 6000, 8000, 10000, 12000, 13000, 15000], "LQQQQLQL"),
               "Headwind": ([4000, 6000, 8000, 10000, 12000], "LQQQQL")},
}

# Flaps 20 dry reduction maps: limits and kinds; the actual map that inverts each.
F20DRY_RED = {"EcsOn": (STD, "LQQQQLLL"),
              "Cowl": ([4000, 6000, 8000, 10000, 12000, 14000], "LQQQLQL"),
              "CowlWing": (STD, "LLLQLQLL"),
              "AntiSkidOff": ([5000, 7000, 9000, 11000, 13000, 15000], "LQQQQQL"),
              "Spoilers": (STD, "LLQQQQLL")}

# How the wet members differ from dry: the penalties grow, the credits shrink.
WET_SCALE = {"Tailwind": 1.1, "Uphill": 1.1, "Headwind": 0.9, "Downhill": 0.9}
# The flaps-20 dry chart's whole-foot addends, carried into the wet factors per kt and per %.
F20_WET_SHIFT = {"Tailwind": 0.0, "Uphill": -3.0, "Headwind": -1.0, "Downhill": 0.0}


def agd_f20_factor(kind):
    """A flaps-20 accelerate-go factor of the manual (Headwind, Tailwind, Uphill, Downhill) as the
    program evaluates it; the headwind factor's middle band has a fourth power."""
    if kind != "Headwind":
        return F.read_piece_lists(AGD, f"kF20{kind}")
    low = F.read_piece_lists(AGD, "kF20HeadwindLowerPowers")
    text = (F.REPO / AGD).read_text()
    x4 = float(text.split("kF20HeadwindX4 = ")[1].split(";")[0])

    def f20(x):
        i = low.index(x)
        p = low.pieces[i].poly
        if i != 1:
            return p(x)
        s = x4 * (x * x * x * x)
        s = s + p.c[3] * (x * x * x)
        s = s + p.c[2] * (x * x)
        s = s + p.c[1] * x
        return s + p.c[0]
    return f20


def agd_ratio(kind):
    f10 = F.read_piece_lists(AGD, f"kF10{kind}")
    f20 = agd_f20_factor(kind)
    xs = np.linspace(4000, 15000, 111)
    return float(np.mean([f10(x) / f20(x) for x in xs]))


def ls_slope(target, x0, x1):
    """The slope of the line through target(x0) that fits target best over x0..x1 (least squares)."""
    xs = np.linspace(x0, x1, 81)[1:]
    d = xs - x0
    r = np.array([target(float(x)) for x in xs]) - target(x0)
    return float(np.dot(r, d) / np.dot(d, d))


def factor_slopes(target, limits):
    """End bands of a factor: lines through the target at the outer limits, fitted down to 3000 ft and
    up to 16000 ft, the span the reduction and the actual distance are used over."""
    return (ls_slope(target, limits[0], 3000.0), ls_slope(target, limits[-1], 16000.0))


def generate():
    out = {}
    decls = []

    # ---- Flaps 20 dry: interior bands of the reduction maps ----
    given_act = {k: F.read_piece_lists(GIVEN, f"kF20Dry{k}FromChart") for k in F20DRY_RED}
    f20dry_red = {}
    for kind, (limits, kinds) in F20DRY_RED.items():
        first = F.read_piece_lists(GIVEN, f"kF20Dry{kind}ToChartFirstBand").pieces[0].poly
        last = F.read_piece_lists(GIVEN, f"kF20Dry{kind}ToChartLastBand").pieces[0].poly
        h = given_act[kind]
        images = h.limits
        assert len(images) == len(limits)
        target = inverse(h)
        ends = []
        for i in range(len(limits) - 1):
            a, b = limits[i], limits[i + 1]
            ya = first(a) if i == 0 else images[i]
            yb = last(b) if i == len(limits) - 2 else images[i + 1]
            ends.append([a, ya, b, yb])
        if kind == "AntiSkidOff":
            # The manual's example: 10999.999 ft gives 7252.2007 ft, 11000 ft gives 7252.1905 ft.
            j = limits.index(11000)
            ends[j - 1][2:] = [10999.999, 7252.2007]
            ends[j][:2] = [11000.0, 7252.1905]
        pl = fit_layout(target, limits, kinds, ends=[tuple(e) for e in ends], first=first, last=last)
        check_map(pl, f"flaps 20 dry {kind} to chart", -1)
        check_round_trip(pl, h, f"flaps 20 dry {kind}")
        f20dry_red[kind] = pl
    F.check_anchor(f20dry_red["Spoilers"], 6000, 5355.082, 0.001, "spoilers at 6000 ft")
    F.check_anchor(f20dry_red["AntiSkidOff"], 11000, 7252.1905, 0.0001, "anti-skid off at 11000 ft")
    F.check_anchor(f20dry_red["AntiSkidOff"], 10999.999, 7252.2007, 0.0001, "anti-skid off below 11000 ft")
    F.check_anchor(f20dry_red["AntiSkidOff"], 1000, -125.472, 0.001, "anti-skid off at 1000 ft")

    # The manual's six-step example at 9000 ft (downhill 0.5 %, headwind 5 kt, ECS on, Cowl, anti-skid
    # off, manual spoilers: 5025.824 ft): the anti-skid band it runs through passes the point that
    # gives it, besides its two limits.
    dh = F.read_piece_lists(GIVEN, "kF20DryDownhill")
    hw = F.read_piece_lists(GIVEN, "kF20DryHeadwind")

    def six_steps():
        x = 9000.0
        x = x + dh(x) * -0.5
        x = x + hw(x) * 5.0
        x = x - 1
        for kind in ("EcsOn", "Cowl"):
            x = f20dry_red[kind](x)
        x_in = x
        for kind in ("AntiSkidOff", "Spoilers"):
            x = f20dry_red[kind](x)
        return x_in, x

    x_in, _ = six_steps()
    skid = f20dry_red["AntiSkidOff"]
    band = skid.index(x_in)
    lo_x = skid.limits[band - 1]
    hi_x = skid.pieces[band].limit
    y_need = inverse(f20dry_red["Spoilers"])(5025.824)
    piece = skid.pieces[band]
    ya, yb = piece.poly(lo_x), piece.poly(hi_x)
    m = (yb - ya) / (hi_x - lo_x)
    c = (y_need - (ya + m * (x_in - lo_x))) / ((x_in - lo_x) * (x_in - hi_x))
    skid.pieces[band] = F.Piece(hi_x, F.Quad(rnd(c), rnd(m - c * (lo_x + hi_x)), rnd(ya - m * lo_x + c * lo_x * hi_x)))
    check_map(skid, "flaps 20 dry AntiSkidOff to chart", -1)
    check_round_trip(skid, given_act["AntiSkidOff"], "flaps 20 dry AntiSkidOff")
    F.check_anchor(lambda _: six_steps()[1], 0, 5025.824, 0.001, "six corrections at 9000 ft")
    decls = [F.cpp_list_decl(f"kF20Dry{k}ToChart", f20dry_red[k],
                             f"Flaps 20 dry, {k}: reduction map (new running value).") for k in F20DRY_RED]

    # ---- Wind and slope factors of the other members ----
    # Flaps 10 dry first, then each wet member from its dry sibling as the program has it. A wet factor
    # is moved further towards the longer distance by whole feet per kt or % until, over 3000-16000 ft,
    # it is never kinder than its dry sibling (with the dry chart's addends).
    penalty_dir = {"Tailwind": +1, "Uphill": -1, "Headwind": -1, "Downhill": +1}
    fitted = {("F20Dry", k): F.read_piece_lists(GIVEN, f"kF20Dry{k}") for k in WET_SCALE}
    xs_check = [float(v) for v in np.linspace(3000, 16000, 1301)]
    for member, sibling in (("F10Dry", None), ("F20Wet", "F20Dry"), ("F10Wet", "F10Dry")):
        for kind, (limits, kinds) in FACTORS[member].items():
            lim = [float(v) for v in limits]
            sign = {"Tailwind": +1, "Headwind": +1, "Uphill": -1, "Downhill": -1}[kind]
            if sibling is None:
                base = fitted[("F20Dry", kind)]
                r = agd_ratio(kind)
                target = lambda x, b=base, r=r: r * b(x)
                pl = fit_layout(target, lim, kinds, slopes=factor_slopes(target, lim))
            else:
                dry = fitted[(sibling, kind)]
                shift = F20_WET_SHIFT[kind] if sibling == "F20Dry" else 0.0
                d = penalty_dir[kind]
                for margin in range(0, 60):
                    target = lambda x, b=dry, s=WET_SCALE[kind], m=margin, sh=shift, d=d: s * b(x) + sh + d * m
                    pl = fit_layout(target, lim, kinds, slopes=factor_slopes(target, lim))
                    if all(d * (pl(x) - (dry(x) + shift)) >= 0 for x in xs_check):
                        break
                else:
                    raise F.FitCheckError(f"{member} {kind}: no margin makes wet at least dry")
            F.check_continuity(pl, 0.001, f"{member} {kind}")
            F.check_all([(float(v),) for v in np.linspace(3000, 16000, 131)], lambda v: sign * pl(v) > 0,
                        f"{member} {kind} keeps its sign")
            fitted[(member, kind)] = pl
            decls.append(F.cpp_list_decl(f"k{member}{kind}", pl,
                                         f"{member}, {kind.lower()} factor (ft per {'kt' if 'wind' in kind else '%'})."))

    # ---- Configuration maps of the other members ----
    cowl_first_slope, cowl_map = {}, {}
    for member, maps in RED_MAPS.items():
        for kind, (limits, kinds) in maps.items():
            act_limits, act_kinds = ACT_MAPS[member][kind]
            first_slope = end_slope(F.read_piece_lists(GIVEN, f"kF20Dry{kind}ToChartFirstBand").pieces[0].poly)
            last_slope = end_slope(F.read_piece_lists(GIVEN, f"kF20Dry{kind}ToChartLastBand").pieces[0].poly)
            exact_first = member == "F20Wet" and kind in ("Cowl", "EcsOn")
            if exact_first:
                first_slope = 1.0
            if kind == "CowlWing":
                # Below 4000 ft Cowl+Wing falls at least as fast as Cowl, so it never penalises less.
                first_slope = max(first_slope, cowl_first_slope[member])
            pchip = PchipInterpolator(STD, act_limits)

            def g_target(v, p=pchip, a0=act_limits[0], a1=act_limits[-1], s0=first_slope, s1=last_slope):
                if v <= STD[0]:
                    return a0 + s0 * (v - STD[0])
                if v >= STD[-1]:
                    return a1 + s1 * (v - STD[-1])
                return float(p(v))

            lim = [float(v) for v in limits]
            red = fit_layout(g_target, lim, kinds, slopes=(first_slope, last_slope))
            if exact_first:
                # Below 4000 ft these maps take off a constant 17.544 ft.
                red.pieces[0] = F.Piece(red.pieces[0].limit, F.Lin(1.0, -17.544))
            check_map(red, f"{member} {kind} to chart", -1)
            if kind == "Cowl":
                cowl_first_slope[member] = red.pieces[0].poly.c[1]
                cowl_map[member] = red
            if kind == "CowlWing":
                F.check_all([(x,) for x in xs_check], lambda x: red(x) < cowl_map[member](x),
                            f"{member} Cowl+Wing penalises more than Cowl")

            inv = inverse(red)
            a_first, a_last = red.pieces[0].poly, red.pieces[-1].poly
            first_inv = F.Lin(rnd(1 / a_first.c[1]), rnd(-a_first.c[0] / a_first.c[1]))
            last_inv = F.Lin(rnd(1 / a_last.c[1]), rnd(-a_last.c[0] / a_last.c[1]))
            if exact_first:
                first_inv = F.Lin(1.0, 17.544)
            act = fit_layout(inv, [float(v) for v in act_limits], act_kinds, first=first_inv, last=last_inv)
            check_map(act, f"{member} {kind} from chart", +1)
            worst = check_round_trip(red, act, f"{member} {kind}")
            assert worst < ROUND_TRIP_TOL
            decls.append(F.cpp_list_decl(f"k{member}{kind}ToChart", red,
                                         f"{member}, {kind}: reduction map (new running value)."))
            decls.append(F.cpp_list_decl(f"k{member}{kind}FromChart", act,
                                         f"{member}, {kind}: actual-distance map (new running value)."))

    text = F.supplied_file(__doc__.strip().splitlines(), namespace="accel_stop_supplied", body="\n".join(decls))
    out[OUT] = text
    return out
