"""Second-segment climb gradient, flaps 20: every line except the flat-rating edge.

Starts from the flaps-10 second-segment chart as the program holds it (climb_gradient_tables.h):

- Reference value R: the engine reduces (P, t) to R whatever the flaps, so the flaps-20 R is the
  flaps-10 R. The cold-side reference is the flaps-10 one refitted onto the flaps-20 altitude limits;
  each temperature line is the flaps-10 line of its altitude, refitted as a straight line over the
  temperatures above the flaps-20 edge and made to meet the cold-side value at that edge.
- Weight lines: flaps 20 adds drag, a constant loss in gradient at given thrust and weight. The loss is
  taken linear in R through the two points the flaps-20 climb-limited weights imply (at their
  flat-rated altitudes 6000 and 14000 ft, those weights climb at the 2.11 % the flaps-10 climb-limited
  weights climb at on this chart); over the reference values of the chart it stays within 0.2-0.7 %.
- Anti-ice, ECS-off and wind fits: bleed and wind effects do not depend on flaps, so the flaps-10 fits
  refitted onto the flaps-20 limits; where the flaps-10 fits turn the wrong way at very low gradients
  (anti-ice raising the gradient, wind factors below 0) the target is held at no effect.
"""

import fitlib as F

SOURCE = "core/charts/climb_gradient_tables.h"
OUTPUT = "core/charts/grad2nd_f20_supplied.h"

ALTITUDES = F.GRID_PA10
WEIGHTS = F.GRID_WT10

COLD_LIMITS = [2000, 4000, 6000, 10000, 14000]
WEIGHT_LIMITS = {60000: [7.3361, 27.8279, 49.6516, 64.0984], 70000: [7.9508, 29.0574, 56.6189],
                 80000: [11.2295, 43.4016, 64.4057], 85000: [19.9385, 41.25, 63.9959]}
COWL_LIMITS = [2, 3, 5, 7, 9, 11]
COWL_WING_LIMITS = [2, 4, 6, 8, 10, 11]
ECS_OFF_LIMITS = [2, 4, 6, 8, 10]
TAILWIND_LIMITS = [3, 5, 7, 9, 11]
HEADWIND_LIMITS = [2, 4, 5, 7, 9]

# Climb-limited weights of the flaps-20 chart on its flat-rated side, ECS on, and the gradient the
# flaps-10 climb-limited weights achieve on the flaps-10 chart (mean over 8000-15000 ft).
CLIMB_LIMIT_POINTS = [(6000.0, 97641.8), (14000.0, 75703.23)]
CLIMB_LIMIT_GRADIENT = 2.11
LOSS_RANGE = (0.20, 0.70)  # what a flap drag increment can cost in gradient

P_RANGE = (0.0, 16000.0)  # climb points up to the field limit plus the climb above it
R_RANGE = (-5.0, 90.0)    # reference values the climb points give
G_RANGE = (-2.0, 16.0)    # gradients the corrections see


def t_max(p):
    return 54 - 0.0023571 * p


def read(name):
    return F.read_piece_lists(SOURCE, name)


def degrees_following(source, lo, hi, limits):
    """Per band, the highest degree among the source pieces the band overlaps, so a straight source
    stays straight; a band that spans a source limit may bend (at least quadratic)."""
    edges = [lo] + list(limits) + [hi]
    bounds = [-F.ELSE] + source.limits + [F.ELSE]
    degrees = []
    for a, b in zip(edges, edges[1:]):
        inside = [p.poly.degree for p, s0, s1 in zip(source.pieces, bounds, bounds[1:]) if s0 < b and s1 > a]
        degrees.append(max(inside) if len(inside) == 1 else max(2, max(inside)))
    return degrees


def reference(edge, cold, tlines, p, t):
    if t <= edge(p):
        return cold(p)
    return F.interpolate_forward(ALTITUDES, [line(t) for line in tlines], p)


def gradient(chart, p, t, w, anti_ice=0, ecs_on=1, wind=0.0):
    """The second-segment chart procedure of climb_gradient.cpp, on Python floats."""
    r = reference(chart["edge"], chart["cold"], chart["tlines"], p, t)
    g = F.interpolate_forward(WEIGHTS, [line(r) for line in chart["wlines"]], w)
    if anti_ice == 1:
        g = min(g, chart["cowl"](g))
    if anti_ice == 2:
        g = min(g, chart["cowl_wing"](g))
    if ecs_on == 0:
        g = chart["ecs_off"](g)
    if wind < 0:
        g = g + chart["tail"](g) * wind
    elif wind > 0:
        g = g + chart["head"](g) * wind
    return g


def generate():
    f10 = {"edge": read("kF10Edge"), "cold": read("kF10ColdRef"), "tlines": read("kF10TempLines"),
           "wlines": read("kF10WeightLines"), "cowl": read("kF10Cowl"), "cowl_wing": read("kF10CowlWing"),
           "ecs_off": read("kF10EcsOff"), "tail": read("kF10Tailwind"), "head": read("kF10Headwind")}
    edge20 = read("kF20Edge")

    # Reference value.
    cold = F.fit_bands(f10["cold"], *P_RANGE, COLD_LIMITS,
                      degrees_following(f10["cold"], *P_RANGE, COLD_LIMITS), samples=81)
    F.check_max_deviation(cold, f10["cold"], *P_RANGE, 0.1, "cold-side reference")
    F.check_monotone(cold, list(range(0, 16001, 250)), -1, "cold-side reference")
    tlines = []
    for p, line in zip(ALTITUDES, f10["tlines"]):
        e = edge20(p)
        tl = F.fit_bands(line, e, t_max(p) + 5, [], 1, anchors=[(e, cold(p))]).pieces[0].poly
        F.check_anchor(tl, e, cold(p), 1e-9, f"temperature line {p} ft at the edge")
        if not tl.c[1] < 0:
            raise F.FitCheckError(f"temperature line {p} ft does not fall with temperature")
        tlines.append(F.PieceList.whole(tl))
    for k in range(len(ALTITUDES) - 1):
        F.check_all([(t,) for t in range(-30, 55, 5)], lambda t: tlines[k + 1](t) < tlines[k](t),
                    f"temperature lines {ALTITUDES[k]} and {ALTITUDES[k + 1]} ft in altitude order")

    # Weight lines: the flaps-10 lines less the flap drag loss.
    def f10_gradient_cold(p, w):
        r = f10["cold"](p)
        return F.interpolate_forward(WEIGHTS, [line(r) for line in f10["wlines"]], w)

    (p1, w1), (p2, w2) = CLIMB_LIMIT_POINTS
    r1, r2 = f10["cold"](p1), f10["cold"](p2)
    d1 = f10_gradient_cold(p1, w1) - CLIMB_LIMIT_GRADIENT
    d2 = f10_gradient_cold(p2, w2) - CLIMB_LIMIT_GRADIENT

    def loss(r):
        return d1 + (d2 - d1) * (r - r1) / (r2 - r1)

    F.check_all([(r,) for r in R_RANGE], lambda r: LOSS_RANGE[0] <= loss(r) <= LOSS_RANGE[1],
                "flap drag loss within its range")

    wlines = []
    for w, line in zip(WEIGHTS, f10["wlines"]):
        target = (lambda r, line=line: line(r) - loss(r))
        limits = WEIGHT_LIMITS.get(w, [])
        wl = F.fit_bands(target, *R_RANGE, limits, degrees_following(line, *R_RANGE, limits),
                         continuous=True, samples=61)
        F.check_max_deviation(wl, target, *R_RANGE, 0.01, f"weight line {w} lb")
        F.check_monotone(wl, [R_RANGE[0] + i for i in range(96)], +1, f"weight line {w} lb against R")
        wlines.append(wl)
    for k in range(len(WEIGHTS) - 1):
        F.check_all([(r,) for r in range(-5, 91)], lambda r: wlines[k + 1](r) < wlines[k](r),
                    f"weight lines {WEIGHTS[k]} and {WEIGHTS[k + 1]} lb in weight order")

    # Corrections.
    # The flaps-10 ECS-off map peaks sharply at 12 %, which one smooth piece above 10 % follows
    # only to about 0.06 %.
    def refit(target, limits, what, tol=0.025):
        pl = F.fit_bands(target, *G_RANGE, limits, 2, continuous=True, samples=61)
        F.check_max_deviation(pl, target, *G_RANGE, tol, what)
        return pl

    cowl = refit(lambda g: min(g, f10["cowl"](g)), COWL_LIMITS, "cowl map")
    cowl_wing = refit(lambda g: min(g, f10["cowl_wing"](g)), COWL_WING_LIMITS, "cowl+wing map")
    ecs_off = refit(f10["ecs_off"], ECS_OFF_LIMITS, "ECS-off map", tol=0.06)
    tail = refit(lambda g: max(0.0, f10["tail"](g)), TAILWIND_LIMITS, "tailwind factor")
    head = refit(lambda g: max(0.0, f10["head"](g)), HEADWIND_LIMITS, "headwind factor")
    gs = [G_RANGE[0] + 0.05 * i for i in range(361)]
    F.check_all([(g,) for g in gs if g >= 1.0], lambda g: cowl_wing(g) <= cowl(g) <= g, "anti-ice maps below no anti-ice")
    F.check_all([(g,) for g in gs], lambda g: ecs_off(g) >= g, "ECS-off map above ECS on")
    F.check_all([(g,) for g in gs if g >= 0.5], lambda g: tail(g) >= 0 and head(g) >= 0, "wind factors not negative")

    f20 = {"edge": edge20, "cold": cold, "tlines": tlines, "wlines": wlines, "cowl": cowl,
           "cowl_wing": cowl_wing, "ecs_off": ecs_off, "tail": tail, "head": head}

    # The whole chart: flaps 20 climbs worse than flaps 10 wherever the aircraft can be.
    points = [(p, t, w, ai, ecs, wind)
              for p in range(0, 16001, 1000)
              for t in range(int(15 - 0.00198 * p - 15) - 1, int(t_max(p)) + 2, 3)
              for w in range(50000, 95001, 5000)
              for ai, ecs, wind in [(0, 1, 0), (1, 1, 0), (2, 0, 0), (0, 0, -10), (0, 1, 20)]]
    F.check_all(points, lambda p, t, w, ai, ecs, wind:
                gradient(f20, p, t, w, ai, ecs, wind) < gradient(f10, p, t, w, ai, ecs, wind) - 0.1,
                "flaps 20 below flaps 10")
    for p, w in CLIMB_LIMIT_POINTS:
        F.check_anchor(lambda x: gradient(f20, p, edge20(p) - 5, x), w, CLIMB_LIMIT_GRADIENT, 0.01,
                       f"climb-limited weight at {p} ft")

    labels_p = [f"{p} ft" for p in ALTITUDES]
    labels_w = [f"{w} lb" for w in WEIGHTS]
    body = "\n".join([
        F.cpp_list_decl("kColdRef", cold, "Reference value on the flat-rated side against P."),
        F.cpp_table_decl("kTempLines", tlines, labels_p,
                         "Reference value on the hot side against t, one line per altitude."),
        F.cpp_table_decl("kWeightLines", wlines, labels_w, "Gradient (%) against R, one line per weight."),
        F.cpp_list_decl("kCowl", cowl, "Anti-ice, cowl only: new G against G."),
        F.cpp_list_decl("kCowlWing", cowl_wing, "Anti-ice, cowl and wing: new G against G."),
        F.cpp_list_decl("kEcsOff", ecs_off, "ECS off: new G against G."),
        F.cpp_list_decl("kTailwind", tail, "Tailwind factor k (% per kt) against G."),
        F.cpp_list_decl("kHeadwind", head, "Headwind factor k (% per kt) against G."),
    ])
    comment = [
        "Second-segment climb gradient, flaps 20: the lines besides the flat-rating edge. SUPPLIED: these",
        "are not the flight manual's own fits. Derived from the flaps-10 chart by",
        "tools/fitgen/recipes/grad2nd_f20.py:",
        "- reference value: the flaps-10 one; the cold side refitted onto these altitude limits, each",
        "  temperature line a straight-line refit meeting the cold side at the flaps-20 edge;",
        f"- weight lines: the flaps-10 lines less a flap drag loss linear in R ({d1:.3f} % at R = {r1:.2f},",
        f"  {d2:.3f} % at R = {r2:.2f}), so that the flaps-20 climb-limited weights {w1!r} lb at",
        f"  {p1:g} ft and {w2!r} lb at {p2:g} ft climb at {CLIMB_LIMIT_GRADIENT} %;",
        "- anti-ice, ECS-off and wind fits: the flaps-10 fits refitted onto these limits, never letting",
        "  anti-ice raise the gradient, with wind factors held at 0 or above where the flaps-10 ones",
        "  dip below it (gradients under about 0.6 %).",
        "Least-squares fits into the band limits of the chart; temperature lines linear.",
    ]
    return {OUTPUT: F.supplied_file(comment, "grad2nd_f20_supplied", body)}
