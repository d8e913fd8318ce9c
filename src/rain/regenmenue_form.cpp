// The controls of the rain menu, as they stand on the form. Places inside the frame are relative
// to the frame.
#include "rain/regenmenue.h"

namespace ruvo {

using namespace platform;

FormDesign RegenmenueDesign()
{
    FormDesign f;
    f.name = "Regenmenue";
    f.caption = "Regendaten erfassen";
    f.width = 7215;
    f.height = 4110;
    f.backColor = kWhite;
    f.mdiChild = true;
    f.controlBox = false;

    f.controls = {
        Frame("Frame1", 1, 240, 240, 6615, 2655, "Erfassen und Ändern von Regendaten").bold(),
        OptionButton("Knopf", 0, 240, 480, 615, 255, "A").in("Frame1", 1),
        Label("Txt", 0, 960, 480, 5400, 255, "Eingabe von KOSTRA Stützwerten").in("Frame1", 1),
        OptionButton("Knopf", 1, 240, 960, 615, 255, "B").in("Frame1", 1),
        Label("Txt", 1, 960, 960, 5400, 255, "Eingabe örtlicher Regenhöhen").in("Frame1", 1),
        OptionButton("Knopf", 2, 240, 1440, 615, 255, "C").in("Frame1", 1),
        Label("Txt", 2, 960, 1440, 5400, 255, "Eingabe örtlicher Regenspenden").in("Frame1", 1),
        OptionButton("Knopf", 3, 240, 1920, 615, 255, "D").in("Frame1", 1),
        // Two lines: the blanks push the note in brackets onto the second one.
        Label("Txt", 3, 960, 1920, 2880, 495,
              "Eingabe von u- und w- Werten             (z.B. des Deutschen Wetterdienstes)")
            .in("Frame1", 1),
        CommandButton("Steuer", 0, 5415, 3120, 1440, 375, "Zurück"),
    };
    return f;
}

} // namespace ruvo
