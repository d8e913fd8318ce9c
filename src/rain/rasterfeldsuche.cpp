#include "rain/rasterfeldsuche.h"

#include "common/zahlen.h"
#include "common/textdatei.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "rain/kostradateien.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ruvo {

namespace {

// Whether the site lies beyond the cell whose corners the line holds, along either axis. The
// cells of the grid are not all of one size, so the cell's own half extents count, not a fixed
// half-cell distance: a site inside the cell is never refused.
bool ausserhalbDerZelle(std::string_view ecken, int32_t ostwert, int32_t nordwert, float dx,
                        float dy)
{
    float halbeBreite = 0, halbeHoehe = 0;
    for (int k = 0; k < 4; ++k) {
        const int32_t e = LongAusSpalten(ecken, 7 + 18 * k, 8);
        const int32_t n = LongAusSpalten(ecken, 16 + 18 * k, 8);
        halbeBreite = std::max(halbeBreite, static_cast<float>(std::abs(e - ostwert)));
        halbeHoehe = std::max(halbeHoehe, static_cast<float>(std::abs(n - nordwert)));
    }
    return std::fabs(dx) > halbeBreite || std::fabs(dy) > halbeHoehe;
}

// The one nearest-centre rule of both grids. The last line's cell is the only one where the site
// must lie within the cell itself; every other cell takes the nearest site within 10 000 m.
void suchen(Programm &p, const std::string &mittePfad, const std::string &eckenPfad, bool bund,
            int16_t &ergebnis)
{
    auto &r = p.regen;
    ergebnis = 0;
    r.AbweichungRechtswert = 0;
    r.AbweichungHochwert = 0;
    r.MittelpunktRechtswert = 0;
    r.MittelpunktHochwert = 0;
    try {
        TextLeser mitten(mittePfad, RasterdateiHoechstgroesse);
        TextLeser ecken(eckenPfad, RasterdateiHoechstgroesse);
        r.KleinsterAbstand = 10000;
        const double rechts = r.PunktRechtswert, hoch = r.PunktHochwert;
        for (int index = bund ? 1 : 0; !mitten.Ende(); ++index) {
            const std::string mitte = mitten.ZeileLesen();
            const std::string ecke = ecken.ZeileLesen();
            const int32_t e = LongAusSpalten(mitte, 7, 8);
            const int32_t n = LongAusSpalten(mitte, 16, 8);
            const double de = e - rechts, dn = n - hoch;
            const float abstand = static_cast<float>(std::sqrt(de * de + dn * dn));
            if (abstand < r.KleinsterAbstand) {
                r.AbweichungRechtswert = static_cast<float>(rechts - e);
                r.AbweichungHochwert = static_cast<float>(hoch - n);
                r.MittelpunktRechtswert = static_cast<float>(e);
                r.MittelpunktHochwert = static_cast<float>(n);
                r.KleinsterAbstand = abstand;
                r.RasterfeldIndex = CInt(static_cast<double>(index));
                ergebnis = 1;
                if (bund) {
                    r.GefundeneSpalte = IntegerAusSpalten(mitte, 4, 3);
                    r.GefundeneZeile = IntegerAusSpalten(mitte, 1, 3);
                }
                if (mitten.Ende() &&
                    ausserhalbDerZelle(ecke, e, n, r.AbweichungRechtswert, r.AbweichungHochwert))
                    ergebnis = 0;
            }
        }
    } catch (const platform::RuntimeError &) {
        // A missing or broken file: the site counts as outside this grid, unless a centre was
        // already accepted.
    }
}

std::string kilometer(float meter)
{
    return CStr(static_cast<float>(std::fabs(meter) / 1000));
}

} // namespace

void RasterfeldSuchenRegional(Programm &p)
{
    suchen(p, p.vorgaben.RasterRegionalMt, p.vorgaben.RasterRegionalGt, false, p.bemessung.PruefungOk);
}

void RasterfeldSuchenBund(Programm &p)
{
    suchen(p, p.vorgaben.RasterBundMt, p.vorgaben.RasterBundGt, true, p.regen.ImBundesraster);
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
