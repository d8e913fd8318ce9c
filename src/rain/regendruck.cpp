/*
 * Puts the rain data of the current form on one printed page. `KopfUebernehmen` first copies the
 * form's header texts into the shared `p.regen` and `p.projekt` and its cell texts into a local
 * `Zellen`; `Kopf`, one of the two bodies and `Schluss` then print from these, so it has to run
 * before them. All output goes through `Seite`, whose current line moves on with each print; the
 * bodies set it back to write their tables column by column. An error skips the rest of the page,
 * while the default printer is restored on both paths.
 */
#include "rain/regendruck.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/druckrahmen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "platform/utf8.h"
#include "rain/statistik.h"

#include <array>
#include <string>

namespace ruvo {

namespace {

// Left margin and column unit of the page, in twips.
constexpr int16_t U = 1150;
// The basic lines of the tails of the two bodies.
constexpr float BasisEingabe = 7000;
// In the statistics layout the tail starts below the second table with u and w, hence the lower
// position.
constexpr float BasisStatistik = 12000;

// The cell texts as the window shows them: rain-depth and rain-intensity side, column c, row i.
struct Zellen
{
    // Indexed [column][row]. The statistics window fills columns 0 to 7, the entry form column 0
    // only, and both fill rows 0 to 17; what is not filled stays an empty text.
    std::array<std::array<std::string, 19>, 9> hoehe, spende;
};

// 105 macrons (code 175 of the Windows code page).
std::string Linie()
{
    std::string linie;
    for (int k = 0; k < 105; ++k)
        linie += "\u00AF";
    return linie;
}

// Keeps a reference to the printer and does not own it, so the device has to outlive the page
// object.
class Seite
{
public:
    explicit Seite(platform::PrinterDevice &drucker)
        : d_(drucker)
    {
    }

    // At (x, y); the line then moves on.
    void bei(float x, float y, const std::string &text)
    {
        d_.setCurrentY(y);
        zeile(x, text);
    }
    // At x on the current line.
    void zeile(float x, const std::string &text)
    {
        d_.setCurrentX(x);
        d_.print(text);
    }
    // Ends at `rechts`, by the page's estimate of 0.085 U per character.
    void rechtsbuendig(float rechts, const std::string &text)
    {
        // Characters are counted, not bytes, or a text with umlauts would start too far left.
        // Example: "12,5" has 4 characters, 0.085 * 1150 * 4 = 391 twips; with the right edge at
        // 1.95 U = 2242.5 it starts at 1851.5.
        const auto n = static_cast<float>(platform::utf8::length(text));
        zeile(rechts - 0.085f * U * n, text);
    }
    void y(float wert) { d_.setCurrentY(wert); }
    platform::PrinterDevice &drucker() { return d_; }

private:
    platform::PrinterDevice &d_;
};

// True for an empty text as well; only blanks are ignored, so a tab counts as content.
bool leerNachTrim(const std::string &text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// The header of the rain series from the window's fields; numbering per window.
void KopfUebernehmen(Programm &p, platform::Form &f, Zellen &zellen)
{
    auto &r = p.regen;
    auto &pd = p.projekt;
    auto fld = [&](int i) { return f.Fld(i).Text(); };
    if (r.RegenArt >= RegenArtStatistik) {
        r.RegenStationsname = fld(0);
        r.RegenDatum = fld(1);
        r.RegenKennung = fld(2);
        r.RegenBemerkung = fld(3);
        pd.GKKoordinatenText[0] = fld(4);
        pd.GKKoordinatenText[1] = fld(5);
        // This window has the northern latitude in fields 6 to 8 and the eastern longitude in 9 to
        // 11, while the array keeps the longitude in 0 to 2 and the latitude in 3 to 5. The entry
        // form below has them in array order.
        for (int k = 0; k < 3; ++k) {
            pd.GeoKoordinatenText[3 + k] = fld(6 + k);
            pd.GeoKoordinatenText[k] = fld(9 + k);
        }
        pd.RaeumlichInterpoliert = fld(12);
        pd.MittelpunktOstWest = fld(13);
        pd.MittelpunktNordSued = fld(14);
        for (int c = 0; c < 8; ++c)
            for (int i = 0; i < 18; ++i) {
                // The statistics cells are read by `Caption`, the input cells of the entry form by
                // `Text`.
                zellen.hoehe[c][i] = f.control("hn" + std::to_string(c), i).Caption();
                zellen.spende[c][i] = f.control("rn" + std::to_string(c), i).Caption();
            }
    } else {
        r.RegenStationsname = fld(0);
        pd.GKKoordinatenText[0] = fld(1);
        pd.GKKoordinatenText[1] = fld(2);
        for (int k = 0; k < 6; ++k)
            pd.GeoKoordinatenText[k] = fld(3 + k);
        r.RegenKennung = fld(11);
        r.RegenBemerkung = fld(12);
        r.RegenDatum = fld(13);
        for (int i = 0; i < 18; ++i) {
            zellen.hoehe[0][i] = f.control("hn0", i).Text();
            zellen.spende[0][i] = f.control("rn0", i).Text();
        }
    }
}

// Prints the header from the stored series, not from the form. The right-hand part of a two-part
// line repeats the y of the left one, because printing the left part has already moved the line
// on.
void Kopf(Programm &p, Seite &s, const std::string &linie)
{
    const auto &r = p.regen;
    const auto &pd = p.projekt;
    s.drucker().setFontSize(9);
    s.bei(0, 0, " ");
    s.zeile(0, " ");
    s.zeile(0, " ");
    s.zeile(U, "Ruvo - Programm des Morvat           " + p.vorgaben.VersionText);
    s.zeile(U, linie);
    s.bei(U, 1200, "Station:" + r.RegenStationsname);
    s.bei(6900, 1200, "Datum : " + r.RegenDatum);
    s.zeile(U, "Kennung :" + r.RegenKennung);
    s.zeile(U, "Bemerkung :" + r.RegenBemerkung);
    const auto &gk = pd.GKKoordinatenText;
    const auto &geo = pd.GeoKoordinatenText;
    s.bei(U, 1800, "Gauß-Krüger Koordinaten          Rechtswert : " + gk[0] + " m");
    s.bei(6900, 1800, "Hochwert : " + gk[1] + " m");
    s.bei(U, 2000,
          "Geografische Koordinaten  östliche Länge : " + geo[0] + " ° " + geo[1] + " ' " + geo[2] +
              " ''");
    s.bei(6900, 2000, "nördliche Breite : " + geo[3] + " ° " + geo[4] + " ' " + geo[5] + " ''");
    s.bei(U, 2200, "hN in mm, r in l/(s·ha)");
    s.bei(U, 2500, linie);
}

void KoerperEingabe(Programm &p, Seite &s, const std::array<std::string, 10> &spaltenkopf,
                    const std::string &a, const std::string &b, const Zellen &zellen,
                    const std::string &linie)
{
    // The first row of heads stands at U, 2 U and 3 U; entry 9 is the second row's head of the
    // duration column.
    for (int k = 0; k < 3; ++k)
        s.bei(static_cast<float>(U * (k + 1)), 2600, spaltenkopf[k]);
    s.bei(U, 2800, spaltenkopf[9]);
    s.bei(2 * U - 0.35f * U, 2800, a);
    s.bei(3 * U - 0.1f * U, 2800, b);
    s.zeile(U, linie);
    s.y(3200);
    for (int i = 0; i < 18; ++i)
        s.zeile(U, p.vorgaben.DauerTexte[i]);
    // Back to the first row: each column is printed from top to bottom, and its rows meet those of
    // the other columns only because all start at 3200 with the same font size.
    s.y(3200);
    for (int i = 0; i < 18; ++i)
        s.rechtsbuendig(1.95f * U, zellen.hoehe[0][i]);
    s.y(3200);
    for (int i = 0; i < 18; ++i)
        s.rechtsbuendig(3.2f * U, zellen.spende[0][i]);
}

void KoerperStatistik(Programm &p, Seite &s, const std::array<std::string, 10> &spaltenkopf,
                      const std::string &a, const std::string &b, const Zellen &zellen,
                      const std::string &linie)
{
    for (int k = 0; k <= 8; ++k)
        s.bei(static_cast<float>(U * (k + 1)), 2600, spaltenkopf[k]);
    s.bei(U, 2800, spaltenkopf[9]);
    // Each return period has two columns under its head, the depth 0.3 U to the left of the head's
    // position and the intensity 0.3 U to the right.
    for (int k = 1; k <= 8; ++k)
        s.bei(U * (k + 1) - 0.3f * U, 2800, a);
    for (int k = 1; k <= 8; ++k)
        s.bei(U * (k + 1) + 0.3f * U, 2800, b);
    s.zeile(U, linie);
    s.y(3200);
    for (int i = 0; i < 18; ++i)
        s.zeile(U, p.vorgaben.DauerTexte[i]);
    for (int c = 0; c < 8; ++c) {
        s.y(3200);
        // For c = 0 the depth ends at 1.95 U and the intensity at 2.5 U; for c = 7 they end at
        // 8.95 U and 9.5 U. A column moved here needs its heads above moved too.
        for (int i = 0; i < 18; ++i)
            s.rechtsbuendig((c + 1.95f) * U, zellen.hoehe[c][i]);
        s.y(3200);
        for (int i = 0; i < 18; ++i)
            s.rechtsbuendig((c + 2.5f) * U, zellen.spende[c][i]);
    }
    // The last column has left the current line just below row 18, so the rule closes the table
    // without a height of its own.
    s.zeile(U, linie);

    // The second table starts at a fixed height wherever the first one ended, so a larger font or
    // more rows above could run into it.
    s.bei(U, 7600, linie);
    s.bei(U, 7800, "D");
    s.bei(2 * U, 7800, "u(D)");
    s.bei(3 * U, 7800, "w(D)");
    s.bei(U, 8000, linie);
    s.y(8200);
    for (int i = 0; i < 18; ++i)
        s.zeile(U, p.vorgaben.DauerTexte[i]);
    // A duration the series does not have stays empty here as in the window's table.
    s.y(8200);
    for (int i = 0; i < 18; ++i)
        s.rechtsbuendig(2.3f * U,
                        DauerVorhanden(p, i) ? Format(p.regen.ParameterU[i], "##.0") : "");
    s.y(8200);
    for (int i = 0; i < 18; ++i)
        s.rechtsbuendig(3.3f * U,
                        DauerVorhanden(p, i) ? Format(p.regen.ParameterW[i], "##.000") : "");
}

// `interpoliert`: the flag as the page prints it.
void Schluss(Programm &p, Seite &s, float basis, const std::string &interpoliert,
             const std::string &linie)
{
    const auto &r = p.regen;
    const auto &pd = p.projekt;
    s.zeile(U, linie);
    // The grid numbers are printed only as a pair; if either is blank, both lines are left out.
    if ((r.RegenArtAktiv == RegenArtKostra || r.RegenArtAktiv > RegenArtSpenden) &&
        !leerNachTrim(r.RegenRasterHorizontal) && !leerNachTrim(r.RegenRasterVertikal)) {
        s.bei(U, basis, "Rasterfeldnummer KOSTRA Atlas      horizontal");
        s.bei(5 * U, basis, r.RegenRasterHorizontal);
        s.bei(U, basis + 200, "Rasterfeldnummer KOSTRA Atlas      vertikal");
        s.bei(5 * U, basis + 200, r.RegenRasterVertikal);
        // Sets the line to where the centre's first value is printed, so that label and value
        // stand side by side: 12400 with the statistics base of 12000.
        s.y(basis + 400);
    }
    if (r.RegenArtAktiv > RegenArtSpenden) {
        s.zeile(U, "Der Mittelpunkt des Rasterfeldes liegt :");
        s.bei(4 * U, basis + 400, pd.MittelpunktOstWest);
        s.bei(4 * U, basis + 600, pd.MittelpunktNordSued);
        s.bei(U, basis + 800, "Räumlich interpoliert :");
        s.bei(4 * U, basis + 800, interpoliert);
    }
    s.zeile(U, linie);
}

} // namespace

void RegendatenDrucken(Programm &p)
{
    try {
        platform::Form &f = p.aktuell();
        // The result is not used; a lookup that raises an error ends the job here, before
        // `DruckBeginnen` is called.
        f.control("zusatz1");
        Zellen zellen;
        KopfUebernehmen(p, f, zellen);

        // Begun only after the form has been read, so an error while reading it comes before the
        // page.
        Seite s(DruckBeginnen(p, f));

        const auto &r = p.regen;
        // Entry 0 heads the duration column, 1 to 8 are the return periods of the statistics table
        // and 9 stands below entry 0.
        std::array<std::string, 10> spaltenkopf = {"    T", "0,5", "1",  "2",   "5",
                                                   "10",    "20",  "50", "100", "D"};
        // u and w belong to no return period, so their page has an empty first row of heads.
        if (r.RegenArt == RegenArtUW)
            spaltenkopf[0] = spaltenkopf[1] = spaltenkopf[2] = "";
        std::string a, b;
        switch (r.RegenArt) {
        case RegenArtStatistik:
            a = "hN";
            b = "r";
            break;
        case RegenArtKostra:
        case RegenArtHoehen:
            a = "hN(T1)";
            b = "hN(T2)";
            break;
        case RegenArtSpenden:
            a = "rN(T1)";
            b = "rN(T2)";
            break;
        case RegenArtUW:
            a = "u(D)";
            b = "w(D)";
            break;
        default:
            break;
        }
        // Kinds A to C show the return periods of the series instead of the table's fixed ones:
        // with T1 = 1 and T2 = 100 the heads "0,5" and "1" become "1" and "100". These texts come
        // from the series; `KopfUebernehmen` does not fetch them.
        if (r.RegenArtAktiv < RegenArtUW && r.RegenArt < RegenArtStatistik) {
            spaltenkopf[1] = r.WiederkehrzeitenText[0];
            spaltenkopf[2] = r.WiederkehrzeitenText[1];
        }

        const std::string linie = Linie();
        Kopf(p, s, linie);
        if (r.RegenArt < RegenArtDatei) {
            KoerperEingabe(p, s, spaltenkopf, a, b, zellen, linie);
            // The rain-entry page prints no flag; the series keeps its own for the file.
            Schluss(p, s, BasisEingabe, "", linie);
        } else {
            KoerperStatistik(p, s, spaltenkopf, a, b, zellen, linie);
            Schluss(p, s, BasisStatistik, p.projekt.RaeumlichInterpoliert, linie);
        }
        DruckBeenden(p);
    } catch (const platform::RuntimeError &) {
        // The page stays unsent; the default printer is set back all the same.
    }
    StandarddruckerSetzen(p);
}

} // namespace ruvo
