/*
 * Binds the basin form to the shared facility-form behaviour and takes the events of the box
 * "Beckenart" out of it. Clicking or leaving the box empties the results and stores its text in
 * the project data, while a change puts the stored text back. Other controls go on to the base
 * class.
 */
#include "screens/becken.h"

#include "common/typen.h"
#include "frame/programm.h"

namespace ruvo {

namespace {

bool istBeckenart(const platform::Control &c)
{
    return platform::sameName(c.name(), "Beckenart");
}

} // namespace

BeckenForm::BeckenForm(platform::Desktop &desktop, Programm &p)
    : AnlagenFormular(desktop, p, BeckenDesign(), BlattBecken, nullptr)
{
}

void BeckenForm::onClick(platform::Control &c)
{
    if (istBeckenart(c))
        beckenartGewaehlt(c);
    else
        AnlagenFormular::onClick(c);
}

void BeckenForm::onChange(platform::Control &c)
{
    if (!istBeckenart(c)) {
        AnlagenFormular::onChange(c);
        return;
    }
    // Typing cannot change the option: the box shows the stored one again at once.
    if (c.Text() != p_.projekt.BeckenartText)
        c.setText(p_.projekt.BeckenartText);
    // Should setText raise a Change of its own, that one finds both texts equal, so the correction
    // cannot go round in circles.
    ergebnisseLeeren();
}

void BeckenForm::onLostFocus(platform::Control &c)
{
    if (istBeckenart(c))
        beckenartGewaehlt(c);
    else
        AnlagenFormular::onLostFocus(c);
}

void BeckenForm::beckenartGewaehlt(platform::Control &box)
{
    ergebnisseLeeren();
    p_.projekt.BeckenartText = box.Text();
}

bool BeckenForm::leertErgebnisse(int) const
{
    // The parameter is ignored: the answer depends on the current field alone.
    return aktFeldIst({15, 16, 17, 29, 30, 31, 32});
}

void BeckenForm::artMerken()
{
    p_.projekt.BeckenartText = combo("Beckenart").Text();
}

} // namespace ruvo
