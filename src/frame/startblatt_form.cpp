/*
 * Builds the fixed description of the start page: window properties, banner, pictures, title texts
 * and the menu tree. The constructor of `StartblattForm` passes it to the platform's form, and
 * `onMenu` later decides by the names and indexes given here. The two pictures arrive as lists of
 * drawing steps made for the sizes of their controls.
 */
#include "common/typen.h"
#include "frame/startblatt.h"
#include "frame/startblatt_bilder.h"

#include <string>

namespace ruvo {

namespace {

// Shared by the form, the banner shapes and the labels on them, so that no edges show between
// them.
constexpr Farbe Banner = RGB(92, 132, 149);

} // namespace

// Menu names and indexes are a contract with `onMenu`: "Menue" 1, 2 and 3 start the project, the
// rain entry and the program end, while 6 and 8 do nothing there. A "Help_" name must match its
// entry in `Hilfeeintraege` exactly, umlaut included, or the click has no effect.
platform::FormDesign StartblattDesign()
{
    using namespace platform;
    FormDesign f;
    f.name = "Startblatt";
    f.caption = "";
    // In twips, like all positions below. Neighbouring areas overlap by 15: the title picture ends
    // at 9855 and the right strip starts at 9840, then reaches the form's edge at 9840 + 1575 =
    // 11415.
    f.width = 11415;
    f.height = 8400;
    f.backColor = Banner;
    f.mdiChild = true;
    // Leaves the page without a close button; the menu's "Programmende" ends the program and asks
    // first when project work is open.
    f.controlBox = false;
    // Shapes and pictures first: the labels stand on them.
    f.controls = {
        Shape("Shape1", -1, 0, 0, 11415, 1095).back(Banner),
        Shape("Shape2", -1, 9840, 1080, 1575, 7335).back(Banner),
        Picture("Image1", 9840, 120, 1455, 885).border(0).back(Banner).draw(Emblem()),
        Picture("Image2", 0, 1080, 9855, 7335).border(0).draw(Titelbild()),
        Label("Label1", -1, 6240, 240, 3615, 375, "Programm des")
            .font("Arial", 14.25f)
            .fore(kWhite)
            .back(Banner),
        Label("Label2", -1, 8760, 600, 1095, 375, "Morvat")
            .font("Arial", 14.25f)
            .fore(kWhite)
            .back(Banner),
        Label("Txt", 0, 360, 1680, 4815, 2040, "Ruvo").font("Arial Black", 72, true).fore(kWhite),
        Label("Label3", 2, 360, 4200, 2415, 375, "DV-Programm")
            .font("Arial Black", 12, true)
            .fore(kWhite),
        Label("Label3", 1, 360, 4560, 4575, 375, "zum Arbeitsblatt DWA-A 138")
            .font("Arial Black", 12, true)
            .fore(kWhite),
        Label("Label3", 0, 360, 4920, 8895, 1695,
              "\"Planung, Bau und Betrieb von Anlagen zur Versickerung von Niederschlagswasser\"")
            .font("Arial Black", 18, true)
            .fore(kWhite),
    };
    // The disabled entry of 64 blanks only pushes "Hilfe" to the right.
    f.menus = {
        Menu("Menue", 1, "Projekt bearbeiten   "),
        Menu("Menue", 2, "Regendaten erfassen     "),
        Menu("Menue", 3, "Programmende"),
        Menu("Menue", 6, std::string(64, ' ')).disabled(),
        Menu("Menue", 8, "Hilfe",
             {
                 Menu("Einf_Verf", "Hinweise zum einfachen Verfahren",
                      {
                          Menu("Help_Anw_Bereich", "Anwendungsbereich"),
                          Menu("Help_Abf_Flaeche", "Abflusswirksame Fläche"),
                          Menu("Help_Durchlaessig", "Durchlässigkeitsbeiwert"),
                          Menu("Help_Zuschlag", "Zuschlagsfaktor"),
                          Menu("Help_Ueberschreitung", "Überschreitungshäufigkeit"),
                          Menu("Help_Starkregen_1", "Starkregenstatistik"),
                      }),
                 Menu("Help_Anm_Velmark", "Anmerkungen für Velmark",
                      {
                          Menu("Help_Merkblatt",
                               "Qen-Prelnik: Merkblatt zur Anwendung des DWA-A 138 in Velmark"),
                          Menu("Help_Starkregen", "Starkregen nach Koordinaten"),
                      }),
                 Menu("Prog_hinweise", "Programmhinweise",
                      {
                          Menu("Help_Programmbeschreibung", "Programmbeschreibung"),
                          Menu("Help_Doppelklick", "Doppelklick"),
                          Menu("Help_Abkürzungen", "Abkürzungen"),
                          Menu("Help_Ansprechpartner", "Ansprechpartner"),
                      }),
             }),
    };
    return f;
}

} // namespace ruvo
