"""Supplied lines of the required effective runway length charts (flaps 10 wet, flaps 20 dry and wet,
contaminated).

The manual gives the flaps-10 dry chart whole and, of every other member, its sea-level temperature
line and its first two and last weight lines. The rest is derived from those, in two steps:

1. Weight lines. At every weight, the missing lines sit between the member's given second line and
   its given last line in the proportions the flaps-10 dry lines have there (the contaminated chart
   stops at 14000 ft, so its proportions are taken up to the flaps-10 dry 14000 ft line). Each line
   is then fitted, continuous, into its band count: linear end pieces, quadratic pieces between, and
   (flaps 20 dry, 10000 ft and above) one cubic piece in the middle. The band limits are the
   flaps-10 dry limits of the same line, respread over the member's band count.
2. Temperature lines. The member keeps, at every altitude, the ratio of its required length to the
   flaps-10 dry one that its given sea-level line shows at the same temperature and weight: the
   factor of altitude line j is the one whose length, read through the member's weight lines, is that
   ratio times the flaps-10 dry length at altitude j, averaged over the weights 61000 to 91000 lb. The
   flaps-10 dry 12000 ft line is used with its cold-day bump (a cubic piece that climbs above the
   14000 ft line between about -12 and -8 deg C) bridged by a straight line, so the bump is not carried
   over. Each line is fitted, continuous, into its band count on the flaps-10 dry limits respread.
"""

from __future__ import annotations

import numpy as np

import fitlib as F

GIVEN = "fieldlength/erl_required_tables.h"
OUT = "fieldlength/erl_required_supplied.h"

ALTITUDES = [0, 2000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 15000]
LENGTHS = [2000, 2500, 3000, 3500, 4000, 4500, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000,
           14000, 15000]
CONTAM_OFFSET = 0.075

# Band counts of the temperature lines (altitude 0 .. 15000 ft) and of the weight lines (2000 ft up).
MEMBERS = {
    "F10Wet": dict(t_bands=[7, 7, 6, 9, 8, 6, 7, 6, 6, 6],
                   w_bands=[1, 2, 4, 5, 5, 8, 5, 6, 7, 7, 8, 8, 7, 7, 6, 6, 5], heaviest_first=True,
                   cubic_lines=()),
    "F20Dry": dict(t_bands=[9, 7, 7, 9, 7, 6, 6, 5, 5, 3],
                   w_bands=[1, 2, 4, 5, 7, 7, 7, 9, 10, 8, 8, 6, 5, 5, 6, 5, 4], heaviest_first=True,
                   cubic_lines=(11, 12, 13, 14, 15)),
    "F20Wet": dict(t_bands=[7, 8, 6, 7, 6, 6, 6, 6, 7, 7],
                   w_bands=[1, 2, 3, 5, 6, 7, 7, 7, 7, 6, 6, 6, 6, 6, 8, 6, 6], heaviest_first=True,
                   cubic_lines=()),
    "Contam": dict(t_bands=[6, 6, 5, 6, 5, 5, 5, 5, 5, 5],
                   w_bands=[3, 4, 4, 6, 7, 9, 9, 10, 11, 10, 10, 10, 9, 9, 9, 9], heaviest_first=False,
                   cubic_lines=()),
}
TITLES = {"F10Wet": "flaps 10, wet runway", "F20Dry": "flaps 20, dry runway",
          "F20Wet": "flaps 20, wet runway", "Contam": "contaminated runway, either flaps"}

W_LO, W_HI = 46000.0, 96000.0      # fitting range of the weight lines
T_LO, T_HI = -55.0, 58.0            # fitting range of the temperature lines
TOL_W = 2.5   # factor units; the lines are 5 to 60 units apart
TOL_T = 2.0
WET_OVER_DRY = 1.03          # least ratio of a wet to the dry length at altitude
FLAPS20_OVER_FLAPS10 = 0.97  # greatest ratio of a flaps-20 to the flaps-10 length
CONTAM_OVER_WET = 1.04       # least ratio of a contaminated to the flaps-20 wet length
RATIO_WEIGHTS = np.arange(61000.0, 91000.0 + 1, 2500.0)


def forward_pa(values, pa):
    """The altitude interpolation of the chart (first segment above on a grid value, ends extended)."""
    n = len(ALTITUDES) - 1
    j = n
    for i in range(1, n):
        if pa < ALTITUDES[i]:
            j = i
            break
    f = (ALTITUDES[j] - pa) / (ALTITUDES[j] - ALTITUDES[j - 1])
    return values[j] - f * (values[j] - values[j - 1])


def length_at(values, y):
    """Length at factor y among the weight-line values (the chart's inverse rule)."""
    last = len(values) - 1
    k = last
    for i in range(1, last):
        if y < values[i]:
            k = i
            break
    h = values[k] - values[k - 1]
    if h == 0:
        return LENGTHS[k - 1]
    return LENGTHS[k] - (values[k] - y) / h * (LENGTHS[k] - LENGTHS[k - 1])


def factor_at(values, length):
    """The factor at which the lines give `length` (the inverse of length_at on monotone lines)."""
    last = len(values) - 1
    k = last
    for i in range(1, last):
        if length < LENGTHS[i]:
            k = i
            break
    f = (LENGTHS[k] - length) / (LENGTHS[k] - LENGTHS[k - 1])
    return values[k] - f * (values[k] - values[k - 1])


def respread(limits, count):
    """`count` limits spread over the span of `limits` the way they are spread (by index)."""
    if count <= 0:
        return []
    src = sorted(limits)
    if len(src) == 1:
        src = [src[0] - 8000.0, src[0] + 8000.0]
    pos = np.linspace(0, len(src) - 1, count + 2)[1:-1] if count < len(src) else np.linspace(0, len(src) - 1, count)
    vals = np.interp(pos, np.arange(len(src)), src)
    return [round(float(v), 1) for v in vals]


def degrees_for(bands, cubic):
    if bands == 1:
        return [3 if cubic else 2]
    d = [2] * (bands - 1) + [1]
    if cubic and bands >= 3:
        d[bands // 2] = 3
    return d


def repaired_f10dry_temperature_lines(lines):
    """The flaps-10 dry temperature lines with the cold-day bump of the 12000 ft line bridged."""
    line = lines[7]
    i = next(k for k, p in enumerate(line.pieces) if p.poly.degree == 3)
    lo = line.pieces[i - 1].limit
    hi = line.pieces[i].limit
    y_lo = line.pieces[i - 1].poly(lo)
    y_hi = line.pieces[i + 1].poly(hi)
    slope = (y_hi - y_lo) / (hi - lo)
    bridge = F.Lin(slope, y_lo - slope * lo)
    pieces = list(line.pieces)
    pieces[i] = F.Piece(hi, bridge, False)
    repaired = list(lines)
    repaired[7] = F.PieceList(pieces)
    return repaired


def generate():
    f10_t = F.read_piece_lists(GIVEN, "kF10DryTemperatureLines")
    f10_w = F.read_piece_lists(GIVEN, "kF10DryWeightLines")
    shape_t = repaired_f10dry_temperature_lines(f10_t)

    body = []
    sea_level_ratio = {}
    how = [
        "Required effective runway length: the lines the manual leaves open, derived from its flaps-10",
        "dry chart and each member's own given lines (tools/fitgen/recipes/erl_required.py):",
        "- weight lines: placed between the member's given second and last lines in the proportions of",
        "  the flaps-10 dry lines at the same weight, fitted continuous into the member's band counts on",
        "  the flaps-10 dry limits respread;",
        "- temperature lines: factors that keep, at every altitude, the member-to-flaps-10-dry length",
        "  ratio of the member's given sea-level line (weights 61000 to 91000 lb), read against a",
        "  flaps-10 dry 12000 ft line whose cold-day bump is bridged, the ratio bounded to keep flaps 20",
        "  below flaps 10, wet above dry and contaminated above wet; fitted continuous likewise.",
        "These are not the flight manual's own fits.",
    ]
    for name, m in MEMBERS.items():
        contam = name == "Contam"
        n_w = 16 if contam else 17
        last_given = F.read_piece_lists(GIVEN, f"k{name}WeightLine{n_w - 1}")
        line0 = F.read_piece_lists(GIVEN, f"k{name}WeightLine0")
        line1 = F.read_piece_lists(GIVEN, f"k{name}WeightLine1")
        t_line0 = F.read_piece_lists(GIVEN, f"k{name}TemperatureLine0")
        ref_last = n_w - 1  # the flaps-10 dry line of the same length as the member's last line

        # ---- weight lines ----
        def target_w(w, k):
            a, b = f10_w[1](w), f10_w[ref_last](w)
            share = (f10_w[k](w) - a) / (b - a)
            ma, mb = line1(w), last_given(w)
            return ma + share * (mb - ma)

        w_lines = []
        below = m["heaviest_first"]
        for k in range(2, n_w - 1):
            bands = m["w_bands"][k]
            limits = respread(f10_w[k].limits, bands - 1)
            pl = F.fit_bands(lambda w, k=k: target_w(w, k), W_LO, W_HI, limits,
                             degrees_for(bands, k in m["cubic_lines"]), continuous=True,
                             below=[below] * (bands - 1), sig=15)
            F.check_max_deviation(pl, lambda w, k=k: target_w(w, k), 50000, 91000, TOL_W, f"{name} weight line {k}")
            w_lines.append(pl)
        all_w = [line0, line1] + w_lines + [last_given]

        # Lines fall as the weight rises and rise from one length to the next over the weights flown.
        weights = np.arange(50000.0, 91000.0 + 1, 500.0).tolist()
        for k, pl in enumerate(all_w):
            F.check_monotone(pl, weights, -1, f"{name} weight line {k}", tol=0.1)
        F.check_all([(w, k) for w in np.arange(61000.0, 91001.0, 500.0).tolist() for k in range(1, n_w)],
                    lambda w, k: all_w[k](w) > all_w[k - 1](w), f"{name} weight lines in length order")

        # ---- temperature lines ----
        f10_at_w = {w: [pl(w) for pl in f10_w] for w in RATIO_WEIGHTS.tolist()}
        m_at_w = {w: [pl(w) for pl in all_w] for w in RATIO_WEIGHTS.tolist()}
        offset = CONTAM_OFFSET if contam else 0.0
        temps = np.arange(T_LO, T_HI + 1e-9, 1.0).tolist()

        # The member-to-flaps-10-dry length ratio of the sea-level lines, at every temperature and
        # weight, bounded so that the members keep their order at every altitude: flaps 20 needs less
        # than flaps 10, wet more than dry, contaminated more than wet.
        wlist = RATIO_WEIGHTS.tolist()
        ratio = np.array([[length_at(m_at_w[w], t_line0(t) - offset) / length_at(f10_at_w[w], f10_t[0](t))
                           for w in wlist] for t in temps])
        if name == "F10Wet":
            ratio = np.maximum(ratio, WET_OVER_DRY)
        elif name == "F20Dry":
            ratio = np.minimum(ratio, FLAPS20_OVER_FLAPS10)
        elif name == "F20Wet":
            ratio = np.maximum(ratio, WET_OVER_DRY * sea_level_ratio["F20Dry"])
        else:
            ratio = np.maximum(ratio, CONTAM_OVER_WET * sea_level_ratio["F20Wet"])
        sea_level_ratio[name] = ratio

        def factor_target(j):
            out = []
            for ti, t in enumerate(temps):
                yj = shape_t[j](t)
                acc = 0.0
                for wi, w in enumerate(wlist):
                    acc += factor_at(m_at_w[w], ratio[ti, wi] * length_at(f10_at_w[w], yj))
                out.append(acc / len(wlist) + offset)
            return np.array(out)

        t_lines = []
        for j in range(1, 10):
            values = factor_target(j)
            target = lambda t, v=values: float(np.interp(t, temps, v))
            bands = m["t_bands"][j]
            # Fitted up to a little beyond the hottest day flown at this altitude.
            hottest = 54.0 - 0.0023571 * ALTITUDES[j]
            coldest = -0.00198 * ALTITUDES[j] - 15.0
            hi = min(T_HI, hottest + 8.0)
            limits = [min(v, hi - 2.0) for v in respread(f10_t[j].limits, bands - 1)]
            pl = F.fit_bands(target, T_LO, hi, limits, degrees_for(bands, False), continuous=True, sig=15)
            F.check_max_deviation(pl, target, coldest, hottest, TOL_T, f"{name} temperature line {j}")
            t_lines.append(pl)

        all_t = [t_line0] + t_lines
        # The factor rises with altitude at every temperature flown.
        F.check_all([(t, j) for t in np.arange(-40.0, 50.1, 0.5).tolist() for j in range(1, 10)],
                    lambda t, j: all_t[j](t) > all_t[j - 1](t), f"{name} temperature lines in altitude order")

        title = TITLES[name]
        body.append(F.cpp_table_decl(
            f"k{name}TemperatureLines", t_lines, [f"{a} ft" for a in ALTITUDES[1:]],
            comment=f"{title[0].upper() + title[1:]}: takeoff factor against temperature, 2000 to 15000 ft."))
        body.append(F.cpp_table_decl(
            f"k{name}WeightLines", w_lines, [f"{g} ft" for g in LENGTHS[2:n_w - 1]],
            comment=f"{title[0].upper() + title[1:]}: factor against weight, {LENGTHS[2]} to {LENGTHS[n_w - 2]} ft."
            + (" A weight on a limit takes the piece below." if below else "")))

    text = F.supplied_file(how, "erl_required_supplied", "\n".join(body))
    return {OUT: text}
