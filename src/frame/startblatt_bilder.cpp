#include "frame/startblatt_bilder.h"

#include "common/typen.h"

#include <array>

namespace ruvo {

namespace {

using platform::DrawOp;

DrawOp Rechteck(int x, int y, int w, int h, Farbe farbe)
{
    return DrawOp{DrawOp::Kind::Rect, x, y, w, h, farbe, true, {}, 8.25f, false};
}

DrawOp Ellipse(int x, int y, int w, int h, Farbe farbe)
{
    return DrawOp{DrawOp::Kind::Ellipse, x, y, w, h, farbe, true, {}, 8.25f, false};
}

DrawOp Linie(int x, int y, int dx, int dy, Farbe farbe)
{
    return DrawOp{DrawOp::Kind::Line, x, y, dx, dy, farbe, false, {}, 8.25f, false};
}

} // namespace

// A white disc with a falling drop above three waves.
std::vector<DrawOp> Emblem()
{
    const Farbe blau = RGB(30, 95, 170);
    std::vector<DrawOp> bild = {
        Ellipse(285, 0, 885, 885, RGB(255, 255, 255)),
        // The drop: a round belly under a tapering top.
        Ellipse(583, 300, 290, 290, blau),
        Ellipse(623, 220, 210, 210, blau),
        Ellipse(663, 150, 130, 130, blau),
        Ellipse(693, 95, 70, 70, blau),
    };
    for (int i = 0; i < 3; ++i) {
        int y = 650 + 60 * i;
        bild.push_back(Linie(480, y, 120, -40, blau));
        bild.push_back(Linie(600, y - 40, 130, 40, blau));
        bild.push_back(Linie(730, y, 130, -40, blau));
        bild.push_back(Linie(860, y - 40, 120, 40, blau));
    }
    return bild;
}

// Rain over a swale that lets it seep through the soil down to the groundwater. The upper part
// stays dark, as the white title texts stand there.
std::vector<DrawOp> Titelbild()
{
    constexpr int breite = 9855;
    constexpr int hoehe = 7335;
    constexpr int gelaende = 5700; // ground level
    std::vector<DrawOp> bild;

    // Sky, a little lighter towards the horizon.
    for (int i = 0; i < 12; ++i) {
        int y = i * gelaende / 12;
        bild.push_back(
            Rechteck(0, y, breite, gelaende / 12 + 15, RGB(28 + 3 * i, 52 + 4 * i, 70 + 4 * i)));
    }
    const Farbe himmelUnten = RGB(28 + 33, 52 + 44, 70 + 44);

    // A cloud and its rain, right of the title.
    const Farbe wolke = RGB(120, 138, 152);
    for (auto [x, y, w, h] : {std::array{5900, 350, 1300, 650}, std::array{6800, 150, 1500, 800},
                              std::array{7900, 330, 1300, 650}, std::array{6400, 520, 2600, 560}})
        bild.push_back(Ellipse(x, y, w, h, wolke));
    const Farbe regen = RGB(160, 200, 220);
    for (int reihe = 0; reihe < 6; ++reihe)
        for (int spalte = 0; spalte < 9; ++spalte) {
            int x = 6050 + spalte * 360 + (reihe % 2) * 180;
            int y = 1250 + reihe * 420;
            bild.push_back(Linie(x, y, -60, 200, regen));
        }

    // Soil layers and the groundwater.
    bild.push_back(Rechteck(0, gelaende, breite, 150, RGB(80, 120, 60)));
    bild.push_back(Rechteck(0, gelaende + 150, breite, 450, RGB(120, 88, 58)));
    bild.push_back(Rechteck(0, gelaende + 600, breite, 650, RGB(176, 150, 104)));
    bild.push_back(
        Rechteck(0, gelaende + 1250, breite, hoehe - gelaende - 1250, RGB(60, 100, 150)));

    // The swale: the lower half of a flat basin of water cut into the ground.
    bild.push_back(Ellipse(6250, gelaende - 260, 2500, 520, RGB(70, 125, 170)));
    bild.push_back(Rechteck(6200, gelaende - 280, 2600, 280, himmelUnten));

    // The water seeping down.
    const Farbe pfeil = RGB(220, 235, 245);
    for (int x : {6900, 7500, 8100}) {
        bild.push_back(Linie(x, gelaende + 280, 0, 800, pfeil));
        bild.push_back(Linie(x, gelaende + 1080, -90, -140, pfeil));
        bild.push_back(Linie(x, gelaende + 1080, 90, -140, pfeil));
    }
    // Pebbles in the gravel layer.
    const Farbe kiesel = RGB(140, 118, 82);
    for (int i = 0; i < 24; ++i)
        bild.push_back(
            Ellipse(200 + i * 400 + (i % 3) * 60, gelaende + 760 + (i % 4) * 110, 120, 80, kiesel));
    return bild;
}

} // namespace ruvo
