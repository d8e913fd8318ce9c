#include "frame/los.h"

#include "common/textdatei.h"
#include "common/zahlen.h"
#include "frame/pfadermitteln.h"
#include "frame/programm.h"
#include "platform/runtime_error.h"

#include <filesystem>

namespace ruvo {

namespace {

// Every number is typed, shown and stored with a decimal comma; a system set up otherwise would
// read and write wrong values.
bool DezimalkommaEingestellt(Programm &p)
{
    std::string probe = Format(1.1, "0.0", p.desktop.services().regional.decimalSeparator());
    return probe.size() >= 2 && probe[1] == ',';
}

void StandardwerteSetzen(Programm &p)
{
    Vorgaben &v = p.vorgaben;
    p.projekt.SchachtartText = "Schacht Typ A";
    p.projekt.BeckenartText = "Ja, Beckensohle ist 100 % durchlässig";
    v.TitelFehler = "Fehler";
    v.TitelWarnung = "Warnung";
    v.TitelFrage = "Frage";
    v.TitelHinweis = "Hinweis";
    v.ProjektEndung = ".vrs";
    p.projekt.Regendatei.clear();
    p.blatt.RegenKontext = 0;
    p.projekt.AuHerkunft = 0;
    v.VersionText = "Version 01/2018";
    v.StilFehler = StilFehler;
    v.StilWarnung = StilWarnung;
    v.StilFrage = StilFrage;

    v.WiederkehrzeitMin = 0.5f;
    v.WiederkehrzeitMax = 100.0f;
    v.DatenGeaendert = 0;
    v.DauerMinuten = Vorgaben{}.DauerMinuten;
    v.DauerTexte = Vorgaben{}.DauerTexte;
    p.blatt.AktFeld = 1000;
    v.FarbeBlau = FarbeBlau;
    v.FarbeWeiss = FarbeWeiss;
    v.FarbeSchwarz = FarbeSchwarz;
    v.FarbeGrau = FarbeGrau;

    p.blatt.LetztesFeld = 0;
    p.regen.RegenArt = RegenArtKeine;
    p.regen.RegenArtAktiv = RegenArtUnbestimmt;
}


// The two lines of the settings file. A shorter file gives empty paths for the missing lines and a
// file that cannot be read gives none: neither may keep the program from starting.
void EinstellungenLesen(Programm &p)
{
    Vorgaben &v = p.vorgaben;
    v.LetzterProjektpfad.clear();
    v.LetzterRegenpfad.clear();
    const std::filesystem::path pfad = EinstellungsdateiPfad(p);
    // The reader itself refuses what is no regular file, once it has it open.
    try {
        TextLeser datei(pfad);
        std::string projektpfad, regenpfad;
        if (!datei.Ende())
            projektpfad = datei.ZeileLesen();
        if (!datei.Ende())
            regenpfad = datei.ZeileLesen();
        v.LetzterProjektpfad = projektpfad;
        v.LetzterRegenpfad = regenpfad;
    } catch (const platform::RuntimeError &) {
    }
}

} // namespace

void DatenpfadeSetzen(Programm &p)
{
    Vorgaben &v = p.vorgaben;
    auto datei = [&p](const char *name) {
        return OrdnerPfad(p, platform::SpecialFolder::CommonProgramFiles) + "/Qen/" + name;
    };
    v.RasterRegionalMt = datei("R2010mt.Vmk");
    v.RasterRegionalGt = datei("R2010gt.Vmk");
    v.RasterBundMt = datei("R2010mt.BRD");
    v.RasterBundGt = datei("R2010gt.BRD");
    v.ParameterDateiU = datei("para2010.uuu");
    v.ParameterDateiW = datei("para2010.www");
}

void Main(Programm &p)
{
    if (!DezimalkommaEingestellt(p)) {
        // The text speaks of a point whatever the separator is.
        p.MsgBox("Das Dezimaltrennzeichen ist auf Punkt eingestellt. Bitte stellen Sie auf Komma "
                 "um!!",
                 0, "");
        p.desktop.end();
        return;
    }
    try {
        StandardwerteSetzen(p);
        DatenpfadeSetzen(p);
        EinstellungenLesen(p);
        p.blatt.AktuellesFormular = "Startblatt";
        p.aktuell();
        p.blatt.Fensterebene = 0;
        p.formular("MDIForm1").Show();
        platform::Form &startblatt = p.aktuell();
        startblatt.Show();
        startblatt.Move(0, 0);
    } catch (const platform::RuntimeError &) {
        // A start that fails before its window is open leaves nothing to work with.
        platform::Form *haupt = p.desktop.mainForm();
        if (!haupt || !haupt->Visible())
            p.desktop.end();
    }
}

} // namespace ruvo
