#!/usr/bin/env python3
"""Builds the six KOSTRA-DWD-2010R grid files of the program from the public DWD data.

Usage: python3 tools/kostra_konverter.py <DWD-Ordner> <Zielordner>
e.g.   python3 tools/kostra_konverter.py /work/shared/data/kostra-dwd-2010r data/Qen

Input (Datenbasis: Deutscher Wetterdienst, KOSTRA-DWD-2010R, CC BY 4.0):
  KOSTRA-DWD-2010R_geog_Bezug.csv      cell geometry (centre, corners NW SW SE NE), degrees
  StatRR_KOSTRA-DWD-2010R_Dxxxx.csv    hN(D, T) for the 18 durations

Output (Windows-1252, CR LF, fixed columns):
  R2010mt.Vmk / R2010mt.BRD   cell centres (regional / national grid)
  R2010gt.Vmk / R2010gt.BRD   cell corners, line by line parallel to the centres
  para2010.uuu / para2010.www u(D) and w(D), line by line parallel to R2010mt.Vmk

Every cell that carries rain data is written into both grids, ordered by DWD row
(north to south) and within a row by DWD column (west to east). Horizontal cell
number = DWD column, vertical cell number = DWD row.

Datum of the cell geometry: the DWD degrees are ETRS89. They are fed into the
transverse Mercator on the Bessel ellipsoid AS IF they were Bessel degrees, with no
datum shift to DHDN. The program converts typed geographic degrees with its own
series on Bessel without any datum shift, and the degrees a user types today come
from ETRS89/WGS84 maps and GPS. Only the unshifted geometry puts such a site into
the same cell as DWD's own grid. Shifting the cells to DHDN would move every cell
by about 100 to 230 m against typed geographic coordinates. The price: typed DHDN
Gauss-Krüger coordinates land that same 100 to 230 m off, which is small against
a cell of about 8.4 km and matters only for sites that close to a cell edge.

Only the Python standard library is used; the projection is computed here (Krüger
series of sixth order, accurate to well below a millimetre inside Germany), so the
output does not depend on the PROJ version. Running it again gives byte-identical
files.
"""

import csv
import math
import os
import sys
from decimal import Decimal

DAUERN = (5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 360, 540, 720, 1080, 1440, 2880, 4320)
GEOMETRIE_DATEI = "KOSTRA-DWD-2010R_geog_Bezug.csv"
REGEN_DATEI = "StatRR_KOSTRA-DWD-2010R_D{:04d}.csv"
KEINE_DATEN = Decimal("-99.9")

# Grid system of the program: transverse Mercator, Bessel 1841, central meridian 10° E,
# scale 1, false easting 10/3 * 1 000 000 + 500 000 m rounded to whole metres, no false northing.
BESSEL_A = 6377397.155
BESSEL_KEHRWERT_F = 299.1528128
MITTELMERIDIAN = 10.0
FALSCHER_RECHTSWERT = 3833333.0


def _kruger_koeffizienten():
    f = 1.0 / BESSEL_KEHRWERT_F
    n = f / (2.0 - f)
    n2, n3, n4, n5, n6 = n**2, n**3, n**4, n**5, n**6
    gross_a = BESSEL_A / (1.0 + n) * (1.0 + n2 / 4.0 + n4 / 64.0 + n6 / 256.0)
    alpha = (
        n / 2 - 2 * n2 / 3 + 5 * n3 / 16 + 41 * n4 / 180 - 127 * n5 / 288 + 7891 * n6 / 37800,
        13 * n2 / 48 - 3 * n3 / 5 + 557 * n4 / 1440 + 281 * n5 / 630 - 1983433 * n6 / 1935360,
        61 * n3 / 240 - 103 * n4 / 140 + 15061 * n5 / 26880 + 167603 * n6 / 181440,
        49561 * n4 / 161280 - 179 * n5 / 168 + 6601661 * n6 / 7257600,
        34729 * n5 / 80640 - 3418889 * n6 / 1995840,
        212378941 * n6 / 319334400,
    )
    e = math.sqrt(f * (2.0 - f))
    return gross_a, alpha, e


_GROSS_A, _ALPHA, _E = _kruger_koeffizienten()


def nach_rasterkoordinaten(laenge, breite):
    """Degrees (taken as Bessel degrees) to easting/northing in the grid system, metres."""
    phi = math.radians(breite)
    lam = math.radians(laenge - MITTELMERIDIAN)
    sin_phi = math.sin(phi)
    # conformal latitude
    tau = math.sinh(math.atanh(sin_phi) - _E * math.atanh(_E * sin_phi))
    xi1 = math.atan2(tau, math.cos(lam))
    eta1 = math.asinh(math.sin(lam) / math.hypot(tau, math.cos(lam)))
    xi, eta = xi1, eta1
    for j, a in enumerate(_ALPHA, start=1):
        xi += a * math.sin(2 * j * xi1) * math.cosh(2 * j * eta1)
        eta += a * math.cos(2 * j * xi1) * math.sinh(2 * j * eta1)
    return FALSCHER_RECHTSWERT + _GROSS_A * eta, _GROSS_A * xi


def ganze_meter(wert):
    return int(round(wert))


def zahl_mit_komma(wert, stellen, breite):
    text = "{:{}.{}f}".format(wert, breite, stellen).replace(".", ",")
    if len(text) != breite:
        raise ValueError("Wert {} passt nicht in {} Spalten".format(wert, breite))
    return text


def ganzzahl(wert, breite):
    text = "{:{}d}".format(wert, breite)
    if len(text) != breite:
        raise ValueError("Wert {} passt nicht in {} Spalten".format(wert, breite))
    return text


def geometrie_lesen(ordner):
    zellen = {}
    with open(os.path.join(ordner, GEOMETRIE_DATEI), newline="", encoding="ascii") as datei:
        for zeile in csv.DictReader(datei, delimiter=";"):
            index = int(zeile["index_rc"])
            spalte, reihe = int(zeile["Col"]), int(zeile["Row"])
            if index != 1000 * reihe + spalte:
                raise ValueError("index_rc {} passt nicht zu Col/Row".format(index))
            punkte = [(float(zeile["X_CENT_GEO"]), float(zeile["Y_CENT_GEO"]))]
            for ecke in ("1_NW", "2_SW", "3_SE", "4_NE"):
                punkte.append((float(zeile["X{}_GEO".format(ecke)]), float(zeile["Y{}_GEO".format(ecke)])))
            zellen[index] = (spalte, reihe, punkte)
    return zellen


def regen_lesen(ordner):
    """index_rc -> list of (hN(1 a), hN(100 a)) per duration, only cells with data."""
    werte = None
    for dauer in DAUERN:
        pfad = os.path.join(ordner, REGEN_DATEI.format(dauer))
        diese = {}
        with open(pfad, newline="", encoding="ascii") as datei:
            leser = csv.reader(datei, delimiter=";")
            kopf = next(leser)
            if kopf[1] != "HN_001A" or kopf[-1] != "HN_100A":
                raise ValueError("{}: unerwarteter Kopf {}".format(pfad, kopf))
            for zeile in leser:
                hn = [Decimal(x) for x in zeile[1:]]
                if all(x == KEINE_DATEN for x in hn):
                    continue
                if any(x == KEINE_DATEN for x in hn):
                    raise ValueError("{}: Zelle {} nur teilweise belegt".format(pfad, zeile[0]))
                diese[int(zeile[0])] = (hn[0], hn[-1])
        if werte is None:
            werte = {index: [] for index in diese}
        if set(diese) != set(werte):
            raise ValueError("{}: andere Zellen als in den übrigen Dauerstufen".format(pfad))
        for index, paar in diese.items():
            werte[index].append(paar)
    return werte


def u_und_w(paare):
    u, w = [], []
    ln100 = math.log(100.0)
    for hn1, hn100 in paare:
        if hn100 < hn1:
            raise ValueError("hN(100 a) < hN(1 a)")
        u.append(float(hn1))
        w.append(float(hn100 - hn1) / ln100)
    return u, w


def zellnummern(spalte, reihe):
    # vertical number first, as the national files require; the regional files
    # carry the same six columns for the reader's convenience.
    return ganzzahl(reihe, 3) + ganzzahl(spalte, 3)


def koordinatenpaar(punkt):
    rechts, hoch = nach_rasterkoordinaten(*punkt)
    return ganzzahl(ganze_meter(rechts), 8) + " " + ganzzahl(ganze_meter(hoch), 8)


def dateien_bauen(zellen, werte):
    reihenfolge = sorted(werte, key=lambda index: (zellen[index][1], zellen[index][0]))
    mitten, ecken, u_zeilen, w_zeilen = [], [], [], []
    for index in reihenfolge:
        spalte, reihe, punkte = zellen[index]
        kopf = zellnummern(spalte, reihe)
        mitten.append(kopf + koordinatenpaar(punkte[0]))
        ecken.append(kopf + " ".join(koordinatenpaar(p) for p in punkte[1:]))
        u, w = u_und_w(werte[index])
        if u[0] >= 100.0:
            # columns 10 and 11 belong to the vertical number as well and must stay blank
            raise ValueError("u(5 min) von Zelle {} zu groß".format(index))
        u_zeilen.append(ganzzahl(spalte, 5) + " " + ganzzahl(reihe, 3)
                        + "".join(zahl_mit_komma(x, 1, 6) for x in u))
        w_zeilen.append(ganzzahl(spalte, 4) + " " + ganzzahl(reihe, 4) + " "
                        + " ".join(zahl_mit_komma(x, 3, 6) for x in w))
    return {
        "R2010mt.Vmk": mitten,
        "R2010gt.Vmk": ecken,
        "R2010mt.BRD": mitten,
        "R2010gt.BRD": ecken,
        "para2010.uuu": u_zeilen,
        "para2010.www": w_zeilen,
    }


def schreiben(pfad, zeilen):
    with open(pfad, "wb") as datei:
        datei.write("".join(z + "\r\n" for z in zeilen).encode("cp1252"))


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("Aufruf: python3 tools/kostra_konverter.py <DWD-Ordner> <Zielordner>\n")
        return 2
    quelle, ziel = argv[1], argv[2]
    zellen = geometrie_lesen(quelle)
    werte = regen_lesen(quelle)
    fehlend = set(werte) - set(zellen)
    if fehlend:
        raise ValueError("Zellen ohne Geometrie: {}".format(sorted(fehlend)[:5]))
    os.makedirs(ziel, exist_ok=True)
    for name, zeilen in dateien_bauen(zellen, werte).items():
        schreiben(os.path.join(ziel, name), zeilen)
        print("{}: {} Zeilen".format(name, len(zeilen)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
