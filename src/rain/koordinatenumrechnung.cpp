/*
 * Converts a site from Gauss-Krueger to latitude and longitude, and from there to the grid system.
 * The values pass through p.regen: the first step leaves PunktBreite and PunktLaenge, the second
 * reads them and writes PunktRechtswert and PunktHochwert. Both need the ellipsoid constants that
 * KoordinatenUmrechnen stores first. The tangent squared, eta squared and the meridian arc come
 * from linear interpolation between table nodes, and many intermediate values are rounded to
 * single, so regrouping a formula can shift the last digits.
 */
#include "rain/koordinatenumrechnung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <array>
#include <cmath>

namespace ruvo {

namespace {

// Pi to five places, as these series have always been evaluated; a site's grid coordinates
// stay what they were.
constexpr double Pi = 3.14159;

// Meridian arc, tan² and e'²·cos² of the Bessel ellipsoid every half degree from 47 to 55,5
// degrees north. The node at 55,5 degrees carries the north of Sylt, which reaches 55°03'.
constexpr int Stuetzstellen = 18;
constexpr std::array<float, Stuetzstellen> Meridianbogen = {
    5206717.0f, 5262299.0f, 5317885.0f, 5373476.5f, 5429072.5f, 5484673.5f,
    5540279.5f, 5595890.0f, 5651505.5f, 5707125.5f, 5762750.5f, 5818380.5f,
    5874014.5f, 5929654.0f, 5985297.5f, 6040946.0f, 6096599.0f, 6152256.5f};
constexpr std::array<float, Stuetzstellen> TQuadrat = {
    1.150f, 1.191f, 1.233f, 1.278f, 1.323f, 1.371f, 1.420f, 1.472f, 1.525f,
    1.580f, 1.638f, 1.698f, 1.761f, 1.826f, 1.894f, 1.965f, 2.040f, 2.117f};
constexpr std::array<float, Stuetzstellen> EtaQuadrat = {
    0.003125f, 0.003067f, 0.003008f, 0.002950f, 0.002892f, 0.002834f,
    0.002776f, 0.002719f, 0.002661f, 0.002604f, 0.002547f, 0.002490f,
    0.002434f, 0.002377f, 0.002321f, 0.002266f, 0.002211f, 0.002156f};

// One rule for the four tables: the last interval that holds x, both bounds included, decides;
// outside all of them the result is 0. `SteigungSingle` says whether the slope is kept in single.
template <class X, class Y>
double interpolieren(double x, X stuetzX, Y stuetzY, bool steigungSingle)
{
    double ergebnis = 0;
    for (int i = 1; i < Stuetzstellen; ++i) {
        const double x0 = stuetzX(i), x1 = stuetzX(i + 1);
        if (x0 <= x && x <= x1) {
            const double y0 = stuetzY(i), y1 = stuetzY(i + 1);
            double steigung = (y1 - y0) / (x1 - x0);
            if (steigungSingle)
                steigung = static_cast<float>(steigung);
            ergebnis = y0 + steigung * (x - x0);
        }
    }
    return ergebnis;
}

} // namespace

double TabellenBreite(int i)
{
    return 47 + 0.5 * (i - 1);
}
float MeridianbogenTabelle(int i)
{
    // The tables count from 1. An i of 0 turns into a huge index, and at() throws
    // std::out_of_range, which is no RuntimeError and passes through skipOnError.
    return Meridianbogen.at(static_cast<std::size_t>(i - 1));
}
float TQuadratTabelle(int i)
{
    return TQuadrat.at(static_cast<std::size_t>(i - 1));
}
float EtaQuadratTabelle(int i)
{
    return EtaQuadrat.at(static_cast<std::size_t>(i - 1));
}

double FusspunktbreiteBerechnen(const Programm &p)
{
    // The arc table is read backwards, from arc length to latitude, which works because its values
    // rise throughout: 5234508 lies midway between the first two nodes and gives 47,25 degrees.
    return interpolieren(p.regen.PunktHochwert, MeridianbogenTabelle, TabellenBreite, true);
}

double MeridianbogenInterpolieren(const Programm &p)
{
    return interpolieren(p.regen.PunktBreite, TabellenBreite, MeridianbogenTabelle, true);
}

double TQuadratInterpolieren(double breite)
{
    return interpolieren(breite, TabellenBreite, TQuadratTabelle, false);
}

double EtaQuadratInterpolieren(double breite)
{
    return interpolieren(breite, TabellenBreite, EtaQuadratTabelle, true);
}

double Querkruemmungsradius(const Programm &p, double breiteBogen)
{
    const double c = std::cos(breiteBogen);
    return p.regen.Polkruemmungsradius /
           std::sqrt(1 + static_cast<double>(p.regen.ExzentrizitaetQuadrat) * c * c);
}

void GaussKruegerNachGeografisch(Programm &p)
{
    auto &r = p.regen;
    const double rho = r.Rho;
    // The zone number comes from the millions of the easting: 3500000 gives q = 3,5, then 2,9
    // after the subtraction and, rounded to the nearest, zone 3 with its meridian at 9 degrees.
    const float q = static_cast<float>(r.PunktRechtswert / 1000000.0);
    const int16_t zone = CInt(q - 0.6);
    const float l0 = 3.0f * zone;
    // Distance east of the zone's meridian, negative to the west, once the offset of 500000 is
    // gone. It is worked out in 64 bits so that the range test sees the true difference and not a
    // wrapped one.
    const int64_t yGanz = static_cast<int64_t>(r.PunktRechtswert) - zone * 1000000LL - 500000;
    if (yGanz < INT32_MIN || yGanz > INT32_MAX)
        throw platform::RuntimeError(platform::RuntimeError::Overflow);
    const double y = static_cast<double>(yGanz);

    const double phiF = FusspunktbreiteBerechnen(p);
    const float phiFr = static_cast<float>(phiF * Pi / 180);
    const float t2 = static_cast<float>(TQuadratInterpolieren(phiF));
    const float eta2 = static_cast<float>(EtaQuadratInterpolieren(phiF));
    const double t = std::sqrt(static_cast<double>(t2));
    const double n = Querkruemmungsradius(p, phiFr);
    const double cosPhi = std::cos(static_cast<double>(phiFr));

    const float a = static_cast<float>(5 + 3.0 * t2 + 6.0 * eta2 - 6.0 * t2 * eta2);
    const float p4 = static_cast<float>(rho * a * t / 24 / std::pow(n, 4) * std::pow(y, 4));
    const float p2 =
        static_cast<float>((1.0 + eta2) * rho * t / 2 / std::pow(n, 2) * std::pow(y, 2));
    // The correction holds only even powers of y, so equal distances east and west give the same
    // latitude; at y = 0 the footpoint latitude itself is the result.
    r.PunktBreite = phiF + static_cast<float>(p4 - p2);

    const double t4 = static_cast<double>(t2) * t2;
    const float q5 = static_cast<float>(rho * (5 + 28.0 * t2 + 24 * t4) / 120 / std::pow(n, 5) /
                                        cosPhi * std::pow(y, 5));
    const float b3 = static_cast<float>((1 + 2.0 * t2 + eta2) * rho / 6);
    const float q3 = static_cast<float>(b3 / std::pow(n, 3) / cosPhi * std::pow(y, 3));
    // Odd powers carry the sign of y into the longitude, so a site west of the meridian falls
    // below l0. An easting of 3500000 has y = 0 and gives 9 degrees.
    r.PunktLaenge = l0 + rho * y / (n * cosPhi) + static_cast<float>(q5 - q3);
}

void GeografischNachRasterKoordinaten(Programm &p)
{
    auto &r = p.regen;
    const double rho = r.Rho;
    const double phi = r.PunktBreite;
    const float phiR = static_cast<float>(phi * Pi / 180);
    const float l = static_cast<float>(r.PunktLaenge - 10);

    const float t2 = static_cast<float>(TQuadratInterpolieren(phi));
    const float eta2 = static_cast<float>(EtaQuadratInterpolieren(phi));
    const double t = std::sqrt(static_cast<double>(t2));
    const double n = Querkruemmungsradius(p, phiR);
    const double c = std::cos(static_cast<double>(phiR));
    const double t4 = static_cast<double>(t2) * t2;
    const double eta4 = static_cast<double>(eta2) * eta2;

    float h4 = static_cast<float>(n * std::pow(l, 4) * (4 * eta4 + 5 - t2 + 9.0 * eta2));
    h4 = static_cast<float>(h4 / 24.0 / std::pow(rho, 4) * t * std::pow(c, 4));
    const float h2 =
        static_cast<float>(n / 2 / std::pow(rho, 2) * t * std::pow(l, 2) * std::pow(c, 2));
    const double g = MeridianbogenInterpolieren(p);
    r.PunktHochwert = CLng((g + h4) + h2);

    const float y5 = static_cast<float>(n * std::pow(l, 5) * (t4 + 5 - 18.0 * t2) / 120 /
                                        std::pow(rho, 5) * std::pow(c, 5));
    const float y3 = static_cast<float>(n * std::pow(l, 3) * (1.0 - t2 + eta2) / 6 /
                                        std::pow(rho, 3) * std::pow(c, 3));
    const int32_t e = CLng(n / rho * c * l + y5 + y3);
    // The zone number is 10/3 here, a third of the central meridian as in Gauss-Krueger, and the
    // quotient is kept in single: a site on 10 degrees gets the easting 3833333.
    const double falscherOstwert = static_cast<double>(10.0f / 3.0f) * 1000000 + 500000;
    r.PunktRechtswert = CLng(falscherOstwert + e);
}

// Only kind 6 needs the first step; otherwise latitude and longitude must be set already. The
// result overwrites PunktRechtswert and PunktHochwert, so a second call for kind 6 needs the
// site's own values set again.
void KoordinatenUmrechnen(Programm &p)
{
    p.regen.Rho = 57.29578f;
    p.regen.ExzentrizitaetQuadrat = 0.006719219f;
    p.regen.Polkruemmungsradius = 6398787.0f;
    if (p.regen.RegenArtAktiv == RegenArtGaussKrueger)
        GaussKruegerNachGeografisch(p);
    GeografischNachRasterKoordinaten(p);
}

} // namespace ruvo
