"""Vmbe: the charts for flaps 10 wet, flaps 20 dry and flaps 20 wet, from the given flaps-10 dry chart.

Recipe (every fit into the chart's band limits and kinds, the pieces meeting at every limit; the
pieces the manual gives are kept as they are and the supplied pieces made to meet them):
- Flaps 20, dry. The brake-energy reference B depends on the engine and the field point, not on the
  flaps: the flaps-10 lines of 10000 .. 15000 ft as they are, the 8000-ft line refitted as one
  quadratic over the temperatures of that altitude. Weight lines: the flaps-10 lines raised by one
  constant (flaps 20 adds drag that takes a share of the stopping energy), the constant set so that
  8000 ft, 15 deg C, 80000 lb give the chart's 170.637993292 kt (the curved 90000-lb line refitted
  straight over the references of the fields from 8000 ft up). Factors: the flaps-10 shapes scaled
  to meet the given constant pieces (tailwind 1, downhill 1.8, uphill 1.47885) and the given last
  headwind piece; the tailwind factor above 155 kt is the straight line from 1 at 155 kt through the
  value the chart's 10-kt tailwind example implies (1.0881044542 at 170.637993292 kt).
- Wet charts: a wet runway takes longer to stop, so more of the energy goes into drag and Vmbe is not
  lower than on a dry runway; the conservative base is the dry chart of the same flaps, refitted onto
  the wet kinds. Headwind credit scaled by the ratio of the given last headwind pieces (0.323 /
  0.33333), the tailwind penalty by its inverse; uphill credit as dry (never raised). Downhill, flaps
  20: the given constants below 140 kt and from 155 kt, joined by a smooth cubic with level ends;
  flaps 10: the dry factor times the flaps-20 wet/dry ratio at the same speed.
"""

import fitlib as F

SOURCE = "core/charts/vmcg_vmbe_tables.h"
OUTPUT = "core/charts/vmbe_supplied.h"
SIG = 12

V_RANGE = (90.0, 240.0)   # running Vmbe the factors see
B_FIELDS = (15.0, 85.0)   # brake-energy references of the fields from 8000 ft up
ANCHOR_F20_DRY = 170.637993292       # 8000 ft, 15 deg C, 80000 lb
ANCHOR_F20_DRY_TAIL10 = 159.75694875  # the same with a 10-kt tailwind
HEAD_WET_RATIO = 0.323 / 0.33333


def read(name):
    return F.read_piece_lists(SOURCE, name)


def t_range(p):
    isa = 15 - 0.00198 * p
    return (isa - 25, 54 - 0.0023571 * p + 10)


def exact(poly_degree, target_poly):
    """The given polynomial written as a piece of a higher kind (the higher coefficients zero)."""
    c = list(target_poly.c)
    return F.Poly(tuple(c), poly_degree, target_poly.highest_first)


def fit(target, lo, hi, limits, kinds, anchors=(), continuous=True):
    return F.fit_bands(target, lo, hi, limits, kinds, anchors=anchors, continuous=continuous, sig=SIG)


def join(*lists):
    pieces = []
    for pl in lists:
        pieces += pl.pieces
    return F.PieceList(pieces)


def with_limit(pl, limit):
    """The pieces of pl with the last one ending at limit (it is followed by more pieces)."""
    last = pl.pieces[-1]
    return F.PieceList(pl.pieces[:-1] + [F.Piece(limit, last.poly, last.below)])


def scaled(pl, factor):
    """The same pieces with every coefficient multiplied by factor."""
    return F.PieceList([F.Piece(pc.limit, F.Poly(tuple(F.round_sig(c * factor, SIG) for c in pc.poly.c), pc.poly.degree,
                                                 pc.poly.highest_first), pc.below) for pc in pl.pieces])


def bounded(pl, ref, side):
    """pl moved by one constant so that it lies nowhere above (side -1) or below (side +1) ref: a
    refitted wet credit never exceeds the dry one and a wet penalty never falls short of it."""
    vs = [V_RANGE[0] + 0.25 * i for i in range(int(4 * (V_RANGE[1] - V_RANGE[0])) + 1)]
    excess = max(side * (ref(v) - pl(v)) for v in vs)
    if excess <= 0:
        return pl
    shift = side * excess
    return F.PieceList([F.Piece(pc.limit, F.Poly((F.round_sig(pc.poly.c[0] + shift, SIG),) + pc.poly.c[1:],
                                                 max(pc.poly.degree, 0), pc.poly.highest_first), pc.below)
                        for pc in pl.pieces])


def flaps20_dry(f10):
    temp = [fit(f10["temp"][1], *t_range(8000), [], [2])] + f10["temp"][2:]
    b_star = temp[0](15.0)
    delta = ANCHOR_F20_DRY - f10["weight"][0](b_star)
    weight = []
    for line, kind in zip(f10["weight"], [1, 2, 1, 1]):
        poly = line.pieces[0].poly
        if poly.degree <= kind:
            shifted = F.Poly((F.round_sig(poly.c[0] + delta, SIG),) + poly.c[1:], poly.degree, poly.highest_first)
            weight.append(F.PieceList.whole(exact(kind, shifted)))
        else:  # a curved flaps-10 line on a straight flaps-20 kind: fitted
            weight.append(fit(lambda b, line=line: line(b) + delta, *B_FIELDS, [], [kind]))

    tail_k = (ANCHOR_F20_DRY - ANCHOR_F20_DRY_TAIL10) / 10.0
    slope_low = f10["tail"].pieces[0].poly.c[1]  # the flaps-10 slope below 140 kt
    tail = join(F.PieceList([F.Piece(145.0, F.Lin(F.round_sig(slope_low, SIG), F.round_sig(1 - slope_low * 145, SIG)))]),
                read("kVmbeF20DryTailwindMiddle"),
                F.PieceList([F.Piece(F.ELSE, F.Lin(F.round_sig((tail_k - 1) / (ANCHOR_F20_DRY - 155), SIG),
                                                   F.round_sig(1 - 155 * (tail_k - 1) / (ANCHOR_F20_DRY - 155), SIG)))]))

    head_last = read("kVmbeF20DryHeadwindLast")
    h150 = head_last(150.0)
    shift = h150 - f10["head"](150.0)
    head_low = fit(lambda v: f10["head"](v) + shift, V_RANGE[0], 150.0, [130, 140], [1, 2, 2], anchors=[(150.0, h150)])
    head = join(with_limit(head_low, 150.0), head_last)

    down4 = read("kVmbeF20DryDownhillFourth")
    k18 = down4.pieces[0].poly(150.0)
    d150, d155 = f10["down"](150.0), f10["down"](155.0)
    down_low = fit(lambda v: k18 * f10["down"](v) / d150, V_RANGE[0], 150.0, [135, 145], [1, 2, 1],
                   anchors=[(150.0, k18)])
    down_high = fit(lambda v: k18 * f10["down"](v) / d155, 155.0, V_RANGE[1], [], [1], anchors=[(155.0, k18)])
    down = join(with_limit(down_low, 150.0), down4, down_high)

    up1 = read("kVmbeF20DryUphillFirst")
    k_up = up1.pieces[0].poly(130.0)
    u130 = f10["up"](130.0)
    up_high = fit(lambda v: k_up * f10["up"](v) / u130, 130.0, V_RANGE[1], [140, 150], [2, 2, 1], anchors=[(130.0, k_up)])
    up = join(up1, up_high)

    F.check_anchor(lambda v: v + -10 * tail(v), ANCHOR_F20_DRY, ANCHOR_F20_DRY_TAIL10, 1e-8, "F20 dry 10-kt tailwind")
    return {"temp": temp, "weight": weight, "tail": tail, "head": head, "down": down, "up": up}, b_star


def flaps20_wet(dry):
    temp = [fit(dry["temp"][0], *t_range(8000), [], [1]),
            fit(dry["temp"][1], *t_range(10000), [12.8165], [1, 1])] + dry["temp"][2:]
    weight = dry["weight"]
    # The dry factors have the wet limits and kinds: scale them piece by piece.
    tail = scaled(dry["tail"], 1 / HEAD_WET_RATIO)
    tail = F.PieceList([F.Piece(pc.limit, F.Poly(pc.poly.c, max(pc.poly.degree, 1), pc.poly.highest_first), pc.below)
                        for pc in tail.pieces])  # all straight pieces on the wet chart
    head = join(scaled(F.PieceList(dry["head"].pieces[:-1]), HEAD_WET_RATIO), read("kVmbeF20WetHeadwindLast"))
    first, last = read("kVmbeF20WetDownhillFirst"), read("kVmbeF20WetDownhillLast")
    k0, k1 = first.pieces[0].poly(140.0), last.pieces[0].poly(155.0)

    def smooth(v):
        s = (v - 140.0) / 15.0
        return k0 + (k1 - k0) * s * s * (3 - 2 * s)

    middle = fit(smooth, 140.0, 155.0, [], [3], anchors=[(140.0, k0), (155.0, k1)])
    down = join(first, with_limit(middle, 155.0), last)
    up = bounded(fit(dry["up"], *V_RANGE, [130, 145], [1, 3, 1]), dry["up"], -1)
    return {"temp": temp, "weight": weight, "tail": tail, "head": head, "down": down, "up": up}


def flaps10_wet(f10, dry20, wet20):
    temp = [fit(f10["temp"][0], *t_range(6000), [18.5567], [1, 2]),
            fit(f10["temp"][1], *t_range(8000), [3.0928], [1, 2]),
            F.PieceList.whole(exact(3, f10["temp"][2].pieces[0].poly)),
            F.PieceList.whole(exact(3, f10["temp"][3].pieces[0].poly)),
            f10["temp"][4],
            F.PieceList.whole(exact(3, f10["temp"][5].pieces[0].poly))]
    weight = f10["weight"]
    tail = bounded(fit(lambda v: f10["tail"](v) / HEAD_WET_RATIO, *V_RANGE, [140, 145, 150, 160], [1, 1, 1, 1, 1]),
                   f10["tail"], +1)
    head = bounded(fit(lambda v: f10["head"](v) * HEAD_WET_RATIO, *V_RANGE, [130, 140, 150, 155], [1, 1, 2, 1, 1]),
                   f10["head"], -1)
    down = bounded(fit(lambda v: f10["down"](v) * wet20["down"](v) / dry20["down"](v), *V_RANGE, [140, 150, 160],
                       [1, 2, 2, 1]), f10["down"], +1)
    up = bounded(fit(f10["up"], *V_RANGE, [130, 140, 150], [1, 2, 2, 1]), f10["up"], -1)
    return {"temp": temp, "weight": weight, "tail": tail, "head": head, "down": down, "up": up}


def vmbe(chart, grid, p, t, w, wind=0.0, slope=0.0):
    b = F.interpolate_forward(grid, [line(t) for line in chart["temp"]], p)
    v = F.interpolate_forward(F.GRID_WT4, [line(b) for line in chart["weight"]], w)
    if wind < 0:
        v = v + wind * chart["tail"](v)
    elif wind > 0:
        v = v + wind * chart["head"](v)
    if slope < 0:
        v = v + slope * chart["down"](v)
    elif slope > 0:
        v = v + slope * chart["up"](v)
    return v


def checks(name, chart, grid, dry=None, dry_grid=None, offset=0.0, tol=0.3):
    vs = [V_RANGE[0] + 0.5 * i for i in range(int(2 * (V_RANGE[1] - V_RANGE[0])) + 1)]
    for f in ("tail", "head", "down", "up"):
        F.check_all([(v,) for v in vs if v > 100], lambda v: chart[f](v) > 0, f"{name} {f} factor positive")
        F.check_continuity(chart[f], 2e-5, f"{name} {f} factor")
    for k, line in enumerate(chart["temp"]):
        F.check_continuity(line, 5e-4, f"{name} temperature line {k}")
    for p in range(6000, 14001, 1000):
        ts = [t_range(p)[0] + 15 + i for i in range(int(t_range(p)[1] - t_range(p)[0] - 24))]
        for t in ts:
            vals = [vmbe(chart, grid, p, t, w) for w in range(80000, 95001, 2500)]
            if any(b >= a for a, b in zip(vals, vals[1:])):
                raise F.FitCheckError(f"{name}: Vmbe does not fall with weight at {p} ft {t} deg C")
            # Below their lowest line altitude the charts extrapolate, the flaps-20 charts from 8000 ft;
            # compare where both read their own lines.
            if dry is not None and p >= 8000:
                for w in (80000, 87500, 95000):
                    if abs(vmbe(chart, grid, p, t, w) - vmbe(dry, dry_grid, p, t, w) - offset) > tol:
                        raise F.FitCheckError(f"{name}: off the dry chart at {p} ft {t} deg C {w} lb")


def emit(prefix, chart):
    alts = [6000, 8000, 10000, 12000, 14000, 15000][-len(chart["temp"]):]
    out = [F.cpp_table_decl(f"k{prefix}TempLines", chart["temp"], [f"{a} ft" for a in alts],
                            "Brake-energy reference B against temperature (deg C)."),
           F.cpp_table_decl(f"k{prefix}WeightLines", chart["weight"], [f"{w} lb" for w in F.GRID_WT4],
                            "Vmbe (kt) against B."),
           F.cpp_list_decl(f"k{prefix}Tailwind", chart["tail"], "kt of Vmbe per kt of tailwind"),
           F.cpp_list_decl(f"k{prefix}Headwind", chart["head"], "kt of Vmbe per kt of headwind"),
           F.cpp_list_decl(f"k{prefix}Downhill", chart["down"], "kt of Vmbe per % of downhill slope"),
           F.cpp_list_decl(f"k{prefix}Uphill", chart["up"], "kt of Vmbe per % of uphill slope")]
    return "\n".join(out)


def generate():
    f10 = {"temp": read("kVmbeF10DryTempLines"), "weight": read("kVmbeF10DryWeightLines"),
           "tail": read("kVmbeF10DryTailwind"), "head": read("kVmbeF10DryHeadwind"),
           "down": read("kVmbeF10DryDownhill"), "up": read("kVmbeF10DryUphill")}
    dry20, b_star = flaps20_dry(f10)
    wet20 = flaps20_wet(dry20)
    wet10 = flaps10_wet(f10, dry20, wet20)
    F.check_anchor(lambda t: vmbe(dry20, F.GRID_PA5, 8000.0, t, 80000.0), 15.0, ANCHOR_F20_DRY, 1e-9, "F20 dry")
    checks("flaps 10 dry", f10, F.GRID_PA6)
    checks("flaps 20 dry", dry20, F.GRID_PA5, f10, F.GRID_PA6, offset=0.75, tol=0.45)
    checks("flaps 20 wet", wet20, F.GRID_PA5, dry20, F.GRID_PA5, tol=0.5)
    checks("flaps 10 wet", wet10, F.GRID_PA6, f10, F.GRID_PA6)

    body = "\n".join([emit("F10Wet", wet10), emit("F20Dry", dry20), emit("F20Wet", wet20)])
    text = F.supplied_file(
        ["Vmbe charts for flaps 10 wet, flaps 20 dry and flaps 20 wet. Not the flight manual's own fits;",
         "derived from the given flaps-10 dry chart, keeping every piece the manual gives of these charts:",
         "- flaps 20 dry: the same brake-energy reference (8000 ft refitted as one quadratic); weight lines",
         "  the flaps-10 lines plus one constant set by the chart's 170.637993292 kt at 8000 ft, 15 deg C,",
         f"  80000 lb (B = {b_star:.6f} there; the curved 90000-lb line refitted straight over the",
         "  references of the fields from 8000 ft up); factors the flaps-10 shapes scaled to meet the given",
         "  constant pieces; the tailwind factor above 155 kt through the chart's 10-kt tailwind example;",
         "- wet: the dry chart of the same flaps on the wet kinds (Vmbe not lower than dry; a dry polynomial",
         "  on a wet kind of higher degree is kept with its higher coefficients zero); headwind credit",
         "  scaled by 0.323 / 0.33333 (the given last headwind pieces), tailwind penalty by the inverse,",
         "  uphill credit as dry; downhill flaps 20 from the given constants joined by a smooth cubic,",
         "  flaps 10 the dry factor times the flaps-20 wet/dry ratio. Refitted wet credits are moved down",
         "  to lie nowhere above the dry ones, refitted wet penalties up to lie nowhere below.",
         "Least squares into the chart's band limits and kinds, the pieces meeting at every limit. A value",
         "on a limit takes the piece above."],
        namespace="vmbe_supplied", body=body)
    return {OUTPUT: text}
