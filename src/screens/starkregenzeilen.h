#pragma once

#include "screens/anlagenformular.h"

#include <array>
#include <string>

// The rows of the frame "Starkregen" of the facility forms: each row and column is placed on its
// own, since the forms differ in both. The rows of the exceedance frequency are left to the form.
namespace ruvo {

struct StarkregenZeilen
{
    std::array<int, 5> y{}; // rain source, Gauss-Krüger, geographic, grid cell, cell centre
    int xLinks = 360;       // the captions of the rows
    int xMitte = 2880;      // the rain source, "Rechtswert :", "östl. Länge :"
    int xRechts = 0;        // "DWD Station :", "Hochwert :", "nördl. Breite :"
    int hoehe = 255;        // height of the display fields
    int hoeheQuelle = 0;    // of the rain source and the station, when they differ
    // A caption reaches up to the next control of its row, less this gap.
    int luecke = 40;
    int lueckeRaster = 40; // the same for "horizontal" and "vertikal"
    int regenQuelleFeld = 0, regenQuelleBreite = 0;
    int xStation = 0;
    int xRechtswert = 0, rechtswertBreite = 700, xHochwert = 0;
    bool koordinatenRechtsbuendig = false;
    std::array<int, 6> xGeo{};
    std::string rasterText = "Rasterfeldnummer KOSTRA Atlas";
    int xHorizontalText = 0, xHorizontal = 0, xVertikalText = 0, xVertikal = 0;
    int rasterBreite = 500, rasterMaxLaenge = 0;
    int xInterpoliertText = 0, xInterpoliert = 0, interpoliertBreite = 735;
    // The two cell-centre texts, left and right; which is east/west differs per form.
    int linkesMittelpunktFeld = 0, xLinkerMittelpunkt = 0;
    int rechtesMittelpunktFeld = 0, xRechterMittelpunkt = 0;
    bool mittelpunktZentriert = false;
};

void StarkregenZeilenBauen(AnlagenformularBauer &f, const StarkregenZeilen &z);

} // namespace ruvo
