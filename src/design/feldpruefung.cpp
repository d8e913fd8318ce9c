#include "design/feldpruefung.h"

#include "common/typen.h"
#include "common/zahlen.h"
#include "frame/programm.h"
#include "platform/control.h"
#include "platform/runtime_error.h"
#include "platform/utf8.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace ruvo {

using platform::RuntimeError;

namespace {

// The form that shows a sheet; empty for a number that names none.
std::string formularDesBlatts(int16_t blatt)
{
    switch (blatt) {
    case BlattProjektformular:
        return "Versickerung";
    case BlattFlaeche:
        return "Fläche";
    case BlattMulde:
        return "Mulde";
    case BlattRigole:
        return "Rigole";
    case BlattRigMul:
        return "RigMul";
    case BlattSchacht:
        return "Schacht";
    case BlattBecken:
        return "Becken";
    case BlattFlaechenblatt:
        return "Flächenblatt";
    default:
        return "";
    }
}

// The field of a sheet's form, or none when the form is not open or lacks it. A check must not
// open a form of its own accord.
platform::Control *feldDesBlatts(Programm &p, int16_t blatt, int feld)
{
    const std::string name = formularDesBlatts(blatt);
    if (name.empty())
        return nullptr;
    platform::Form *formular = p.desktop.loadedForm(name);
    return formular ? formular->findControl("Fld", feld) : nullptr;
}

struct Typzeile
{
    int16_t blatt;
    std::vector<std::pair<int, int>> typ1, typ2, typ3; // ranges of field indexes, first to last
};

const std::vector<Typzeile> &Typtabelle()
{
    static const std::vector<Typzeile> tabelle = {
        {BlattProjektformular, {{15, 15}}, {{16, 16}}, {{21, 21}}},
        {BlattFlaeche, {{16, 16}}, {{1, 3}, {15, 15}}, {}},
        {BlattMulde, {}, {{2, 2}, {15, 17}}, {}},
        {BlattRigole, {{19, 20}, {31, 31}}, {{2, 2}, {15, 18}}, {}},
        {BlattRigMul, {{26, 29}}, {{2, 2}, {15, 16}, {20, 23}, {25, 25}, {30, 30}}, {{24, 24}}},
        {BlattSchacht, {{16, 17}}, {{2, 2}, {15, 15}, {30, 32}}, {{26, 26}}},
        {BlattBecken, {{16, 16}}, {{1, 3}, {15, 15}, {17, 17}, {29, 30}}, {}},
        {BlattFlaechenblatt, {{23, 32}}, {{33, 42}}, {}},
    };
    return tabelle;
}

// Whole numbers: "3,0" passes, "2,5" does not.
bool ganzeZahlOk(const std::string &text)
{
    if (text == ",")
        return false;
    if (text.empty())
        return true;
    try {
        const float x = CSng(text);
        const int32_t n = CLng(text);
        return n >= 0 && double(x) == double(n);
    } catch (const RuntimeError &) {
        return false;
    }
}

bool zahlOk(const std::string &text)
{
    if (text.empty())
        return true;
    try {
        return !(CSng(text) < 0);
    } catch (const RuntimeError &) {
        return false;
    }
}

// What a refused text or key of a number field is told.
std::string TypMeldung(int16_t typ)
{
    return typ == 1 ? "Eingabe nur ganze positive Zahlen." : "Eingabe nur positive Zahlen.";
}

bool istZiffer(int key)
{
    return key >= '0' && key <= '9';
}

int typTaste(int16_t typ, int key)
{
    switch (typ) {
    case 1:
        return key == 8 || istZiffer(key) ? key : 0;
    case 2:
        if (key == '.')
            key = ',';
        return key == 8 || key == ',' || istZiffer(key) ? key : 0;
    case 3:
        if (key == '.')
            key = ',';
        return key == 8 || key == ',' || key == '-' || key == 'E' || key == 'e' || istZiffer(key)
                   ? key
                   : 0;
    default:
        return key;
    }
}

// Whether the field keeps a comma outside its selection, which a typed key replaces.
bool zweitesKomma(const platform::Control &feld)
{
    namespace utf8 = platform::utf8;
    const std::string &text = feld.Text();
    const std::size_t laenge = utf8::length(text);
    const std::size_t start = std::min<std::size_t>(std::max(feld.SelStart(), 0), laenge);
    const std::size_t auswahl =
        std::min<std::size_t>(std::max(feld.SelLength(), 0), laenge - start);
    const std::string bleibt = utf8::substr(text, 0, start) + utf8::substr(text, start + auswahl);
    return bleibt.find(',') != std::string::npos;
}

} // namespace

int TasteFiltern(Programm &p, int16_t typ, const platform::Control &feld, int key)
{
    int genommen = typTaste(typ, key);
    // A second comma would make the number unreadable, and the check would then empty the field.
    if ((typ == 2 || typ == 3) && genommen == ',' && zweitesKomma(feld))
        genommen = 0;
    // Enter and the other control keys have their own meaning; a tab comes only with a paste.
    const bool sichtbar = key >= 0x20 || key == '\t';
    if (genommen == 0 && sichtbar)
        p.MsgBox(TypMeldung(typ), p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
    return genommen;
}

bool LaengeMelden(Programm &p, int16_t typ, const platform::Control &feld)
{
    if (typ < 1 || typ > 3)
        return false;
    p.MsgBox("Die Eingabe ist auf " + std::to_string(feld.MaxLength()) + " Zeichen begrenzt.",
             p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
    return true;
}

void FeldtypenSetzen(Programm &p)
{
    auto &b = p.bemessung;
    b.FeldTyp.fill(0);
    for (int i = 4; i <= 11; ++i)
        b.FeldTyp[i] = 1;
    const int16_t blatt = p.blatt.AktivesBlatt;
    for (const Typzeile &zeile : Typtabelle()) {
        if (zeile.blatt != blatt)
            continue;
        auto setzen = [&](const std::vector<std::pair<int, int>> &bereiche, int16_t typ) {
            for (const auto &[erstes, letztes] : bereiche)
                for (int i = erstes; i <= letztes; ++i)
                    b.FeldTyp[i] = typ;
        };
        setzen(zeile.typ1, 1);
        setzen(zeile.typ2, 2);
        setzen(zeile.typ3, 3);
    }
    if (blatt == BlattFlaechenblatt)
        if (platform::Control *feld = feldDesBlatts(p, blatt, p.blatt.AktFeld))
            b.FeldText = feld->Text();
    b.FeldBlatt = blatt;
}

int16_t AktuellerFeldtyp(Programm &p)
{
    FeldtypenSetzen(p);
    const int feld = p.blatt.AktFeld;
    const auto &typen = p.bemessung.FeldTyp;
    return feld >= 0 && feld < static_cast<int>(typen.size())
               ? typen[static_cast<std::size_t>(feld)]
               : int16_t{0};
}

void FeldPruefen(Programm &p)
{
    auto &b = p.bemessung;
    const int feld = p.blatt.AktFeld;
    if (feld < 0 || feld > 70)
        return;
    if (b.FeldBlatt >= BlattProjektformular && b.FeldBlatt <= BlattBecken)
        if (platform::Control *c = feldDesBlatts(p, b.FeldBlatt, feld))
            b.FeldText = c->Text();

    const int16_t typ = b.FeldTyp[feld];
    bool abgelehnt = false;
    switch (typ) {
    case 1:
        abgelehnt = !ganzeZahlOk(b.FeldText);
        break;
    case 2:
    case 3:
        abgelehnt = !zahlOk(b.FeldText);
        break;
    default:
        break;
    }
    if (!abgelehnt)
        return;

    p.MsgBox(TypMeldung(typ), p.vorgaben.StilFehler, p.vorgaben.TitelFehler);
    // A closed form is not opened for this, and a hidden one cannot take the focus: the check
    // then ends quietly.
    platform::skipOnError([&] {
        if (platform::Control *c = feldDesBlatts(p, p.blatt.AktivesBlatt, feld)) {
            c->setText("");
            // Emptying fires the form's Change, which may have closed the form.
            if (platform::Control *wieder = feldDesBlatts(p, p.blatt.AktivesBlatt, feld))
                wieder->SetFocus();
        }
    });
}

} // namespace ruvo
