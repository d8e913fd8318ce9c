#pragma once

#include "platform/design.h"

#include <string>
#include <vector>

// What the six facility forms share: their frames, the rows of the site data, the surcharge
// factor, the dialogs and the menu bar.
namespace ruvo {

// Builds a facility form's table from the places the controls have on the form: a control
// added after `rahmen` goes into that frame, at its place less the frame's. A returned
// reference is valid until the next control is added.
class AnlagenformularBauer
{
public:
    AnlagenformularBauer(std::string name, std::string caption, int width, int height);

    // Frame1(index) with its caption in bold; the controls that follow go into it.
    void rahmen(int index, int left, int top, int width, int height, std::string caption);

    platform::ControlDesign &text(std::string caption, int x, int y, int width); // next Txt
    platform::ControlDesign &symbol(std::string name, std::string text, int x, int y, int width);
    platform::ControlDesign &anzeige(int feld, int x, int y, int width); // display copy
    platform::ControlDesign &eingabe(int feld, int x, int y, int width, int maxLength,
                                     std::string tip);
    platform::ControlDesign &ergebnis(int feld, int x, int y, int width);
    // The surcharge-factor box with its list.
    platform::ControlDesign &faktorFz(int x, int y);

    // Adds the two dialogs and the menu bar whose "Rechnen" is the menu `rechnenMenue`.
    platform::FormDesign fertig(const std::string &rechnenMenue);

private:
    platform::ControlDesign &add(platform::ControlDesign c);

    platform::FormDesign f_;
    int rahmenIndex_ = -1, rahmenLeft_ = 0, rahmenTop_ = 0;
    int naechsterText_ = 0;
};

// The menu that switches between the facility kinds, on the project form and every facility form.
platform::MenuDesign VersickerungsartMenue();

// The menu bar of every facility form.
std::vector<platform::MenuDesign> AnlagenMenues(const std::string &rechnenMenue);

} // namespace ruvo
