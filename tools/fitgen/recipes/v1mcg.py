"""V1mcg: the temperature lines of 2000 .. 14000 ft between the given lines of 0 ft and 15000 ft.

Recipe:
- The minimum control speed on the ground follows the engine's thrust, which is flat-rated to about
  ISA + 15 deg C at every altitude (the given lines turn there). So the lines are blended at equal ISA
  deviation d = t - ISA(P), ISA(P) = 15 - 0.00198 P:
  V(P, t) = (1 - w) V0(15 + d) + w V15(ISA(15000) + d), with w = (1 - sigma(P)^0.488) /
  (1 - sigma(15000)^0.488), sigma the ISA density ratio; the exponent 0.488 is the one the two given
  lines imply (their ratio at ISA equals sigma(15000)^0.488).
- Least squares into each line's band limits and kinds, the pieces meeting at every limit.
"""

import fitlib as F

SOURCE = "core/charts/vmcg_vmbe_tables.h"
OUTPUT = "core/charts/v1mcg_supplied.h"

LINES = {
    2000: ([-34.3207, 0.4677, 26.1915], [1, 2, 1, 1]),
    4000: ([-28.686, 6.5924, 22.2717], [1, 2, 1, 1]),
    5000: ([-22.0713, 11.9822, 21.5367], [1, 2, 1, 1]),
    6000: ([-21.0913, 18.1069], [1, 2, 1]),
    8000: ([-18.1514, 15.657], [1, 2, 1]),
    10000: ([-20.8463, 10.5122], [1, 2, 1]),
    12000: ([-26.4811, 10.2673], [1, 2, 1]),
    14000: ([-23.2962, 2.9176], [1, 2, 1]),
}
EXPONENT = 0.488
T_RANGE = (-60.0, 60.0)


def isa(p):
    return 15 - 0.00198 * p


def sigma(p):
    return (1 - 6.8756e-6 * p) ** 4.2559


def t_max(p):
    return 54 - 0.0023571 * p


def generate():
    v0 = F.read_piece_lists(SOURCE, "kV1mcgTempLine0")
    v15 = F.read_piece_lists(SOURCE, "kV1mcgTempLine15000")
    top = 1 - sigma(15000) ** EXPONENT
    fitted = {}
    for p, (limits, kinds) in LINES.items():
        w = (1 - sigma(p) ** EXPONENT) / top

        def target(t, p=p, w=w):
            d = t - isa(p)
            return (1 - w) * v0(15 + d) + w * v15(isa(15000) + d)

        pl = F.fit_bands(target, *T_RANGE, limits, kinds, continuous=True, sig=12)
        F.check_max_deviation(pl, target, isa(p) - 20, t_max(p) + 5, 0.05, f"V1mcg line {p} ft")
        F.check_continuity(pl, 1e-6, f"V1mcg line {p} ft")
        fitted[p] = pl

    lines = [v0] + list(fitted.values()) + [v15]
    alts = [0] + list(LINES) + [15000]
    for (pa, a), (pb, b) in zip(zip(alts, lines), zip(alts[1:], lines[1:])):
        ts = [0.5 * i for i in range(int(2 * (isa(pb) - 20)), int(2 * (t_max(pa) + 5)))]
        F.check_all([(t,) for t in ts], lambda t: b(t) < a(t), f"V1mcg falls with altitude {pa}-{pb} ft")
    for p, pl in fitted.items():
        ts = [0.5 * i for i in range(-120, 121)]
        F.check_monotone(pl, ts, -1, f"V1mcg line {p} ft against temperature", tol=0.002)

    body = F.cpp_table_decl("kTempLines", list(fitted.values()), [f"{p} ft" for p in fitted],
                            "VMCG reference (kt) against temperature (deg C), slots 1 .. 8 of InterpPA10.")
    text = F.supplied_file(
        ["V1mcg temperature lines of 2000 .. 14000 ft. Not the flight manual's own fits: the given 0-ft and",
         "15000-ft lines blended at equal ISA deviation (the thrust is flat-rated near ISA + 15 deg C at",
         f"every altitude), weighted by the ISA density ratio to the power {EXPONENT} that the two given lines",
         "imply, then fitted by least squares into each line's band limits and kinds, the pieces meeting",
         "at every limit. A value on a limit takes the piece above."],
        namespace="v1mcg_supplied", body=body)
    return {OUTPUT: text}
