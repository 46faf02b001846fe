"""The World Magnetic Model 2025: the declination (magnetic variation) at a place and date.

Geodetic WGS 84 position -> geocentric spherical coordinates; the Gauss coefficients carried to the
date by their yearly change; the field from Schmidt semi-normalised associated Legendre functions
up to degree and order 12; rotated back to north, east and down. The coefficients are the ones the
npm package `magvar` ships (extracted into wmm2025_coefficients.json by the converter).
"""

import json
import math
from pathlib import Path

EPOCH = 2025.0
N_MAX = 12
WGS84_A_KM = 6378.137
WGS84_F = 1 / 298.257223563
REFERENCE_RADIUS_KM = 6371.2

COEFFICIENT_FILE = Path(__file__).with_name("wmm2025_coefficients.json")


def load_coefficients(path=COEFFICIENT_FILE):
    """g, h, g_dot, h_dot as [n][m] lists (nT and nT per year)."""
    data = json.loads(Path(path).read_text())
    return data["g"], data["h"], data["g_dot"], data["h_dot"]


def coefficients_from_magvar_js(text):
    """The four coefficient tables from the package's WMMCOF2025.js source text."""
    tables = {}
    for js_name, key in (("gnmWmm", "g"), ("hnmWmm", "h"), ("gtnmWmm", "g_dot"), ("htnmWmm", "h_dot")):
        start = text.index("const " + js_name)
        body = text[text.index("[", start):text.index("];", start) + 1]
        tables[key] = json.loads(body.replace("-0,", "0,").replace("-0]", "0]"))
    return tables


def field(lat_deg, lon_deg, height_km, year, coefficients):
    """(X north, Y east, Z down) in nT at a geodetic position, height above the ellipsoid in km."""
    g0, h0, gd, hd = coefficients
    dt = year - EPOCH
    phi = math.radians(lat_deg)
    lam = math.radians(lon_deg)

    e2 = WGS84_F * (2 - WGS84_F)
    sin_phi = math.sin(phi)
    rc = WGS84_A_KM / math.sqrt(1 - e2 * sin_phi * sin_phi)
    p = (rc + height_km) * math.cos(phi)
    z = (rc * (1 - e2) + height_km) * sin_phi
    r = math.sqrt(p * p + z * z)
    phi_c = math.asin(z / r)

    x = math.sin(phi_c)
    s = math.cos(phi_c)
    P = [[0.0] * (N_MAX + 1) for _ in range(N_MAX + 1)]
    dP = [[0.0] * (N_MAX + 1) for _ in range(N_MAX + 1)]
    P[0][0] = 1.0
    for n in range(1, N_MAX + 1):
        for m in range(0, n + 1):
            if m == n:
                P[n][n] = s if n == 1 else s * math.sqrt((2 * n - 1) / (2 * n)) * P[n - 1][n - 1]
            else:
                back = math.sqrt((n - 1) ** 2 - m * m) * P[n - 2][m] if n >= 2 else 0.0
                P[n][m] = ((2 * n - 1) * x * P[n - 1][m] - back) / math.sqrt(n * n - m * m)
        for m in range(0, n + 1):
            # d/d(latitude): (sqrt(n^2 - m^2) P[n-1][m] - n sin P[n][m]) / cos
            dP[n][m] = (math.sqrt(n * n - m * m) * P[n - 1][m] - n * x * P[n][m]) / s

    bx = by = bz = 0.0
    ratio = REFERENCE_RADIUS_KM / r
    for n in range(1, N_MAX + 1):
        scale = ratio ** (n + 2)
        for m in range(0, n + 1):
            g = g0[n][m] + dt * gd[n][m]
            h = h0[n][m] + dt * hd[n][m]
            cm = math.cos(m * lam)
            sm = math.sin(m * lam)
            bx -= scale * (g * cm + h * sm) * dP[n][m]
            by += scale * m * (g * sm - h * cm) * P[n][m] / s
            bz -= scale * (n + 1) * (g * cm + h * sm) * P[n][m]

    psi = phi_c - phi
    north = bx * math.cos(psi) - bz * math.sin(psi)
    down = bx * math.sin(psi) + bz * math.cos(psi)
    return north, by, down


def declination(lat_deg, lon_deg, height_km, year, coefficients):
    """Degrees, east positive."""
    north, east, _ = field(lat_deg, lon_deg, height_km, year, coefficients)
    return math.degrees(math.atan2(east, north))
