/*
 * Brings the current form to the screen and formats parts of its rich-text labels from a fixed
 * table. The table is searched by form name and gives, label by label, the character ranges to
 * lower or to set in another font. Callers set `AktuellesFormular` first; `FormularZeigen` copies
 * it to `BeschriftungsFormular`, which the formatting reads. Each step of showing has its own
 * error guard, so a form whose labels fail is still shown.
 */
#include "frame/schirm.h"

#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <vector>

namespace ruvo {

namespace {

// One formatted range of a label: start and length in characters; `symbol` sets it in the font
// "Symbol" (the Y then shows as Psi), otherwise it is lowered as a subscript.
struct Bereich
{
    // Counts from 0: {1, 5} leaves the first character alone and formats the second to the sixth.
    int start = 0;
    int laenge = 0;
    // Entries written with two numbers leave this false and so mean a subscript.
    bool symbol = false;
};

// A label with its ranges, applied in the order listed; `RTB10` of "Mulde" lowers two separate
// characters, at 18 and at 21.
struct Beschriftung
{
    const char *name;
    std::vector<Bereich> bereiche;
};

// A form without an entry here is shown with its labels as they are.
struct Formularbeschriftung
{
    const char *formular;
    std::vector<Beschriftung> beschriftungen;
};

// Covers exactly one character, so an index after the Psi needs its own range: {Psi(47), {48, 1}}
// sets character 47 in "Symbol" and lowers character 48.
constexpr Bereich Psi(int start)
{
    return Bereich{start, 1, true};
}

// The labels of each form in the order they are formatted; the positions count the characters of
// the labels' stored texts.
const std::vector<Formularbeschriftung> &Tabelle()
{
    // Built at the first call and shared by reference afterwards. Whoever changes a label's text
    // must adjust its positions here, or the wrong characters are lowered.
    static const std::vector<Formularbeschriftung> tabelle = {
        {"Becken",
         {{"RTB1", {{1, 1}}},
          {"RTB2", {{1, 2}}},
          {"RTB3", {{1, 1}}},
          {"RTB4", {{1, 5}}},
          {"RTB5", {{1, 1}}},
          {"RTB6", {{1, 1}}},
          {"RTB7", {{1, 1}}},
          {"RTB8", {{9, 2}}},
          {"RTB9", {{24, 3}}},
          {"RTB10", {{18, 1}, {21, 1}}},
          {"RTB11", {{25, 1}}},
          {"RTB12", {{12, 1}}},
          {"RTB13", {{31, 1}}},
          {"RTB14", {{17, 1}}},
          {"RTB15", {{26, 1}}},
          {"RTB16", {{27, 1}, {30, 1}}}}},
        {"Fläche",
         {{"RTB1", {{1, 1}}},
          {"RTB2", {{1, 2}}},
          {"RTB3", {{1, 1}}},
          {"RTB4", {{21, 1}}},
          {"RTB8", {{9, 2}}},
          {"RTB9", {{24, 3}}},
          {"RTB13", {{31, 1}}}}},
        {"Mulde",
         {{"RTB1", {{1, 1}}},
          {"RTB2", {{1, 2}}},
          {"RTB3", {{1, 1}}},
          {"RTB4", {{1, 5}}},
          {"RTB5", {{1, 1}}},
          {"RTB6", {{15, 1}}},
          {"RTB7", {{1, 1}}},
          {"RTB8", {{9, 2}}},
          {"RTB9", {{24, 3}}},
          {"RTB10", {{18, 1}, {21, 1}}},
          {"RTB13", {{25, 1}}},
          {"RTB14", {{17, 1}}}}},
        {"RigMul", {{"RTB1", {{1, 1}}},   {"RTB2", {{1, 2}}},
                    {"RTB3", {{1, 1}}},   {"RTB4", {{1, 5}}},
                    {"RTB5", {{1, 3}}},   {"RTB6", {{1, 1}}},
                    {"RTB7", {{1, 1}}},   {"RTB8", {{9, 2}}},
                    {"RTB9", {{13, 5}}},  {"RTB10", {{13, 1}, {16, 1}}},
                    {"RTB11", {{15, 1}}}, {"RTB12", {{13, 5}}},
                    {"RTB13", {{25, 1}}}, {"RTB14", {{23, 3}}},
                    {"RTB15", {{14, 1}}}, {"RTB16", {{12, 1}}},
                    {"RTB17", {{12, 1}}}, {"RTB18", {{22, 2}}},
                    {"RTB19", {{1, 1}}},  {"RTB20", {{1, 1}}},
                    {"RTB21", {{1, 1}}},  {"RTB22", {{1, 1}}},
                    {"RTB23", {{1, 3}}},  {"RTB24", {{1, 1}}},
                    {"RTB25", {{1, 1}}}}},
        {"Rigole",
         {{"RTB1", {{1, 1}}},
          {"RTB2", {{1, 2}}},
          {"RTB3", {{1, 1}}},
          {"RTB6", {{1, 1}}},
          {"RTB7", {{1, 1}}},
          {"RTB8", {{9, 2}}},
          {"RTB9", {{27, 2}}},
          {"RTB11", {{14, 1}}},
          {"RTB12", {{24, 3}}},
          {"RTB13", {{25, 1}}},
          {"RTB19", {{1, 1}}},
          {"RTB20", {{1, 1}}},
          {"RTB21", {{1, 1}}},
          {"RTB22", {{1, 1}}}}},
        {"Schacht",
         {{"RTB1", {{1, 1}}},
          {"RTB2", {{1, 2}}},
          {"RTB3", {{1, 1}}},
          {"RTB4", {{1, 1}}},
          {"RTB5", {{1, 2}}},
          {"RTB6", {{1, 1}}},
          {"RTB7", {{1, 1}}},
          {"RTB8", {{9, 2}}},
          {"RTB12", {{24, 3}}},
          {"RTB13", {{25, 1}}},
          {"RTB15", {{28, 3}}},
          {"RTB16", {{28, 6}}},
          {"RTB21", {{1, 1}}},
          {"RTB22", {{1, 1}}},
          {"RTB23", {{1, 3}}}}},
        {"Flächenblatt", {{"RTB1", {{1, 3}}}, {"RTB2", {Psi(0), {1, 1}}}, {"RTB3", {{1, 1}}}}},
        {"Versickerung",
         {{"RTB1", {{1, 1}}}, {"RTB2", {{1, 2}}}, {"RTB3", {{1, 1}}}, {"RTB4", {{1, 3}}}}},
        {"SOSH1", {{"RTB1", {Psi(0), {1, 1}}}, {"RTB2", {Psi(47), {48, 1}}}}},
    };
    return tabelle;
}

} // namespace

// The labels are formatted before `Show`, because with a modal picker anything after it runs only
// once the picker has closed.
void FormularZeigen(Programm &p)
{
    using platform::skipOnError;
    skipOnError([&] { p.blatt.BeschriftungsFormular = p.blatt.AktuellesFormular; });
    skipOnError([&] { BeschriftungFormatieren(p); });
    // A child window shows at once; a picker is modal and has closed itself when this returns.
    skipOnError([&] { p.aktuell().Show(); });
    // A picker that has closed is not loaded again only to be placed.
    skipOnError([&] {
        // The name is read again after `Show`: if it changed while a picker was open, the form
        // that is current now is moved, not the picker.
        if (platform::Form *f = p.desktop.loadedForm(p.blatt.AktuellesFormular))
            f->Move(0, 0);
    });
    // Guarded apart from the move, so a form that cannot be moved still comes to the front.
    skipOnError([&] {
        if (platform::Form *f = p.desktop.loadedForm(p.blatt.AktuellesFormular))
            f->ZOrder();
    });
}

// Has no error guard of its own: an error leaves the remaining labels unformatted, keeps those
// already done and passes to the caller, where `FormularZeigen` skips it.
void BeschriftungFormatieren(Programm &p)
{
    // The offset is in twips, 20 to a point, so -60 lowers a subscript by 3 points.
    p.vorgaben.TiefstellVersatz = -60;
    // A copy, so one form is worked through to the end even if a call in the loop should change
    // the shared name.
    const std::string name = p.blatt.BeschriftungsFormular;
    for (const Formularbeschriftung &eintrag : Tabelle()) {
        if (!platform::sameName(name, eintrag.formular))
            continue;
        for (const Beschriftung &b : eintrag.beschriftungen) {
            for (const Bereich &bereich : b.bereiche) {
                // Font and offset act on the label's current selection, so start and length must
                // be set before either of them.
                platform::Control &label = p.formular(name).control(b.name);
                label.setSelStart(bereich.start);
                label.setSelLength(bereich.laenge);
                if (bereich.symbol)
                    label.setSelFontName("Symbol");
                else
                    label.setSelCharOffset(p.vorgaben.TiefstellVersatz);
            }
        }
        // Each form has one entry, so the search ends at the first match.
        return;
    }
}

} // namespace ruvo
