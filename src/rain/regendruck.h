#pragma once

namespace ruvo {

struct Programm;

// Prints one page with the rain data of the current form: from the rain-entry form (`RegenArt` 1
// to 4) the header and its two value columns, from the statistics window (`RegenArt` 9) the
// header, the statistics table and u and w. The header texts of the rain series are taken from the
// form first. A failure ends the page at once, unsent, and still makes the remembered printer the
// default printer again; nothing is reported.
void RegendatenDrucken(Programm &p);

} // namespace ruvo
