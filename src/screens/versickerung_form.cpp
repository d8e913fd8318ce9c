// The controls of the project form, as they stand on the form. Places inside a frame are
// relative to the frame.
#include "screens/versickerung.h"

#include "screens/anlagenformular.h"

#include <string>
#include <utility>

namespace ruvo {

using namespace platform;

namespace {

// Used by single-line labels and by the Fld fields. The two-line label for k_f passes 450 instead,
// and the option buttons take 255.
constexpr int Hoehe = 285;

// Labels are one array; their numbers follow the order of the table.
class Beschriftung
{
public:
    // Each call uses up one "Txt" number: "Projekt :" gets 0, "Datum :" 1, "Bemerkung :" 2.
    // Inserting, removing or moving a label in the table therefore renumbers the labels after it.
    // Code that addresses a label by number would have to follow.
    ControlDesign operator()(std::string caption, int x, int y, int width, int height = Hoehe)
    {
        return Label("Txt", naechste_++, x, y, width, height, std::move(caption));
    }

private:
    // The count belongs to the object, so one object must serve the whole table. A second one
    // would start at 0 again and give out numbers already in use.
    int naechste_ = 0;
};

// Unlike labels, fields are numbered by hand, because the form's methods address them as Fld(n).
// Moving a field within the table is harmless; changing its number is not. maxLength counts
// characters, for example 10 for the date.
ControlDesign eingabe(int feld, int x, int y, int width, int maxLength)
{
    return TextBox("Fld", feld, x, y, width, Hoehe).maxLen(maxLength);
}

// A field the program fills and the user cannot edit. Without a border and disabled it reads like
// plain text. Field 18, for example, receives the name of the rain source from the "Regen"
// commands.
ControlDesign anzeige(int feld, int x, int y, int width)
{
    return TextBox("Fld", feld, x, y, width, Hoehe).disabled().border(0);
}

// Enabled and framed only once the rain source is a coordinate lookup.
ControlDesign koordinate(int feld, int x, int y, int width, int maxLength)
{
    // Starts in the same state as anzeige(), but with a length limit, since the user types here
    // later. neu() puts fields 4 to 11 back into this state, so a change of the starting look has
    // to be made in both places.
    return TextBox("Fld", feld, x, y, width, Hoehe).maxLen(maxLength).disabled().border(0);
}

} // namespace

// The numbers 0 to 21 each occur once as a Fld, though not in order: 15 stands before 3. Other
// methods rely on runs of them: 4 and 5 hold the Gauß-Krüger pair, 6 to 8 the longitude and 9 to
// 11 the latitude in degrees, minutes and seconds.
FormDesign VersickerungDesign()
{
    FormDesign f;
    f.name = "Versickerung";
    f.caption = "Versickerungsbemessung";
    f.width = 10995;
    f.height = 7395;
    f.backColor = kWhite;
    f.mdiChild = true;
    // Without a control box the form is left through "Zurück", whose handler stores the project
    // data before it unloads the form.
    f.controlBox = false;

    Beschriftung txt;
    // A std::string, not a literal, so that it can be joined to the tip texts with +; two literals
    // cannot be added that way.
    const std::string sekunde = "\"";
    // The elements of a braced list are evaluated from left to right, which makes the label
    // numbers predictable. in("Frame1", n) names the frame by its index, and the place then counts
    // from that frame: field 15 at 6480, 360 in the frame at 195, 960 stands at 6675, 1320 on the
    // form.
    f.controls = {
        // Project head.
        Shape("Shape1", -1, 195, 0, 9255, 855),
        txt("Projekt :", 360, 150, 1095).bold(),
        eingabe(0, 1575, 120, 5355, 50).bold(),
        txt("Datum :", 7200, 150, 780),
        eingabe(1, 8040, 120, 1215, 10),
        txt("Bemerkung :", 360, 510, 1095).bold(),
        eingabe(2, 1575, 480, 5355, 50).bold(),

        Frame("Frame1", 0, 195, 960, 9255, 2175, "Bemessungsgrundlagen").bold(),
        txt("Angeschlossene undurchlässige  Fläche ", 120, 390, 4200).in("Frame1", 0),
        RichLabel("RTB1", 5640, 390, 780, Hoehe, "Au :").in("Frame1", 0),
        eingabe(15, 6480, 360, 1095, 6).in("Frame1", 0),
        txt("m²", 7680, 390, 600).in("Frame1", 0),
        anzeige(17, 120, 660, 2535).in("Frame1", 0),
        txt("Abstand Geländeoberkante zum maßgebenden  Grundwasserstand", 120, 990, 5400)
            .in("Frame1", 0),
        RichLabel("RTB2", 5640, 990, 780, Hoehe, "hGW :").in("Frame1", 0),
        eingabe(16, 6480, 960, 1095, 5).in("Frame1", 0),
        txt("m", 7680, 990, 600).in("Frame1", 0),
        txt("Durchlässigkeitsbeiwert für den gesättigten Zustand unter Berück- sichtigung des "
            "Korrekturfaktors. Programminterne Umwandlung in",
            120, 1320, 5400, 450)
            .in("Frame1", 0),
        RichLabel("RTB3", 5640, 1395, 780, Hoehe, "kf :").in("Frame1", 0),
        eingabe(21, 6480, 1365, 1095, 8)
            .tip("kann als Dezimalzahl oder unter der Form 5e-4 bzw. 5E-4 eingebenen werden.")
            .in("Frame1", 0),
        txt("m/s", 7680, 1395, 600).in("Frame1", 0),
        RichLabel("RTB4", 120, 1800, 5400, Hoehe, "kf,u siehe auch Menü \"Hilfe\" des Startblattes")
            .in("Frame1", 0),

        Frame("Frame1", 1, 195, 3240, 9255, 2145, "Starkregen").bold(),
        txt("Starkregen nach :", 120, 330, 2640).in("Frame1", 1),
        anzeige(18, 2880, 300, 2535).in("Frame1", 1),
        txt("DWD Station :", 5880, 330, 1320).in("Frame1", 1),
        anzeige(3, 7320, 300, 1815).in("Frame1", 1),

        txt("Gauß-Krüger Koordinaten", 120, 630, 2160).in("Frame1", 1),
        txt("Rechtswert :", 2640, 630, 1200).in("Frame1", 1),
        koordinate(4, 3960, 600, 1095, 7).tip("z.B. Dornalt 4478481").in("Frame1", 1),
        txt("m", 5160, 630, 360).in("Frame1", 1),
        txt("Hochwert :", 5880, 630, 1000).in("Frame1", 1),
        koordinate(5, 6960, 600, 1095, 7).tip("z.B. Dornalt 5333244").in("Frame1", 1),
        txt("m", 8160, 630, 360).in("Frame1", 1),

        txt("Geografische Koordinaten", 120, 930, 2160).in("Frame1", 1),
        txt("östl. Länge :", 2640, 930, 1140).in("Frame1", 1),
        koordinate(6, 3840, 900, 375, 2)
            .right()
            .tip("z.B. Dornalt 11° 42' 39" + sekunde)
            .in("Frame1", 1),
        txt("°", 4230, 930, 180).in("Frame1", 1),
        koordinate(7, 4440, 900, 375, 2).right().in("Frame1", 1),
        txt("'", 4830, 930, 180).in("Frame1", 1),
        koordinate(8, 5040, 900, 375, 2).right().in("Frame1", 1),
        txt("' '", 5430, 930, 300).in("Frame1", 1),
        txt("nördl. Breite :", 5880, 930, 1140).in("Frame1", 1),
        koordinate(9, 7080, 900, 375, 2)
            .right()
            .tip("z.B. Dornalt 48° 08' 16" + sekunde)
            .in("Frame1", 1),
        txt("°", 7470, 930, 180).in("Frame1", 1),
        koordinate(10, 7680, 900, 375, 2).right().in("Frame1", 1),
        txt("'", 8070, 930, 180).in("Frame1", 1),
        koordinate(11, 8280, 900, 375, 2).right().in("Frame1", 1),
        txt("' '", 8670, 930, 300).in("Frame1", 1),

        txt("Rasterfeldnummer KOSTRA Atlas", 120, 1230, 2580).in("Frame1", 1),
        txt("horizontal :", 2760, 1230, 900).in("Frame1", 1),
        anzeige(12, 3720, 1200, 855).maxLen(7).in("Frame1", 1),
        txt("vertikal :", 5880, 1230, 780).in("Frame1", 1),
        anzeige(13, 6720, 1200, 855).maxLen(7).in("Frame1", 1),

        txt("Räumlich interpoliert ?", 120, 1530, 1740).in("Frame1", 1),
        anzeige(14, 1920, 1500, 735).maxLen(7).in("Frame1", 1),
        OptionButton("Knopf", 0, 2880, 1500, 555, 255, "ja").disabled().in("Frame1", 1),
        OptionButton("Knopf", 1, 3480, 1500, 735, 255, "nein").disabled().in("Frame1", 1),

        txt("Rasterfeldmittelpunkt liegt :", 120, 1830, 2640).in("Frame1", 1),
        anzeige(19, 2880, 1800, 1575).in("Frame1", 1),
        anzeige(20, 4560, 1800, 1575).in("Frame1", 1),

        CommonDialog("zusatz"),
    };

    // onMenu() recognises entries by name and index, never by caption. Captions can be reworded
    // freely, but the indices of "TastenD1" and "TastenR1" must match the branches there and in
    // regen(). "TastenF" and "ZuEnde" have no entries below them and act directly.
    f.menus = {
        Menu("TastenD", "Datei",
             {Menu("TastenD1", 0, "Neu"), Menu("TastenD1", 1, "Öffnen"),
              Menu("TastenD1", 2, "Speichern")}),
        Menu("TastenR", "Regen",
             {Menu("TastenR1", 0, "Anzeigen Standardstatistik"),
              Menu("TastenR1", 1, "Regenauswahl aus Datei"),
              Menu("TastenR1", 2, "Regen nach Gauß-Krüger Koordinaten"),
              Menu("TastenR1", 3, "Regen nach geografischen Koordinaten")}),
        Menu("TastenF", "Flächenermittlung"),
        VersickerungsartMenue(),
        Menu("ZuEnde", "Zurück"),
    };
    return f;
}

} // namespace ruvo
