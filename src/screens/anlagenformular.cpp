/*
 * Collects the controls of a facility form in one FormDesign. The caller opens a frame with
 * rahmen, adds the controls that belong in it, and ends with fertig, which adds the dialogs and
 * menus and returns the table. The current frame is the state that links these calls: it decides
 * the parent and the offset of each control added.
 */
#include "screens/anlagenformular.h"

namespace ruvo {

using namespace platform;

namespace {

constexpr int Zeilenhoehe = 255;

} // namespace

AnlagenformularBauer::AnlagenformularBauer(std::string name, std::string caption, int width,
                                           int height)
{
    f_.name = std::move(name);
    f_.caption = std::move(caption);
    f_.width = width;
    f_.height = height;
    f_.backColor = kWhite;
    f_.mdiChild = true;
    // Without a control box the form has no close button; its menu leads out through
    // AnlagenFormular::verlassen, which checks the sheet first.
    f_.controlBox = false;
}

ControlDesign &AnlagenformularBauer::add(ControlDesign c)
{
    // Positions are given relative to the form but stored relative to the frame: with a frame at
    // 100, 300 a control placed at 500, 900 is stored at 400, 600.
    if (rahmenIndex_ >= 0) {
        c.left -= rahmenLeft_;
        c.top -= rahmenTop_;
        c.in("Frame1", rahmenIndex_);
    }
    f_.controls.push_back(std::move(c));
    return f_.controls.back();
}

void AnlagenformularBauer::rahmen(int index, int left, int top, int width, int height,
                                  std::string caption)
{
    // Cleared first, or the new frame would be put inside the previous one.
    rahmenIndex_ = -1;
    add(Frame("Frame1", index, left, top, width, height, std::move(caption)).bold().back(kWhite));
    rahmenIndex_ = index;
    rahmenLeft_ = left;
    rahmenTop_ = top;
}

ControlDesign &AnlagenformularBauer::text(std::string caption, int x, int y, int width)
{
    // The Txt index follows the order of the calls, starting at 0, so a text inserted earlier
    // renumbers those after it.
    return add(Label("Txt", naechsterText_++, x, y, width, Zeilenhoehe, std::move(caption)));
}

ControlDesign &AnlagenformularBauer::symbol(std::string name, std::string text, int x, int y,
                                            int width)
{
    return add(RichLabel(std::move(name), x, y, width, Zeilenhoehe, std::move(text)));
}

ControlDesign &AnlagenformularBauer::anzeige(int feld, int x, int y, int width)
{
    return add(TextBox("Fld", feld, x, y, width, Zeilenhoehe).disabled().border(0));
}

ControlDesign &AnlagenformularBauer::eingabe(int feld, int x, int y, int width, int maxLength,
                                             std::string tip)
{
    return add(TextBox("Fld", feld, x, y, width, Zeilenhoehe)
                   .border(1)
                   .maxLen(maxLength)
                   .tip(std::move(tip)));
}

ControlDesign &AnlagenformularBauer::ergebnis(int feld, int x, int y, int width)
{
    return add(TextBox("Fld", feld, x, y, width, Zeilenhoehe).disabled().border(0).centre());
}

ControlDesign &AnlagenformularBauer::faktorFz(int x, int y)
{
    return add(ComboBox("FaktorFz", x, y, 875, 315)
                   .caption("1,20")
                   .items({"1,20", "1,15", "1,10"})
                   .tip("Risikomaß gering fz=1,20, mittel fz=1,15, hoch fz=1,10."));
}

FormDesign AnlagenformularBauer::fertig(const std::string &rechnenMenue)
{
    // The dialogs belong to the form and not to the last frame. Call this once and last, since a
    // second call would add them again.
    rahmenIndex_ = -1;
    add(CommonDialog("Zusatz"));
    add(CommonDialog("zusatz1"));
    f_.menus = AnlagenMenues(rechnenMenue);
    return f_;
}

MenuDesign VersickerungsartMenue()
{
    // AnlagenFormular::onMenu takes the index plus one as the number of the next sheet, for
    // example 4 for the shaft gives sheet 5, so the order here is binding.
    return Menu(
        "TastenV", "Versickerungsart",
        {Menu("TastenV1", 0, "Flächenversickerung"), Menu("TastenV1", 1, "Muldenversickerung"),
         Menu("TastenV1", 2, "Rigolen- und Rohr-Rigolenversickerung"),
         Menu("TastenV1", 3, "Mulden-Rigolenversickerung"),
         Menu("TastenV1", 4, "Schachtversickerung"), Menu("TastenV1", 5, "Beckenversickerung")});
}

std::vector<MenuDesign> AnlagenMenues(const std::string &rechnenMenue)
{
    return {
        Menu("TastenD", "Datei",
             {Menu("TastenD1", 0, "Speichern"), Menu("TastenD1", 1, "Drucken")}),
        VersickerungsartMenue(),
        Menu(rechnenMenue, "Rechnen"),
        Menu("ZuEnde", "Zurück"),
    };
}

} // namespace ruvo
