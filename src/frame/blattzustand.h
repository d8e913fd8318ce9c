#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ruvo {

// Which sheet is active, which form the shared procedures work on and which window is in
// charge. Form references are form names: a form used after it was unloaded is loaded afresh,
// as the window system does with any form it is asked for.
struct Blattzustand
{
    int16_t AktivesBlatt = 0;
    std::string AktuellesFormular;
    int16_t LetztesFeld = 0;
    int16_t LetztesFeldGemerkt = 0;
    int16_t LetztesFeldDruck = 0;
    std::array<int16_t, 2> ErgebnisFelder{0, 0}; // first, last
    int16_t AuHerkunftFeld = 0;
    int16_t InterpoliertFeld = 0;
    int16_t RegenQuelleFeld = 0;
    std::string RueckkehrFormular;
    int16_t AktFeld = 1000;    // 1000: no field
    int16_t GemerktesFeld = 0; // `AktFeld` kept while "Rechnen" runs
    int16_t Fensterebene = 0;
    // 1 while the standard statistics are shown from the project form: its field checks are off.
    int16_t StatistikAnzeige = 0;
    int16_t RegenKontext = 0;
    int16_t AusProjekt = 0;
    std::array<int16_t, 2> HauptfensterPos{0, 0}; // top, left in twips
    int16_t FrageAntwort = 0;
    std::string BeschriftungsFormular; // the window whose rich-text labels are being formatted
};

// While the program writes into a form, no field is current: the forms' Change reactions are
// for the user's own edits of the current field, and a text the program fills in is none. The
// field that was current comes back at the end of the scope.
class OhneAktFeld
{
public:
    explicit OhneAktFeld(Blattzustand &z)
        : z_(z)
        , feld_(z.AktFeld)
    {
        z_.AktFeld = 1000;
    }
    ~OhneAktFeld() { z_.AktFeld = feld_; }
    OhneAktFeld(const OhneAktFeld &) = delete;
    OhneAktFeld &operator=(const OhneAktFeld &) = delete;

private:
    Blattzustand &z_;
    int16_t feld_;
};

} // namespace ruvo
