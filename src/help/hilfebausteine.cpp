/*
 * Builds the frame and the controls from which the help windows are put together. HilfeFenster
 * comes first and leaves the control list empty; the design functions then fill it with what the
 * other functions return. Each of these hands back a finished value and keeps no state, so
 * numbering and placing are up to the caller.
 */
#include "help/hilfebausteine.h"

#include "common/typen.h"

namespace ruvo {

namespace {

constexpr const char *Schrift = "MS Sans Serif";

} // namespace

platform::FormDesign HilfeFenster(std::string name, std::string titel, int breite, int hoehe)
{
    platform::FormDesign f;
    f.name = std::move(name);
    f.caption = std::move(titel);
    f.width = breite;
    f.height = hoehe;
    f.backColor = platform::kWhite;
    // Closed only by its own button, never through the frame.
    f.mdiChild = false;
    f.controlBox = false;
    return f;
}

// Has the same name and index in each window, so a design should contain it once.
platform::ControlDesign HilfeSchliessen(int left, int top)
{
    return platform::CommandButton("Steuer", 0, left, top, 1815, 375, "Schließen")
        .font(Schrift, 8.25f, true)
        .back(platform::kButtonFace);
}

// The font is a default: a caller may chain another font call, as some headings do.
platform::ControlDesign HilfeText(int index, int left, int top, int width, int height,
                                  std::string text)
{
    return platform::Label("Txt", index, left, top, width, height, std::move(text))
        .font(Schrift, 9.75f);
}

platform::ControlDesign HilfeFormel(std::string name, int left, int top, int width, int height,
                                    std::string text)
{
    return platform::RichLabel(std::move(name), left, top, width, height, std::move(text))
        .font(Schrift, 10);
}

// One size serves as width and height, which keeps the circle round.
platform::ControlDesign HilfePunkt(int index, int left, int top, int groesse)
{
    platform::ControlDesign punkt =
        platform::Shape("Punkt", index, left, top, groesse, groesse).back(platform::kBlack);
    punkt.style = 3; // circle
    return punkt;
}

platform::ControlDesign HilfeLinie(int index, int x1, int y1, int x2, int y2)
{
    return platform::Line("Linie", index, x1, y1, x2, y2).fore(platform::kBlack);
}

// Only the font size is left to the caller.
platform::ControlDesign HilfeVerweis(int index, int left, int top, int width, int height,
                                     std::string adresse, float punkt)
{
    return platform::Label("Merkblattlink", index, left, top, width, height, std::move(adresse))
        .font(Schrift, punkt)
        .underline()
        .pointer(platform::kPointerHand)
        .fore(FarbeBlau)
        .back(platform::kWhite);
}

} // namespace ruvo
