"""Supplied lines of the required effective runway length charts (flaps 10 wet, flaps 20 dry and wet,
contaminated).

The manual gives the flaps-10 dry chart whole and, of every other member, its sea-level temperature
line and its first two and last weight lines. The rest is derived from those, in three steps:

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
   over. Each line is fitted, continuous, into its band count on the flaps-10 dry limits respread:
   quadratic pieces and a linear hottest one, except that a line of three bands is quadratic
   throughout (its hottest band covers most of the days flown).
3. Order. An average over the weights does not keep the members in order at every weight, so each
   temperature line, from 2000 ft up, is also held on the right side of a bound: the factor at which,
   at every weight from 50000 to 91000 lb and at every altitude between it and the line below (the
   factor being interpolated linearly between the two), the member needs at least (wet against its
   dry sibling, contaminated against flaps 20 wet) or at most (flaps 20 dry against flaps 10 dry) the
   length of its sibling, with a margin of 0.3 %, on every day flown there. The flaps-10 dry sibling
   is the bridged one. Where the target lies on the wrong side it is moved onto the bound; where the
   fit still strays, the target is pushed further there and the line fitted again. The order is then
   checked on the finished charts every 250 ft from sea level to 15000 ft.
4. Worked values. Where the manual works an example through supplied lines (the contaminated chart at
   8000 ft, 30 deg C and 91000 lb: factor 67.187 after the offset, 13000 ft line 48.257, 16361.4 ft),
   the weight line it reads passes its value there exactly, and the length ratio of step 2 grows
   with altitude: the sea-level ratio times a gain that is 1 at sea level, rises in proportion to the
   altitude up to that of the example and is held above it, the gain being the one whose target
   passes the example's factor. The temperature line of that altitude passes the factor exactly
   (its hot band quadratic, so it can bend through it), and the finished chart is checked to give
   the example's factor, line value and length to the digits the manual prints.
5. Heat and altitude. Each temperature line is fitted under the constraint that it never falls over
   the days flown in the two altitude spans it bounds, so a hotter day never needs less runway; the
   finished chart is checked every 250 ft, half degree and 1000 lb to need no less on a hotter day or
   at a higher field.
"""

from __future__ import annotations

import math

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
# The order of the members (flaps 20 at most flaps 10, wet at least dry, contaminated at least flaps 20
# wet) is kept with this margin in length at every weight of ORDER_WEIGHTS, at SEGMENT_STEPS of the way
# between grid altitudes, and checked exactly on a finer altitude grid.
ORDER_MARGIN = 0.003
ORDER_WEIGHTS = np.arange(50000.0, 91000.0 + 1, 1000.0)
SEGMENT_STEPS = np.arange(1, 9) / 8.0
ORDER_PUSH = 0.05     # factor units a target is pushed beyond a bound the fit missed
ORDER_ATTEMPTS = 12
# Per member: +1 (needs at least) or -1 (at most) the length of which sibling.
ORDER = {"F10Wet": (+1, "F10Dry"), "F20Dry": (-1, "F10Dry"), "F20Wet": (+1, "F20Dry"), "Contam": (+1, "F20Wet")}

# Worked values of the manual that read supplied lines, each as (member, altitude, temperature, weight,
# factor read, weight line the length is read from and its value there, length). The contaminated chart
# at 8000 ft, 30 deg C and 91000 lb reads 67.187 (after its offset), above its given 14000 ft line, so
# it extends the 13000 to 14000 ft segment, whose 13000 ft line is 48.257 there, to 16361.4 ft. The
# temperature line of that altitude passes the factor, the weight line passes its value, both exactly;
# the finished chart is checked against all three to the digits given.
WORKED = [("Contam", 8000, 30.0, 91000.0, 67.187, 14, 48.257, 16361.4)]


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


def lengths_at(lines, y):
    """length_at for many factors at once: lines[w, k] the weight-line values at each weight, y[..., w]
    the factors; the same segment rule and the same order of operations."""
    n = lines.shape[1]
    last = n - 1
    vals = np.broadcast_to(lines, y.shape + (n,))
    above = y[..., None] < vals[..., 1:last]
    k = np.where(above.any(-1), above.argmax(-1) + 1, last)
    hi = np.take_along_axis(vals, k[..., None], -1)[..., 0]
    lo = np.take_along_axis(vals, (k - 1)[..., None], -1)[..., 0]
    grid = np.array(LENGTHS[:n], dtype=float)
    h = hi - lo
    with np.errstate(divide="ignore", invalid="ignore"):
        out = grid[k] - (hi - y) / h * (grid[k] - grid[k - 1])
    return np.where(h == 0, grid[k - 1], out)


def factors_at(lines, length):
    """factor_at for many lengths at once: lines[w, k] as above, length[..., w]."""
    n = lines.shape[1]
    grid = np.array(LENGTHS[:n], dtype=float)
    k = np.clip(np.searchsorted(grid, length, side="right"), 1, n - 1)
    vals = np.broadcast_to(lines, length.shape + (n,))
    hi = np.take_along_axis(vals, k[..., None], -1)[..., 0]
    lo = np.take_along_axis(vals, (k - 1)[..., None], -1)[..., 0]
    f = (grid[k] - length) / (grid[k] - grid[k - 1])
    return hi - f * (hi - lo)


def coldest_day(pa):
    return -0.00198 * pa


def hottest_day(pa):
    return 54.0 - 0.0023571 * pa


class Chart:
    """One member as the order checks read it: its ten temperature lines, its weight lines at the
    order weights, and the amount its factor is read lower."""

    def __init__(self, t_lines, w_lines, offset):
        self.t_lines = t_lines
        self.w_values = np.array([[pl(w) for pl in w_lines] for w in ORDER_WEIGHTS.tolist()])
        self.offset = offset
        self._cache = {}

    def lengths(self, pa, temps):
        """Required lengths [t, w] at one altitude, by the chart's own altitude interpolation."""
        if len(self.t_lines) not in self._cache:
            self._cache.clear()
        lines = self._cache.setdefault(len(self.t_lines), {})
        rows = []
        for t in temps:
            if t not in lines:
                lines[t] = [l(t) for l in self.t_lines]
            rows.append(lines[t])
        y = np.array([forward_pa(r, pa) for r in rows]) - self.offset
        return lengths_at(self.w_values, np.repeat(y[:, None], len(ORDER_WEIGHTS), 1))


def order_needs(member, ref, j, temps, sense):
    """What the member's factor must be, [step, temperature], at SEGMENT_STEPS of the way from grid
    altitude j-1 to j so that its length is at least (sense +1) or at most (sense -1) ref's, with the
    margin, at every order weight. A day not flown at that altitude needs nothing (-inf or +inf),
    except that at grid altitude j the colder days flown in the span above count too: line j is the
    lower end of that span, and a line short of its need there would have to be made up many times
    over by the line above it."""
    lo_pa, hi_pa = ALTITUDES[j - 1], ALTITUDES[j]
    next_pa = ALTITUDES[min(j + 1, len(ALTITUDES) - 1)]
    r0 = np.array([ref.t_lines[j - 1](t) for t in temps])
    r1 = np.array([ref.t_lines[j](t) for t in temps])
    nw = len(ORDER_WEIGHTS)
    out = []
    for a in SEGMENT_STEPS:
        pa = lo_pa + a * (hi_pa - lo_pa)
        y_ref = r0 + a * (r1 - r0) - ref.offset
        need = lengths_at(ref.w_values, np.repeat(y_ref[:, None], nw, 1)) * (1.0 + sense * ORDER_MARGIN)
        g = factors_at(member.w_values, need) + member.offset
        g = g.max(1) if sense > 0 else g.min(1)
        cold = coldest_day(next_pa if a == 1.0 else pa)
        flown = (temps >= cold - 1.0) & (temps <= hottest_day(pa) + 1.0)
        out.append(np.where(flown, g, -sense * np.inf))
    return np.array(out)


def bound_from_below(needs, lower, sense):
    """The least (sense +1) or greatest (sense -1) value of the upper line of a span whose lower line
    is `lower`, from the span's needs: along the span the factor is (1 - a) lower + a upper."""
    a = SEGMENT_STEPS[:, None]
    b = (needs - (1.0 - a) * lower[None, :]) / a
    return b.max(0) if sense > 0 else b.min(0)


def held_at_ends(amount, bounded):
    """amount where bounded; beyond the first and last bounded temperature its value there, so a
    target moved near the edge of the flown days is moved alike on the days beyond."""
    idx = np.flatnonzero(bounded)
    if idx.size == 0:
        return np.zeros_like(amount)
    out = np.array(amount, dtype=float)
    out[:idx[0]] = out[idx[0]]
    out[idx[-1] + 1:] = out[idx[-1]]
    return out


def check_order(member, ref, sense, what):
    """Over the flown envelope (0 to 15000 ft, ISA-15 to the hottest day, the order weights) the
    member needs at least (sense +1) or at most (sense -1) the length of ref."""
    for pa in np.arange(0.0, 15000.0 + 1, 250.0).tolist():
        temps = np.arange(math.ceil(coldest_day(pa)), hottest_day(pa) + 1e-9, 1.0)
        m, r = member.lengths(pa, temps), ref.lengths(pa, temps)
        bad = (m < r) if sense > 0 else (m > r)
        if bad.any():
            ti, wi = np.argwhere(bad)[0]
            raise F.FitCheckError(f"{what}: at {pa} ft, {temps[ti]} deg C, {ORDER_WEIGHTS[wi]} lb "
                                  f"{m[ti, wi]:.1f} ft against {r[ti, wi]:.1f} ft")


def flown_temperatures(j):
    """Every quarter degree of the days flown between the altitudes next to grid altitude j, the
    coldest of the span above to the hottest of the span below: the days line j is read on."""
    lo = math.floor(coldest_day(ALTITUDES[min(j + 1, len(ALTITUDES) - 1)])) - 1.0
    hi = math.ceil(hottest_day(ALTITUDES[max(j - 1, 0)])) + 1.0
    return np.arange(lo, hi + 1e-9, 0.25).tolist()


def check_heat_and_altitude(member, what):
    """On the finished chart, at every order weight, a hotter day or a higher field never needs less
    runway: every 250 ft from sea level to 15000 ft, every half degree flown."""
    for pa in np.arange(0.0, 15000.0 + 1, 250.0).tolist():
        temps = np.arange(math.ceil(coldest_day(pa)), hottest_day(pa) + 1e-9, 0.5)
        m = member.lengths(pa, temps)
        falls = np.diff(m, axis=0) < 0
        if falls.any():
            ti, wi = np.argwhere(falls)[0]
            raise F.FitCheckError(f"{what}: at {pa} ft, {ORDER_WEIGHTS[wi]} lb, {temps[ti + 1]} deg C needs "
                                  f"{m[ti, wi] - m[ti + 1, wi]:.3g} ft less than {temps[ti]} deg C")
        if pa > 0:
            both = temps[temps <= hottest_day(pa - 250.0)]
            lower = member.lengths(pa, both) < member.lengths(pa - 250.0, both)
            if lower.any():
                ti, wi = np.argwhere(lower)[0]
                raise F.FitCheckError(f"{what}: at {pa} ft, {both[ti]} deg C, {ORDER_WEIGHTS[wi]} lb needs less "
                                      f"than 250 ft lower")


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
    charts = {}
    how = [
        "Required effective runway length: the lines the manual leaves open, derived from its flaps-10",
        "dry chart and each member's own given lines (tools/fitgen/recipes/erl_required.py):",
        "- weight lines: placed between the member's given second and last lines in the proportions of",
        "  the flaps-10 dry lines at the same weight, fitted continuous into the member's band counts on",
        "  the flaps-10 dry limits respread;",
        "- temperature lines: factors that keep, at every altitude, the member-to-flaps-10-dry length",
        "  ratio of the member's given sea-level line (weights 61000 to 91000 lb), read against a",
        "  flaps-10 dry 12000 ft line whose cold-day bump is bridged, the ratio bounded to keep flaps 20",
        "  below flaps 10, wet above dry and contaminated above wet; fitted continuous likewise, each line",
        "  held on the side of a bound that keeps that order at every weight (50000 to 91000 lb), at every",
        "  altitude between it and the line below and on every day flown (with a 0.3 % margin in length);",
        "- the manual's worked contaminated value (8000 ft, 30 deg C, 91000 lb: factor 67.187, 13000 ft line",
        "  48.257, 16361.4 ft) passed exactly: the 13000 ft line at that weight, and the 8000 ft line at that",
        "  temperature through a length ratio that grows with altitude up to 8000 ft and is held above;",
        "- every temperature line fitted so that it never falls over the days flown beside it: a hotter day",
        "  or a higher field never needs less runway.",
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

        worked = [ex for ex in WORKED if ex[0] == name]
        w_anchors = {}
        for _, _, _, weight, _, k, value, _ in worked:
            w_anchors.setdefault(k, []).append((weight, value))
        w_lines = []
        below = m["heaviest_first"]
        for k in range(2, n_w - 1):
            bands = m["w_bands"][k]
            limits = respread(f10_w[k].limits, bands - 1)
            anchors = w_anchors.get(k, [])
            pl = F.fit_bands(lambda w, k=k: target_w(w, k), W_LO, W_HI, limits,
                             degrees_for(bands, k in m["cubic_lines"]), anchors=anchors, continuous=True,
                             below=[below] * (bands - 1), sig=15)
            F.check_max_deviation(pl, lambda w, k=k: target_w(w, k), 50000, 91000, TOL_W, f"{name} weight line {k}")
            for weight, value in anchors:
                F.check_anchor(pl, weight, value, 1e-9, f"{name} weight line {k}")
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

        def factor_on_day(j, ti, gain):
            yj = shape_t[j](temps[ti])
            acc = 0.0
            for wi, w in enumerate(wlist):
                acc += factor_at(m_at_w[w], gain * ratio[ti, wi] * length_at(f10_at_w[w], yj))
            return acc / len(wlist) + offset

        # A worked value at altitude sets how the ratio grows with altitude: the sea-level ratio times
        # a gain, 1 at sea level, rising in proportion to the altitude up to the worked one and held
        # above it, the gain at the worked altitude being the one whose target passes the worked
        # factor. Without one the gain is 1 throughout.
        gains = [1.0] * len(ALTITUDES)
        t_anchors = {}
        if len(worked) > 1:
            raise F.FitCheckError(f"{name}: one worked value at altitude per chart")
        for _, pa, t, _, factor, _, _, _ in worked:
            j, ti = ALTITUDES.index(pa), temps.index(t)
            want = factor + offset
            lo, hi = 0.5, 2.0
            for _ in range(60):
                mid = 0.5 * (lo + hi)
                lo, hi = (mid, hi) if factor_on_day(j, ti, mid) < want else (lo, mid)
            gain = 0.5 * (lo + hi)
            gains = [1.0 + (gain - 1.0) * min(a / pa, 1.0) for a in ALTITUDES]
            t_anchors[j] = [(t, want)]

        def factor_target(j):
            return np.array([factor_on_day(j, ti, gains[j]) for ti in range(len(temps))])

        # The member's order against its sibling: flaps 20 dry at most the flaps-10 dry length, the
        # wet members at least their dry sibling's, contaminated at least flaps 20 wet. The flaps-10
        # dry sibling is read with its 12000 ft line bridged, as the lengths above are.
        sense, ref = ORDER[name]
        ref_chart = charts[ref] if ref in charts else Chart(shape_t, f10_w, 0.0)
        member = Chart([t_line0], all_w, offset)
        temps_arr = np.array(temps)
        needs = [None] + [order_needs(member, ref_chart, j, temps_arr, sense) for j in range(1, 10)]

        t_lines = []
        prev = np.array([t_line0(t) for t in temps])
        for j in range(1, 10):
            # Line by line upwards: the span below line j, read from the fitted line below it.
            bound = bound_from_below(needs[j], prev, sense)
            base = factor_target(j)
            goal = base + sense * held_at_ends(np.maximum(sense * (bound - base), 0.0), np.isfinite(bound))
            values = goal
            bands = m["t_bands"][j]
            # Fitted up to a little beyond the hottest day flown at this altitude.
            hottest = 54.0 - 0.0023571 * ALTITUDES[j]
            coldest = -0.00198 * ALTITUDES[j] - 15.0
            hi = min(T_HI, hottest + 8.0)
            limits = [min(v, hi - 2.0) for v in respread(f10_t[j].limits, bands - 1)]
            # A line of three bands has its hot band over most of the days flown; quadratic there, so
            # it can bend with the bound. So is a hot band that passes a worked value: straight, it
            # would miss the bend of its target on the cooler side of that value.
            degrees = degrees_for(bands, False) if bands > 3 else [2] * bands
            if any(t >= limits[-1] for t, _ in t_anchors.get(j, ())):
                degrees[-1] = 2
            # A hotter day never needs less runway: the line never falls over the days flown in the two
            # spans it bounds.
            rising = (1, flown_temperatures(j))
            # Where the fit falls on the wrong side of the bound, the target is pushed past it there
            # (and at the neighbouring degrees) and the line fitted again.
            for _ in range(ORDER_ATTEMPTS):
                target = lambda t, v=values: float(np.interp(t, temps, v))
                pl = F.fit_bands(target, T_LO, hi, limits, degrees, anchors=t_anchors.get(j, ()),
                                 continuous=True, sig=15, monotone=rising)
                fitted = np.array([pl(t) for t in temps])
                short = sense * (bound - fitted)
                if not (short > 0).any():
                    break
                push = np.where(short > 0, short + ORDER_PUSH, 0.0)
                padded = np.pad(push, 2)
                push = np.max([padded[d:d + len(push)] for d in range(5)], axis=0)
                values = values + sense * held_at_ends(push, np.isfinite(bound))
            else:
                raise F.FitCheckError(f"{name} temperature line {j}: cannot keep the order against {ref}")
            F.check_max_deviation(pl, lambda t: float(np.interp(t, temps, goal)), coldest, hottest, TOL_T,
                                  f"{name} temperature line {j}")
            F.check_monotone(pl, rising[1], +1, f"{name} temperature line {j} on the days flown")
            for t, value in t_anchors.get(j, ()):
                F.check_anchor(pl, t, value, 1e-9, f"{name} temperature line {j}")
            t_lines.append(pl)
            member.t_lines.append(pl)
            prev = fitted

        all_t = [t_line0] + t_lines
        charts[name] = member
        for _, pa, t, weight, factor, k, value, length in worked:
            y = forward_pa([l(t) for l in all_t], pa) - offset
            values = [l(weight) for l in all_w]
            got = (f"{y:.3f}", f"{values[k]:.3f}", f"{length_at(values, y):.1f}")
            if got != (f"{factor:.3f}", f"{value:.3f}", f"{length:.1f}"):
                raise F.FitCheckError(f"{name} at {pa} ft, {t} deg C, {weight} lb: factor, line {k} and "
                                      f"length {got} against {factor}, {value}, {length}")
        check_order(member, ref_chart, sense, f"{name} against {ref}")
        check_heat_and_altitude(member, f"{name}")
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
