#pragma once

#include "frame/projektdaten.h"
#include "platform/design.h"
#include "platform/desktop.h"
#include "platform/form.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace ruvo {

struct Programm;

// The drain pipes of the trench and the swale-trench: the count field, the fields its value
// switches, and the ones an empty count sets to "0".
struct Rohrschaltung
{
    int anzahlFeld;
    std::vector<int> rohrFelder;
    std::vector<int> beiLeererAnzahl;
};

// What the six facility forms do alike: the key filter of the fields, results that follow the
// inputs, the checks on leaving a field, the surcharge-factor box, staying in front, and the
// menus "Datei", "Versickerungsart", "Rechnen" and "Zurück". A member says through its hooks
// which changes empty its results and which checks its fields have of their own.
class AnlagenFormular : public platform::Form
{
public:
    // `fzText`: the project datum the surcharge-factor box keeps its text in; nullptr on a form
    // whose box only empties the results (or that has none).
    AnlagenFormular(platform::Desktop &desktop, Programm &p, const platform::FormDesign &design,
                    int16_t blatt, std::string ProjektDaten::*fzText);

    void onClick(platform::Control &c) override;
    void onGotFocus(platform::Control &c) override;
    void onKeyPress(platform::Control &c, int &key) override;
    bool onTooLong(platform::Control &c) override;
    void onChange(platform::Control &c) override;
    void onLostFocus(platform::Control &c) override;
    void onDeactivate() override;
    void onMenu(platform::MenuItem &item) override;

protected:
    // Whether a change of field `geaendert` empties the results; `AktFeld` is the current field.
    virtual bool leertErgebnisse(int geaendert) const = 0;
    // Runs after the results rule on every change of a field.
    virtual void feldGeaendert(platform::Control &) {}
    // The form's own checks when field `verlassen` loses the focus, after the single-field
    // check. Without an override: the exceedance frequency n.
    virtual void feldPruefungen(platform::Control &verlassen);
    // Before "Speichern", "Drucken", a change of kind and "Rechnen".
    virtual void artMerken() {}

    void rohrAnzahlGeaendert(const Rohrschaltung &r);
    void rohrAnzahlVerlassen(const Rohrschaltung &r);

    // An exceedance frequency in field `feld`, the current one: filled and below 0.1 (and,
    // with `abNull`, not below 0) it is refused. Whether it was.
    bool haeufigkeitPruefen(platform::Control &verlassen, int feld, const std::string &meldung,
                            bool abNull = false);
    // The storage coefficient s_R in field `feld`: 0 and above 1 are refused, and `AktFeld`
    // becomes 0. Whether it was refused.
    bool speicherkoeffizientPruefen(int feld);

    // The box titled "Fehler"; then `feld` is emptied and gets the focus back.
    void ablehnen(platform::Control &feld, const std::string &meldung);
    void fehler(const std::string &meldung);
    bool gefuellt(int feld) { return !Fld(feld).Text().empty(); }
    float wert(int feld); // raises for a text that is no number
    bool aktFeldIst(std::initializer_list<int> felder) const;
    void ergebnisseLeeren();
    void feldSperren(int feld, bool gesperrt);

    Programm &p_;

    static const std::string HaeufigkeitMeldung;

private:
    void faktorGeaendert(platform::Control &box);
    void faktorVerlassen(platform::Control &box);
    void speichern();
    void drucken();
    void rechnen();
    // "Versickerungsart" and "Zurück": after a passed check the inputs go into the project data
    // and this form is closed before sheet `naechstesBlatt` is activated.
    void verlassen(int16_t naechstesBlatt);

    int16_t blatt_;
    std::string ProjektDaten::*fzText_;
    bool leeren_ = false;       // the results being emptied: their own Change does nothing
    bool rohrSchalten_ = false; // the pipe fields being switched by the count
};

} // namespace ruvo
