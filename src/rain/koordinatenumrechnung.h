#pragma once

namespace ruvo {

struct Programm;

// Site coordinates: Gauss-Krueger to geographic, geographic to the grid system of the heavy-rain
// grid (transverse Mercator on Bessel, central meridian 10 degrees east). Closed series with node
// tables between 47 and 55,5 degrees north instead of the exact meridian arc; outside that band the
// tables give 0 and the site lands far from every grid cell. An integer that overflows raises the
// run-time error.

// Sets the ellipsoid constants; converts `PunktRechtswert`/`PunktHochwert` (kind 6) or
// `PunktLaenge`/`PunktBreite` (kind 7) into the grid system.
void KoordinatenUmrechnen(Programm &p);
void GaussKruegerNachGeografisch(Programm &p);
void GeografischNachRasterKoordinaten(Programm &p);

// Footpoint latitude in degrees of `PunktHochwert`.
double FusspunktbreiteBerechnen(const Programm &p);
// Meridian arc length at `PunktBreite`.
double MeridianbogenInterpolieren(const Programm &p);
double TQuadratInterpolieren(double breite);
double EtaQuadratInterpolieren(double breite);
// Radius of curvature in the prime vertical for a latitude in radians.
double Querkruemmungsradius(const Programm &p, double breiteBogen);

// The 18 nodes i = 1 to 18 of the tables.
double TabellenBreite(int i);
float MeridianbogenTabelle(int i);
float TQuadratTabelle(int i);
float EtaQuadratTabelle(int i);

} // namespace ruvo
