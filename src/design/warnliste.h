#pragma once

#include <string>

namespace ruvo {

struct Bemessungswerte;
struct Programm;

// Slots 0 to 24: flag 0, text empty. Slot 25 is never touched.
void WarnlisteLeeren(Bemessungswerte &b);

// Shows the box first and sets the slot once the user has closed it.
void WarnungZeigen(Programm &p, int platz, const std::string &box, const std::string &titel,
                   const std::string &platzText);
inline void WarnungZeigen(Programm &p, int platz, const std::string &text, const std::string &titel)
{
    WarnungZeigen(p, platz, text, titel, text);
}

} // namespace ruvo
