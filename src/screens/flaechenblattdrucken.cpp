#include "screens/flaechenblattdrucken.h"

#include "common/zahlen.h"
#include "frame/druckrahmen.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "reports/berichtsseite.h"

#include <string>

namespace ruvo {

namespace {

// Left edges of the columns, shared by head, rows and sums so that they stay in line.
constexpr float SpalteName = 1150, SpalteBefestigung = 3450, SpalteFlaeche = 7200, SpaltePsi = 8650,
                SpalteAu = 9800;

std::string OhneRandblanks(const std::string &text)
{
    const auto anfang = text.find_first_not_of(' ');
    // Empty or all blank: npos as the start would make substr throw std::out_of_range.
    if (anfang == std::string::npos)
        return "";
    // For " ab " the first position is 1 and the last 2, so 2 - 1 + 1 = 2 characters are kept.
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

// A number as the printer prints one: a blank for the plus sign, the value, a blank.
std::string Zahl(float wert)
{
    const std::string text = CStr(wert);
    return (wert < 0 ? text : " " + text) + " ";
}

// 90 times the macron, code 175 of the ANSI code page: a line at the top of the cell.
std::string Strich()
{
    std::string strich;
    for (int i = 0; i < 90; ++i)
        strich += "\u00AF";
    return strich;
}

class Seite
{
public:
    explicit Seite(platform::PrinterDevice &d)
        : d_(d)
    {
    }
    // An empty text leaves no mark on the page and is not printed.
    void text(float y, float x, const std::string &text)
    {
        if (text.empty())
            return;
        d_.setCurrentY(y);
        d_.setCurrentX(x);
        d_.print(text);
    }
    // On the line after the one printed last.
    void folgezeile(float x, const std::string &text)
    {
        // The height is the one the last print left behind, so call this directly after the text
        // it belongs under.
        d_.setCurrentX(x);
        d_.print(text);
    }

private:
    platform::PrinterDevice &d_;
};

} // namespace

void FlaechenblattDrucken(Programm &p)
{
    try {
        platform::PrinterDevice &drucker = DruckBeginnen(p, p.formular("Flächenblatt"));
        auto &d = p.projekt;
        platform::Form &projekt = p.formular("Versickerung");
        d.Projektname = projekt.Fld(0).Text();
        d.Projektdatum = OhneRandblanks(projekt.Fld(1).Text());
        d.Projektbemerkung = projekt.Fld(2).Text();
        const std::string strich = Strich();

        drucker.setFontSize(10);
        drucker.setFontBold(false);
        Seite s(drucker);
        s.text(800, 1150, "Ruvo - Programm des Morvat");
        s.text(800, 9200, p.vorgaben.VersionText);
        // The name ends a blank's width before the date, as on the design report.
        const float datum = 9200;
        const float raum = datum - drucker.textWidth(" ") - 1150;
        s.text(1800, 1150, Gekuerzt("Station:" + d.Projektname, [&](const std::string &t) {
                   return drucker.textWidth(t) <= raum;
               }));
        s.text(1800, datum, "Datum : ");
        s.text(1800, 10005, d.Projektdatum);
        s.folgezeile(1150, "Bemerkung :" + d.Projektbemerkung);
        s.text(2600, 1150, " D E T A I L L I E R T E   F L Ä C H E N E R M I T T L U N G");

        s.text(3130, SpalteName, "Flächen");
        s.text(3130, SpalteBefestigung, "Art der Befestigung");
        s.text(3130, SpalteFlaeche, "A    in m²");
        s.text(3200, SpalteFlaeche + 150, "E");
        const std::string schrift = drucker.fontName();
        drucker.setFontName("Symbol");
        s.text(3130, SpaltePsi, "Y");
        drucker.setFontName(schrift);
        s.text(3200, SpaltePsi + 150, "m");
        s.text(3130, SpalteAu, "A   in m²");
        s.text(3200, SpalteAu + 150, "u");
        s.text(3450, SpalteName, strich);

        const auto &w = p.flaechenblatt;
        for (int i = 0; i < 10; ++i) {
            const float y = 3600.0f + 300.0f * static_cast<float>(i);
            s.text(y, SpalteName, d.FlaechenName[i]);
            s.text(y, SpalteBefestigung, d.FlaechenBefestigung[i]);
            s.text(y, SpalteFlaeche, d.FlaechenAE[i]);
            s.text(y, SpaltePsi, d.FlaechenPsi[i]);
            const float au = Round(w.FlaechenAuWert[i], 3);
            const bool zeileLeer = d.FlaechenName[i].empty() && d.FlaechenBefestigung[i].empty() &&
                                   d.FlaechenAE[i].empty() && d.FlaechenPsi[i].empty();
            if (au != 0 || !zeileLeer)
                s.text(y, SpalteAu, Zahl(au));
        }
        s.text(6600, SpalteName, strich);
        s.text(6650, SpalteName, strich);
        s.text(6800, SpalteFlaeche, Zahl(w.SummeAE));
        s.text(6800, SpalteAu, Zahl(Round(d.SummeAu, 3)));

        DruckBeenden(p);
        StandarddruckerSetzen(p);
    } catch (const platform::RuntimeError &) {
        // Cancel in the dialog or a printer fault: nothing more is printed.
    }
}

} // namespace ruvo
