#include "frame/mdiform1.h"

#include "frame/programm.h"

namespace ruvo {

MDIForm1Form::MDIForm1Form(platform::Desktop &desktop, Programm &p)
    : platform::Form(desktop, MDIForm1Design())
    , p_(p)
{
}

bool MDIForm1Form::onQueryUnload()
{
    // Nothing is saved and the project data stay as they are: the user decides here.
    int antwort = p_.MsgBox("Nicht gespeicherte Daten gehen verloren. Ruvo wirklich schließen?",
                            StilFrage + ZweiteSchaltflaecheVorgabe, "Hinweis:");
    return antwort == AntwortNein;
}

} // namespace ruvo
