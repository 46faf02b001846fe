"""Takeoff speeds: the V2 lines of 65000 .. 90000 lb (both flaps) and the VR lines of 65000 .. 90000 lb
(flaps 10) and 70000 .. 90000 lb (flaps 20).

Recipe (band limits and kinds are the chart's; least squares with the pieces meeting at every limit):
- V2, 65000 lb: a share phi(x) of the way from the 60000-lb line to the 95000-lb line. phi is set by
  the given lowest piece at its upper limit (925 ft flaps 10, 4077 ft flaps 20), and at 14000 ft by the
  65000-lb value the chart gives between 60000 and 65000 lb at that altitude (flaps 10: 133.98109 kt
  from 127.476131252 kt at 60001 lb; flaps 20: 128.23469 kt from 122.000937 kt); linear in altitude
  between, held outside. The fit starts at the given lowest piece and passes both anchors.
- V2, 70000 .. 90000 lb: linear in weight between the 65000-lb and 95000-lb lines.
- VR flaps 10: linear in weight between the 60000-lb and 95000-lb lines.
- VR flaps 20: between the 65000-lb and 95000-lb lines with the weight share raised to a power p,
  p chosen so that the 70000-lb line passes 120.94791912 kt at sea level (R = 3.8), the VR the chart
  gives there.
"""

import math

import fitlib as F

SOURCE = "core/charts/takeoff_speeds_tables.h"
OUTPUT = "core/charts/takeoff_speeds_supplied.h"
X_RANGE = (-1000.0, 17000.0)

V2_F10 = {
    65000: ([5377, 8528, 13509], [2, 2, 2, 1]),
    70000: ([1019, 5528, 8604, 12189, 14038], [1, 2, 2, 2, 1, 1]),
    75000: ([943.4, 3754.7, 7188.7, 10320.8, 14037.7], [1, 2, 2, 2, 2, 1]),
    80000: ([849, 2755, 5925, 9925, 13491, 14170], [1, 2, 2, 2, 2, 1, 1]),
    85000: ([962, 4000, 8038, 11981, 13717], [1, 1, 2, 2, 1, 1]),
    90000: ([886.7925, 3905.66, 8075.472, 13018.87, 14169.81], [1, 2, 2, 2, 1, 1]),
}
V2_F20 = {
    65000: ([8452, 14019], [2, 2, 1]),
    70000: ([931, 3593, 7782, 12008, 14000], [1, 2, 2, 2, 1, 1]),
    75000: ([540, 4989, 11952, 14019], [1, 2, 2, 1, 1]),
    80000: ([856, 4505, 9997, 14019], [1, 2, 2, 2, 1]),
    85000: ([763, 5008, 10723, 13963], [1, 2, 2, 2, 1]),
    90000: ([1154, 5027, 9327, 12604, 14019], [1, 2, 2, 1, 1, 1]),
}
VR_F10 = {
    65000: ([3.4, 11.5, 33.2, 62.6], [1, 2, 2, 2, 1]),
    70000: ([6.1, 42, 62.1], [1, 2, 1, 1]),
    75000: ([5.6, 18.6, 50, 62.8], [1, 2, 2, 1, 1]),
    80000: ([5.4, 14.4, 38.6, 57], [1, 2, 2, 1, 1]),
    85000: ([4, 16.6, 52.5], [1, 2, 2, 1]),
    90000: ([3.4, 11.7, 19.5, 46.4, 59.2], [1, 2, 2, 2, 1, 1]),
}
VR_F20 = {
    70000: ([4.2, 40], [1, 2, 1]),
    75000: ([5, 53.3], [1, 3, 1]),
    80000: ([3.7, 25, 51.8], [1, 2, 1, 1]),
    85000: ([5.6, 43.9], [1, 3, 1]),
    90000: ([4.3, 9, 31, 50.4], [1, 1, 2, 2, 1]),
}
R_RANGE_F10 = (-1.0, 78.0)  # R from below sea level to 17000 ft
R_RANGE_F20 = (1.0, 67.0)

# Speeds the chart gives between 60000 and 65000 lb at 14000 ft, and the 60000-lb line there.
ANCHOR_60001 = {10: 127.476131252, 20: 122.000937}
VR_F20_SEA_LEVEL = (3.8, 120.94791912)  # R at 0 ft, VR at 70000 lb


def read(name):
    return F.read_piece_lists(SOURCE, name)


def v2_line2_anchor(line1, flaps):
    # At 60001 lb the interpolation is T1 + (1/5000) (T2 - T1), so T2 = T1 + 5000 (V - T1).
    t1 = line1(14000.0)
    return t1 + (ANCHOR_60001[flaps] - t1) * 5000.0


def v2_family(flaps, line1, line8, lowest, table):
    lowest_piece = lowest.pieces[0]
    x0 = lowest_piece.limit
    v0 = lowest_piece.poly(x0)
    a14 = v2_line2_anchor(line1, flaps)
    phi0 = (v0 - line1(x0)) / (line8(x0) - line1(x0))
    phi14 = (a14 - line1(14000.0)) / (line8(14000.0) - line1(14000.0))

    def phi(x):
        u = min(max((x - x0) / (14000.0 - x0), 0.0), 1.0)
        return phi0 + (phi14 - phi0) * u

    def target2(x):
        return line1(x) + phi(x) * (line8(x) - line1(x))

    limits, kinds = table[65000]
    rest = F.fit_bands(target2, x0, X_RANGE[1], limits, kinds, anchors=[(x0, v0), (14000.0, a14)],
                       continuous=True, sig=12)
    line2 = F.PieceList([lowest_piece] + rest.pieces)
    F.check_anchor(line2, 14000.0, a14, 1e-9, f"V2 flaps {flaps} 65000 lb at 14000 ft")
    F.check_max_deviation(line2, target2, x0, X_RANGE[1], 0.15, f"V2 flaps {flaps} 65000 lb")
    out = {65000: line2}
    for w in (70000, 75000, 80000, 85000, 90000):
        share = (w - 65000) / 30000

        def target(x, share=share):
            return line2(x) + (line8(x) - line2(x)) * share

        limits, kinds = table[w]
        pl = F.fit_bands(target, *X_RANGE, limits, kinds, continuous=True, sig=12)
        F.check_max_deviation(pl, target, *X_RANGE, 0.1, f"V2 flaps {flaps} {w} lb")
        out[w] = pl
    return out


def vr_family(flaps, low, high, w_low, table, r_range, power=1.0, anchor=None):
    out = {}
    for w, (limits, kinds) in table.items():
        share = ((w - w_low) / (95000 - w_low)) ** power

        def target(r, share=share):
            return low(r) + (high(r) - low(r)) * share

        anchors = [anchor] if (anchor is not None and w == 70000) else []
        pl = F.fit_bands(target, *r_range, limits, kinds, anchors=anchors, continuous=True, sig=12)
        F.check_max_deviation(pl, target, *r_range, 0.3, f"VR flaps {flaps} {w} lb")
        out[w] = pl
    return out


def check_order(lines, xs, what, tol=0.0):
    for lighter, heavier in zip(lines, lines[1:]):
        F.check_all([(x,) for x in xs], lambda x: heavier(x) > lighter(x) - tol, f"{what} rise with weight")


def generate():
    v2f10_1, v2f10_8 = read("kV2F10Line1"), read("kV2F10Line8")
    v2f20_1, v2f20_8 = read("kV2F20Line0"), read("kV2F20Line8")
    v2f10 = v2_family(10, v2f10_1, v2f10_8, read("kV2F10Line2Lowest"), V2_F10)
    v2f20 = v2_family(20, v2f20_1, v2f20_8, read("kV2F20Line2Lowest"), V2_F20)

    vrf10_1, vrf10_8 = read("kVRF10Line1"), read("kVRF10Line8")
    vrf20_1, vrf20_7 = read("kVRF20Line1"), read("kVRF20Line7")
    vrf10 = vr_family(10, vrf10_1, vrf10_8, 60000, VR_F10, R_RANGE_F10)
    r, v = VR_F20_SEA_LEVEL
    power = math.log((v - vrf20_1(r)) / (vrf20_7(r) - vrf20_1(r))) / math.log(5000 / 30000)
    vrf20 = vr_family(20, vrf20_1, vrf20_7, 65000, VR_F20, R_RANGE_F20, power, (r, v))
    F.check_anchor(vrf20[70000], r, v, 1e-9, "VR flaps 20 70000 lb at sea level")

    xs = [100.0 * i for i in range(-10, 171)]
    check_order([v2f10_1] + list(v2f10.values()) + [v2f10_8], xs, "V2 flaps 10 lines")
    check_order([v2f20_1] + list(v2f20.values()) + [v2f20_8], xs, "V2 flaps 20 lines",
                # the given lowest piece of 65000 lb lies up to 0.0025 kt below the 60000-lb line
                tol=0.003)
    check_order([vrf10_1] + list(vrf10.values()) + [vrf10_8], [0.5 * i for i in range(0, 151)], "VR flaps 10 lines")
    check_order([vrf20_1] + list(vrf20.values()) + [vrf20_7], [0.5 * i for i in range(2, 131)], "VR flaps 20 lines")
    for fam, what in ((v2f10, "V2 flaps 10"), (v2f20, "V2 flaps 20"), (vrf10, "VR flaps 10"), (vrf20, "VR flaps 20")):
        for w, pl in fam.items():
            F.check_continuity(pl, 1e-6, f"{what} {w} lb")

    def table(name, fam, comment):
        return F.cpp_table_decl(name, list(fam.values()), [f"{w} lb" for w in fam], comment)

    body = "\n".join([
        table("kV2F10Lines", v2f10, "V2 (kt) against pressure altitude (ft), flaps 10, slots 2 .. 7."),
        table("kV2F20Lines", v2f20, "V2 (kt) against pressure altitude (ft), flaps 20, slots 2 .. 7."),
        table("kVRF10Lines", vrf10, "VR (kt) against the altitude reference R, flaps 10, slots 2 .. 7."),
        table("kVRF20Lines", vrf20, "VR (kt) against the altitude reference R, flaps 20, slots 2 .. 6."),
    ])
    text = F.supplied_file(
        ["V2 and VR lines between the given lightest and heaviest lines. Not the flight manual's own fits.",
         "V2 65000 lb: a share of the way from the 60000-lb to the 95000-lb line, set by the given lowest",
         "piece and by the 65000-lb value at 14000 ft that the chart's V2 just above 60000 lb implies",
         "(linear in altitude between); heavier V2 lines linear in weight from 65000 to 95000 lb.",
         "VR flaps 10 linear in weight from 60000 to 95000 lb; VR flaps 20 from 65000 to 95000 lb with the",
         f"weight share raised to the power {power:.4f}, which puts 70000 lb at the chart's sea-level VR.",
         "Least squares into the chart's band limits and kinds, the pieces meeting at every limit; the",
         "given lowest pieces of the 65000-lb V2 lines are kept as they are. A value on a limit takes the",
         "piece above."],
        namespace="takeoff_speeds_supplied", body=body)
    return {OUTPUT: text}
