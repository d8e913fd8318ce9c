#include "rain/rasterfeldsuche.h"

#include "common/zahlen.h"
#include "frame/programm.h"
#include "rain/kostradateien.h"
#include "rain/rasterdatei.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace ruvo {

namespace {

// Columns of the centre files; a corner line carries the same cell numbers and four corners.
constexpr int MitteLaenge = 23;
constexpr int EckenLaenge = 7 + 18 * 3 + 16;

// Whether the site lies beyond the cell whose corners the line holds, along either axis. The
// cells of the grid are not all of one size, so the cell's own half extents count, not a fixed
// half-cell distance: a site inside the cell is never refused. False with `lesbar` false when a
// corner is no number.
bool ausserhalbDerZelle(std::string_view ecken, int32_t ostwert, int32_t nordwert, float dx,
                        float dy, bool &lesbar)
{
    float halbeBreite = 0, halbeHoehe = 0;
    lesbar = true;
    for (int k = 0; k < 4; ++k) {
        int32_t e, n;
        if (!ZahlAusSpalten<8>(ecken, 7 + 18 * k, e) || !ZahlAusSpalten<8>(ecken, 16 + 18 * k, n)) {
            lesbar = false;
            return false;
        }
        halbeBreite = std::max(halbeBreite, static_cast<float>(std::abs(int64_t{e} - ostwert)));
        halbeHoehe = std::max(halbeHoehe, static_cast<float>(std::abs(int64_t{n} - nordwert)));
    }
    return std::fabs(dx) > halbeBreite || std::fabs(dy) > halbeHoehe;
}

// Both numbers of columns 1-6 in one go, in their usual form: three columns each, digits with
// blanks before them. False for any other form.
bool zweiMalDreiZiffern(const char *t, Rasterzelle &zelle)
{
    uint64_t x;
    std::memcpy(&x, t, 8);
    if constexpr (std::endian::native != std::endian::little)
        x = __builtin_bswap64(x);
    constexpr uint64_t Eins = 0x0101010101010101, Sieben = 0x7F7F7F7F7F7F7F7F;
    x = (x & 0x0000FFFFFFFFFFFF) | 0x3030000000000000; // columns 7 and 8 do not count
    const uint64_t b = x ^ (0x20 * Eins);
    const uint64_t blank = (~(((b & Sieben) + Sieben) | b | Sieben) & (0x80 * Eins)) >> 7;
    const uint64_t z = x | (blank * 0x10); // blanks become zeros
    if ((z & (0xF0 * Eins)) != 0x30 * Eins || ((z + 0x06 * Eins) & (0xF0 * Eins)) != 0x30 * Eins)
        return false;
    // One flag per column that is a digit: the last column of each number is one, and no digit
    // stands before a blank.
    const uint64_t n = ~blank & Eins;
    if (((n >> 16) & (n >> 40) & (~n | (n >> 8)) & (~(n >> 24) | (n >> 32)) & 1) == 0)
        return false;
    const auto ziffer = [&](int k) { return static_cast<int16_t>((z >> 8 * k) & 0x0F); };
    zelle.zeile = static_cast<int16_t>(ziffer(0) * 100 + ziffer(1) * 10 + ziffer(2));
    zelle.spalte = static_cast<int16_t>(ziffer(3) * 100 + ziffer(4) * 10 + ziffer(5));
    return true;
}

// The cell numbers of a centre or corner line: vertical in columns 1-3, horizontal in 4-6.
bool zelleLesen(std::string_view zeile, Rasterzelle &zelle)
{
    if (zeile.size() >= 8 && zweiMalDreiZiffern(zeile.data(), zelle))
        return true;
    return ZahlAusSpalten<3>(zeile, 1, zelle.zeile) && ZahlAusSpalten<3>(zeile, 4, zelle.spalte);
}

// Both files list the cells in one order: by vertical number, then by horizontal number.
bool vor(const Rasterzelle &a, const Rasterzelle &b)
{
    return a.zeile < b.zeile || (a.zeile == b.zeile && a.spalte < b.spalte);
}

// Whether the cell stands in its file's order between the cell before it (none on the first line)
// and the file's next line, which is read.
bool geordnet(const std::optional<Rasterzelle> &vorige, const Rasterzelle &zelle,
              Rasterdatei &datei)
{
    std::string_view zeile;
    Rasterzelle naechste;
    if (datei.Zeile(zeile) && zelleLesen(zeile, naechste) && !vor(zelle, naechste))
        return false;
    return !vorige || vor(*vorige, zelle);
}

// Where the two files part, which of them is damaged. A line out of its file's order is the
// damage; two lines in order that name different cells tell that a file has lost a line, the one
// with the later cell. A file that has ended has no line there: it is short when the other's line
// continues that file's order, else the other has a line too many.
Rasterdatei &beschaedigteDatei(const std::optional<Rasterzelle> &vorige,
                               const std::optional<Rasterzelle> &mitte, Rasterdatei &mitten,
                               const std::optional<Rasterzelle> &ecke, Rasterdatei &ecken)
{
    const bool mitteGeordnet = mitte && geordnet(vorige, *mitte, mitten);
    const bool eckeGeordnet = ecke && geordnet(vorige, *ecke, ecken);
    if (!mitte)
        return eckeGeordnet ? mitten : ecken;
    if (!ecke)
        return mitteGeordnet ? ecken : mitten;
    if (mitteGeordnet && eckeGeordnet)
        return vor(*mitte, *ecke) ? ecken : mitten;
    return mitteGeordnet || !eckeGeordnet ? ecken : mitten;
}

// The one nearest-centre rule of both grids. The last line's cell is the only one where the site
// must lie within the cell itself; every other cell takes the nearest site within 10 000 m.
// Every line of both files is checked before anything is taken: a file that cannot be read, a
// centre line that does not parse, a corner line that is short, or files that part in their
// cells or their lengths leave the damaged file's name in `KostraDateiBeschaedigt`, the result
// flag 0 and the previous cell.
void suchen(Programm &p, Rasterdatei &mitten, const std::string &mittePfad, Rasterdatei &ecken,
            const std::string &eckenPfad, bool bund, int16_t &ergebnis,
            std::vector<RegionaleZelle> *zellen)
{
    auto &r = p.regen;
    ergebnis = 0;
    r.AbweichungRechtswert = 0;
    r.AbweichungHochwert = 0;
    r.MittelpunktRechtswert = 0;
    r.MittelpunktHochwert = 0;
    r.KostraDateiBeschaedigt.clear();
    auto beschaedigt = [&](const Rasterdatei &datei) { r.KostraDateiBeschaedigt = datei.Pfad(); };
    if (zellen)
        zellen->clear();
    if (!mitten.Lesen(mittePfad))
        return beschaedigt(mitten);
    if (!ecken.Lesen(eckenPfad))
        return beschaedigt(ecken);

    const double rechts = r.PunktRechtswert, hoch = r.PunktHochwert;
    float kleinster = 10000;
    int treffer = -1; // line index of the nearest centre
    int32_t trefferOst = 0, trefferNord = 0;
    Rasterzelle trefferZelle;
    std::string_view trefferEcke;
    const int erster = bund ? 1 : 0;
    int index = erster;
    std::string_view mitte, ecke;
    // The cell of the last line on which both files agree.
    std::optional<Rasterzelle> vorige;
    for (; mitten.Zeile(mitte); ++index) {
        Rasterzelle zelle, eckZelle;
        int32_t e, n;
        if (index > std::numeric_limits<int16_t>::max() || mitte.size() < MitteLaenge ||
            !zelleLesen(mitte, zelle) || !ZahlAusSpalten<8>(mitte, 7, e) ||
            !ZahlAusSpalten<8>(mitte, 16, n))
            return beschaedigt(mitten);
        if (!ecken.Zeile(ecke))
            return beschaedigt(beschaedigteDatei(vorige, zelle, mitten, std::nullopt, ecken));
        // The same text names the same cell; only another one is read as numbers.
        if (ecke.size() < EckenLaenge ||
            (std::memcmp(ecke.data(), mitte.data(), 6) != 0 && !zelleLesen(ecke, eckZelle)))
            return beschaedigt(ecken);
        if (std::memcmp(ecke.data(), mitte.data(), 6) != 0 && !(eckZelle == zelle))
            return beschaedigt(beschaedigteDatei(vorige, zelle, mitten, eckZelle, ecken));
        vorige = zelle;
        if (zellen) {
            RegionaleZelle &z = zellen->emplace_back();
            z.zelle = zelle;
            std::memcpy(z.nummern.data(), mitte.data(), z.nummern.size());
        }
        const double de = e - rechts, dn = n - hoch;
        const double quadrat = de * de + dn * dn;
        // A square not below the smallest one's is no nearer centre: the square of a single is
        // exact in double, and rounding the root to single cannot bring it below a single that it
        // is not below. The root is only drawn for the few centres near the site.
        const float abstand = quadrat < static_cast<double>(kleinster) * kleinster
                                  ? static_cast<float>(std::sqrt(quadrat))
                                  : kleinster;
        if (abstand < kleinster) {
            kleinster = abstand;
            treffer = index;
            trefferOst = e;
            trefferNord = n;
            trefferZelle = zelle;
            trefferEcke = ecke;
        }
    }
    if (index == erster)
        return beschaedigt(mitten);
    if (ecken.Zeile(ecke)) {
        Rasterzelle eckZelle;
        if (!zelleLesen(ecke, eckZelle))
            return beschaedigt(ecken);
        return beschaedigt(beschaedigteDatei(vorige, std::nullopt, mitten, eckZelle, ecken));
    }

    r.KleinsterAbstand = kleinster;
    if (treffer < 0)
        return;
    r.AbweichungRechtswert = static_cast<float>(rechts - trefferOst);
    r.AbweichungHochwert = static_cast<float>(hoch - trefferNord);
    r.MittelpunktRechtswert = static_cast<float>(trefferOst);
    r.MittelpunktHochwert = static_cast<float>(trefferNord);
    r.RasterfeldIndex = static_cast<int16_t>(treffer);
    ergebnis = 1;
    if (bund) {
        r.GefundeneSpalte = trefferZelle.spalte;
        r.GefundeneZeile = trefferZelle.zeile;
    }
    if (treffer == index - 1) {
        bool lesbar;
        const bool ausserhalb =
            ausserhalbDerZelle(trefferEcke, trefferOst, trefferNord, r.AbweichungRechtswert,
                               r.AbweichungHochwert, lesbar);
        if (!lesbar) {
            ergebnis = 0;
            return beschaedigt(ecken);
        }
        if (ausserhalb)
            ergebnis = 0;
    }
}

std::string kilometer(float meter)
{
    return CStr(static_cast<float>(std::fabs(meter) / 1000));
}

} // namespace

void RasterfeldSuchenRegional(Programm &p)
{
    auto &b = p.rasterdateien;
    suchen(p, b.regionalMitten, p.vorgaben.RasterRegionalMt, b.regionalEcken,
           p.vorgaben.RasterRegionalGt, false, p.bemessung.PruefungOk, &b.regionaleZellen);
}

void RasterfeldSuchenBund(Programm &p)
{
    auto &b = p.rasterdateien;
    suchen(p, b.bundMitten, p.vorgaben.RasterBundMt, b.bundEcken, p.vorgaben.RasterBundGt, true,
           p.regen.ImBundesraster, nullptr);
}

void MittelpunktLageText(Programm &p)
{
    const float ost = static_cast<float>(static_cast<double>(p.regen.MittelpunktRechtswert) -
                                         p.regen.PunktRechtswert);
    const float nord = static_cast<float>(static_cast<double>(p.regen.MittelpunktHochwert) -
                                          p.regen.PunktHochwert);
    p.projekt.MittelpunktOstWest = kilometer(ost) + (ost > 0 ? " km östlich" : " km westlich");
    p.projekt.MittelpunktNordSued = kilometer(nord) + (nord > 0 ? " km nördlich" : " km südlich");
}

} // namespace ruvo
