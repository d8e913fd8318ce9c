#!/usr/bin/env python3
"""Checks the generated grid files against DWD's own grid.

Usage: python3 tools/kostra_pruefung.py <DWD-Ordner> <Qen-Ordner>

For reference sites and for sample points spread over every cell it finds the cell
that contains the point in DWD's grid (EPSG:3034, via PROJ's cs2cs), then converts the
point's degrees with the program's own series to the grid system and picks the cell
with the program's nearest-centre rule from the generated files. Both must agree.
Needs proj-bin (cs2cs). Not part of the build.
"""

import csv
import math
import os
import random
import struct
import subprocess
import sys

# DWD grid in EPSG:3034
LCC_WEST = 3710675.0
LCC_NORD = 3149247.89588
LCC_BREITE = 8150.0
LCC_HOEHE = 8200.0

REFERENZORTE = (
    # name, east longitude (d, m, s), north latitude (d, m, s)
    ("Hamburg, Rathausmarkt", (9, 59, 32), (53, 33, 1)),
    ("Freiburg, Münster", (7, 51, 10), (47, 59, 44)),
    ("Dresden, Frauenkirche", (13, 44, 30), (51, 3, 7)),
    ("Aachen, Dom", (6, 5, 2), (50, 46, 28)),
)


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


# --- the program's conversion of geographic degrees to the grid system -------------

RHO = f32(57.29578)
E2 = f32(0.006719219)
C_POL = f32(6398787.0)
PI = 3.14159
G_TAB = [f32(x) for x in (5206717.0, 5262299.0, 5317885.0, 5373476.5, 5429072.5, 5484673.5,
                          5540279.5, 5595890.0, 5651505.5, 5707125.5, 5762750.5, 5818380.5,
                          5874014.5, 5929654.0, 5985297.5, 6040946.0, 6096599.0)]
T2_TAB = [f32(x) for x in (1.150, 1.191, 1.233, 1.278, 1.323, 1.371, 1.420, 1.472, 1.525,
                           1.580, 1.638, 1.698, 1.761, 1.826, 1.894, 1.965, 2.040)]
ETA2_TAB = [f32(x) for x in (0.003125, 0.003067, 0.003008, 0.002950, 0.002892, 0.002834,
                             0.002776, 0.002719, 0.002661, 0.002604, 0.002547, 0.002490,
                             0.002434, 0.002377, 0.002321, 0.002266, 0.002211)]
PHI_TAB = [47.0 + 0.5 * i for i in range(17)]


def tabelle(x, xs, ys, steigung_single):
    ergebnis = 0.0
    for i in range(16):
        if xs[i] <= x <= xs[i + 1]:
            s = (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i])
            if steigung_single:
                s = f32(s)
            ergebnis = ys[i] + s * (x - xs[i])
    return ergebnis


def runden(x):
    return int(round(x))  # halves to even


def programm_raster(laenge, breite):
    phir = f32(breite * PI / 180.0)
    l = f32(laenge - 10.0)
    t2 = f32(tabelle(breite, PHI_TAB, T2_TAB, False))
    eta2 = f32(tabelle(breite, PHI_TAB, ETA2_TAB, True))
    t = math.sqrt(t2)
    n = C_POL / math.sqrt(1.0 + E2 * math.cos(phir) ** 2)
    cphi = math.cos(phir)
    h4 = f32(n * l**4 * (4.0 * eta2 * eta2 + 5.0 - t2 + 9.0 * eta2))
    h4 = f32(h4 / 24.0 / RHO**4 * t * cphi**4)
    h2 = f32(n / 2.0 / RHO**2 * t * l**2 * cphi**2)
    g = tabelle(breite, PHI_TAB, G_TAB, True)
    hoch = runden((g + h4) + h2)
    y5 = f32(n * l**5 * (t2 * t2 + 5.0 - 18.0 * t2) / 120.0 / RHO**5 * cphi**5)
    y3 = f32(n * l**3 * (1.0 - t2 + eta2) / 6.0 / RHO**3 * cphi**3)
    e = runden(n / RHO * cphi * l + y5 + y3)
    return 3833333 + e, hoch


# --- the program's nearest-centre search and parameter reading ----------------------

def mitten_lesen(pfad):
    with open(pfad, encoding="cp1252", newline="") as datei:
        zeilen = datei.read().split("\r\n")
    assert zeilen[-1] == ""
    return [(int(z[0:3]), int(z[3:6]), int(z[6:14]), int(z[15:23])) for z in zeilen[:-1]]


def parameter_lesen(pfad, zahl_start, zahl_abstand):
    with open(pfad, encoding="cp1252", newline="") as datei:
        zeilen = datei.read().split("\r\n")[:-1]
    return [[float(z[zahl_start - 1 + zahl_abstand * k:zahl_start - 1 + zahl_abstand * k + 6]
                   .replace(",", ".")) for k in range(18)] for z in zeilen]


def suchen(mitten, rechts, hoch, halbe_zelle):
    kleinster, treffer, index = f32(10000.0), None, None
    for i, (_, _, e, n) in enumerate(mitten):
        d = f32(math.sqrt((e - rechts) ** 2 + (n - hoch) ** 2))
        if d < kleinster:
            kleinster, index = d, i
            treffer = mitten[i]
            if i == len(mitten) - 1 and (abs(rechts - e) > halbe_zelle or abs(hoch - n) > halbe_zelle):
                treffer = None
    return index, treffer


def interpoliert(u, w, zellen, index, dx, dy, k):
    """u and w of duration index k mixed over the four cells around the site."""
    s, s2 = 8450.0, 71402500.0
    ax, ay = abs(f32(dx)), abs(f32(dy))
    hc, vc = zellen[index][1], zellen[index][0]
    gewicht = [f32((s - ax) * (s - ay) / s2), 0.0, f32(ax * ay / s2), 0.0]
    nachbarn = [(0, 0)] * 3
    if dx > 0 and dy > 0:
        nachbarn = [(hc, vc - 1), (hc + 1, vc - 1), (hc + 1, vc)]
        gewicht[1], gewicht[3] = (s - ax) * ay, (s - ay) * ax
    elif dx > 0 and dy < 0:
        nachbarn = [(hc + 1, vc), (hc + 1, vc + 1), (hc, vc + 1)]
        gewicht[1], gewicht[3] = (s - ay) * ax, (s - ax) * ay
    elif dx < 0 and dy < 0:
        nachbarn = [(hc, vc + 1), (hc - 1, vc + 1), (hc - 1, vc)]
        gewicht[1], gewicht[3] = (s - ax) * ay, (s - ay) * ax
    elif dx < 0 and dy > 0:
        nachbarn = [(hc - 1, vc), (hc - 1, vc - 1), (hc, vc - 1)]
        gewicht[1], gewicht[3] = (s - ay) * ax, (s - ax) * ay
    gewicht[1], gewicht[3] = f32(f32(gewicht[1]) / s2), f32(f32(gewicht[3]) / s2)
    werte = [(u[index][k], w[index][k])]
    nummern = {(z[1], z[0]): i for i, z in enumerate(zellen)}
    for m, nummer in enumerate(nachbarn, start=1):
        if nummer in nummern:
            werte.append((u[nummern[nummer]][k], w[nummern[nummer]][k]))
        else:
            werte.append(None)
            gewicht[m] = 0.0
    summe = su = sw = 0.0
    for g, paar in zip(gewicht, werte):
        summe = f32(summe + g)
        if paar:
            su, sw = f32(su + f32(paar[0]) * g), f32(sw + f32(paar[1]) * g)
    return f32(su / summe), f32(sw / summe)


# --- DWD's own grid ---------------------------------------------------------------

def cs2cs(args, punkte):
    eingabe = "\n".join("{:.10f} {:.10f}".format(a, b) for a, b in punkte) + "\n"
    aus = subprocess.run(["cs2cs", "-f", "%.10f"] + args, input=eingabe, capture_output=True,
                         text=True, check=True).stdout.split("\n")
    return [tuple(float(x) for x in z.split()[:2]) for z in aus[:len(punkte)]]


def dwd_zelle(laenge, breite):
    nord, ost = cs2cs(["EPSG:4258", "EPSG:3034"], [(breite, laenge)])[0]
    return int((ost - LCC_WEST) // LCC_BREITE), int((LCC_NORD - nord) // LCC_HOEHE), ost, nord


def main(argv):
    dwd, qen = argv[1], argv[2]
    mitten = mitten_lesen(os.path.join(qen, "R2010mt.Vmk"))
    bund = mitten_lesen(os.path.join(qen, "R2010mt.BRD"))
    u = parameter_lesen(os.path.join(qen, "para2010.uuu"), 10, 6)
    w = parameter_lesen(os.path.join(qen, "para2010.www"), 11, 7)
    hn60 = {}
    with open(os.path.join(dwd, "StatRR_KOSTRA-DWD-2010R_D0060.csv"), newline="") as datei:
        for z in csv.DictReader(datei, delimiter=";"):
            hn60[int(z["INDEX_RC"])] = (z["HN_001A"], z["HN_100A"])
    fehler = 0

    print("Referenzorte (Spalte = horizontal, Reihe = vertikal):")
    for name, (ld, lm, ls), (bd, bm, bs) in REFERENZORTE:
        laenge = ld + lm / 60.0 + ls / 3600.0
        breite = bd + bm / 60.0 + bs / 3600.0
        spalte, reihe, ost, nord = dwd_zelle(laenge, breite)
        rand = min(ost - LCC_WEST - spalte * LCC_BREITE, LCC_WEST + (spalte + 1) * LCC_BREITE - ost,
                   LCC_NORD - reihe * LCC_HOEHE - nord, nord - (LCC_NORD - (reihe + 1) * LCC_HOEHE))
        rechts, hoch = programm_raster(laenge, breite)
        index, treffer = suchen(mitten, rechts, hoch, 4225)
        gleich = treffer is not None and (treffer[1], treffer[0]) == (spalte, reihe)
        fehler += not gleich
        h1, h100 = hn60[1000 * reihe + spalte]
        print("  {}: {}°{:02d}'{:02d}\" E {}°{:02d}'{:02d}\" N -> DWD-Zelle ({}, {}), {:.0f} m vom Rand;"
              " Raster R={} H={}; Programm: Zeile {} Zelle ({}, {}) dx={} dy={} {}".format(
                  name, ld, lm, ls, bd, bm, bs, spalte, reihe, rand, rechts, hoch, index,
                  treffer[1] if treffer else "-", treffer[0] if treffer else "-",
                  rechts - treffer[2] if treffer else "-", hoch - treffer[3] if treffer else "-",
                  "OK" if gleich else "FALSCH"))
        ui, wi = interpoliert(u, w, mitten, index, rechts - treffer[2], hoch - treffer[3], 6)
        print("      D=60: hN(1 a)={} hN(100 a)={} u={} w={}; interpoliert u={:.3f} w={:.3f}".format(
            h1, h100, u[index][6], w[index][6], ui, wi))

    # sample points: fixed seed, so every run checks the same points
    zufall = random.Random(2010)
    proben = []
    for reihe_spalte in ((m[0], m[1]) for m in mitten):
        for _ in range(6):
            ost = LCC_WEST + (reihe_spalte[1] + zufall.random()) * LCC_BREITE
            nord = LCC_NORD - (reihe_spalte[0] + zufall.random()) * LCC_HOEHE
            proben.append((reihe_spalte, ost, nord))
    grad = cs2cs(["EPSG:3034", "EPSG:4258"], [(n, e) for _, e, n in proben])
    abweichend, ausserhalb, raender = 0, 0, []
    for (soll, ost, nord), (breite, laenge) in zip(proben, grad):
        if not 47.0 <= breite <= 55.0:
            ausserhalb += 1
            continue
        rechts, hoch = programm_raster(laenge, breite)
        _, treffer = suchen(mitten, rechts, hoch, 4225)
        if treffer is None or (treffer[0], treffer[1]) != soll:
            abweichend += 1
            spalte, reihe = soll[1], soll[0]
            raender.append(min(ost - LCC_WEST - spalte * LCC_BREITE,
                               LCC_WEST + (spalte + 1) * LCC_BREITE - ost,
                               LCC_NORD - reihe * LCC_HOEHE - nord,
                               nord - (LCC_NORD - (reihe + 1) * LCC_HOEHE)))
    print("Stichprobe: {} Punkte, {} nördlich 55° (vom Programm nicht umrechenbar), {} in anderer"
          " Zelle, größter Randabstand dieser Punkte {:.1f} m".format(
              len(proben), ausserhalb, abweichend, max(raender) if raender else 0.0))
    # nearest centre and DWD's cell edges may part by a few metres near a cell corner
    if raender and max(raender) > 5.0:
        fehler += 1
    if mitten != bund:
        print("R2010mt.Vmk und R2010mt.BRD unterscheiden sich")
        fehler += 1
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
