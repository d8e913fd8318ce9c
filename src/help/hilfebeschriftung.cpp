#include "help/hilfebeschriftung.h"

#include "frame/programm.h"
#include "platform/runtime_error.h"
#include "platform/utf8.h"

#include <string_view>
#include <vector>

namespace ruvo {

namespace {

enum class Art {
    Tief,        // an index: lowered by TiefstellVersatz in the same size
    Symbol,      // shown in the font "Symbol"
    KleinUndTief // a small index of its own: 8 pt, then lowered
};

// One range of a label, found by the characters it covers: the `vorkommen`-th occurrence (from 1)
// of `anker` in the label's stored text, from `versatz` characters into it, `laenge` long.
struct Bereich
{
    const char *label;
    const char *anker;
    int vorkommen;
    int versatz;
    int laenge;
    Art art;
};

// The index of the symbol written as `anker`: everything after its first letter.
constexpr Bereich Index(const char *label, const char *anker, int vorkommen, int laenge)
{
    return Bereich{label, anker, vorkommen, 1, laenge, Art::Tief};
}

constexpr Bereich Zeichen(const char *label, const char *anker, int vorkommen, int versatz)
{
    return Bereich{label, anker, vorkommen, versatz, 1, Art::Symbol};
}

struct Fensterbereiche
{
    const char *fenster;
    std::vector<Bereich> bereiche;
};

// The windows in the order they are tested, their ranges in the order they are applied.
const std::vector<Fensterbereiche> &Tabelle()
{
    static const std::vector<Fensterbereiche> tabelle = {
        {"Hilfe_Ueberschreitung",
         {Zeichen("RTB1", "n ³", 1, 2), Zeichen("RTB1", "Tn £", 1, 3), Index("RTB1", "Tn", 1, 1),
          Zeichen("RTB2", "£", 1, 0), Zeichen("RTB2", "£", 2, 0)}},
        {"Hilfe_Zuschlag",
         {Index("RTB1", "fz", 1, 1), Index("RTB2", "fz", 1, 1), Index("RTB3", "fz", 1, 1)}},
        {"Hilfe_Durchlaessig",
         {Index("RTB1", "kf", 1, 1), Index("RTB1", "kf", 2, 1), Index("RTB1", "kf", 3, 1),
          Index("RTB2", "kf,u", 1, 3), Index("RTB2", "kf", 2, 1),
          Bereich{"RTB2", "Tabelle B.1", 1, 0, 11, Art::KleinUndTief}, Index("RTB3", "kf", 1, 1),
          Index("RTB3", "kf", 2, 1), Index("RTB4", "kf", 1, 1), Index("RTB4", "kf,u", 1, 3)}},
        {"Hilfe_Abflusswirksam",
         {Index("RTB1", "Au", 1, 1), Zeichen("RTB2", "S(", 1, 0), Zeichen("RTB2", "Ym,i", 1, 0),
          Index("RTB2", "Au", 1, 1), Index("RTB2", "AE,i", 1, 3), Index("RTB2", "Ym,i", 1, 3),
          Zeichen("RTB3", "Ym", 1, 0), Index("RTB3", "Ym", 1, 1), Index("RTB4", "Au", 1, 1)}},
        {"Hilfe_Anwendung",
         {Index("RTB1", "AE", 1, 1), Zeichen("RTB2", "³", 1, 0), Zeichen("RTB2", "£", 1, 0),
          Index("RTB2", "Tn", 1, 1), Index("RTB3", "Au", 1, 1), Index("RTB3", "qs", 1, 1),
          Zeichen("RTB3", "³", 1, 0), Index("RTB4", "kf", 1, 1)}},
        {"Hilfe3", {Zeichen("RTB1", "Ym", 1, 0), Index("RTB1", "Ym", 1, 1)}},
        {"Hilfe5",
         {Zeichen("RTB1", "Ym", 1, 0), Index("RTB1", "Ym", 1, 1), Index("RTB2", "Au", 1, 1),
          Index("RTB2", "As", 1, 1), Index("RTB3", "uD", 1, 1), Index("RTB3", "wD", 1, 1),
          Index("RTB5", "kf", 1, 1), Index("RTB6", "sRR", 1, 2), Index("RTB7", "sR", 1, 1),
          Index("RTB8", "qDr", 1, 2), Index("RTB9", "Qs", 1, 1), Index("RTB10", "Qzu", 1, 2),
          Index("RTB12", "rD,n", 1, 3), Index("RTB13", "rT", 1, 1), Index("RTB14", "hN,T", 1, 3),
          Index("RTB15", "fZ", 1, 1), Index("RTB16", "AE", 1, 1), Index("RTB17", "Au", 1, 1),
          Index("RTB18", "sR", 1, 1)}},
    };
    return tabelle;
}

// Where the range starts, in characters of the label's text.
int Anfang(const platform::Control &label, const Bereich &b)
{
    const std::string &text = label.Text();
    std::size_t pos = std::string::npos;
    for (int n = 0; n < b.vorkommen; ++n) {
        pos = text.find(b.anker, pos == std::string::npos ? 0 : pos + 1);
        if (pos == std::string::npos)
            throw platform::RuntimeError(platform::RuntimeError::InvalidCall,
                                         label.displayName() + ": \"" + b.anker + "\" fehlt");
    }
    return static_cast<int>(platform::utf8::length(std::string_view(text).substr(0, pos))) +
           b.versatz;
}

} // namespace

void HilfeBeschriftungFormatieren(Programm &p)
{
    p.vorgaben.TiefstellVersatz = -60;
    const std::string name = p.blatt.BeschriftungsFormular;
    for (const Fensterbereiche &eintrag : Tabelle()) {
        if (!platform::sameName(name, eintrag.fenster))
            continue;
        for (const Bereich &b : eintrag.bereiche) {
            platform::Control &label = p.formular(name).control(b.label);
            label.setSelStart(Anfang(label, b));
            label.setSelLength(b.laenge);
            switch (b.art) {
            case Art::Symbol:
                label.setSelFontName("Symbol");
                break;
            case Art::KleinUndTief:
                label.setSelFontSize(8);
                label.setSelCharOffset(p.vorgaben.TiefstellVersatz);
                break;
            case Art::Tief:
                label.setSelCharOffset(p.vorgaben.TiefstellVersatz);
                break;
            }
        }
        return;
    }
}

} // namespace ruvo
