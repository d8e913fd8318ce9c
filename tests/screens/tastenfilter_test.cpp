// One wrong key into a number is dropped and told, and the number typed before it stays: on the
// project form, the facility forms, the area sheet and the rain-entry form.
#include "support/driver.h"

#include "frame/los.h"
#include "frame/programm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string Positiv = "Eingabe nur positive Zahlen.";
const std::string Ganz = "Eingabe nur ganze positive Zahlen.";

enum class Ort {
    Projektformular,
    Mulde,  // from the project form's "Versickerungsart"
    RigMul, // field 24 takes an exponent
    Flaechenblatt,
    RegenHoehen, // the rain entry, local rain depths
    RegenKostra, // the rain entry, KOSTRA support values (grid numbers open)
};

struct Tastenfall
{
    const char *name;
    Ort ort;
    const char *spalte;              // "Fld", "FaktorFz", "hn0" or "rn0"
    int index;                       // -1: a single control
    std::string vorher;              // typed first, told nothing
    int auswahlStart, auswahlLaenge; // then selected; -1: the caret stays behind the text
    std::string tasten;
    bool einfuegen; // the keys come as one paste
    std::string erwartet;
    std::vector<std::string> meldungen;
};

void PrintTo(const Tastenfall &f, std::ostream *os)
{
    *os << f.name;
}

class Tastenfilter : public testing::TestWithParam<Tastenfall>
{
protected:
    Tastenfilter()
        : p(d.desktop())
    {
        ordner = std::filesystem::path(testing::TempDir()) /
                 ("ruvo-tasten-" + std::to_string(getpid()) + "-" + GetParam().name);
        std::filesystem::create_directories(ordner);
        d.services().folders.documents = ordner.string();
        d.services().folders.commonProgramFiles = RUVO_DATA;
        ruvo::FormulareAnmelden(p);
        ruvo::Main(p);
    }
    ~Tastenfilter() override
    {
        std::error_code fehler;
        std::filesystem::remove_all(ordner, fehler);
    }

    platform::Form &oeffnen(Ort ort)
    {
        switch (ort) {
        case Ort::RegenHoehen:
        case Ort::RegenKostra:
            d.menu("Startblatt", "Menue", 2);
            d.click(d.control("Regenmenue", "Knopf", ort == Ort::RegenKostra ? 0 : 1));
            return d.form("NurEins");
        default:
            break;
        }
        d.menu("Startblatt", "Menue", 1);
        if (ort == Ort::Flaechenblatt) {
            d.menu("Versickerung", "TastenF");
            return d.form("Flächenblatt");
        }
        if (ort == Ort::Mulde || ort == Ort::RigMul) {
            d.menu("Versickerung", "TastenV1", ort == Ort::Mulde ? 1 : 3);
            return d.form(ort == Ort::Mulde ? "Mulde" : "RigMul");
        }
        return d.form("Versickerung");
    }

    support::Driver d;
    ruvo::Programm p;
    std::filesystem::path ordner;
};

TEST_P(Tastenfilter, AKeyTheNumberCannotTakeIsDroppedAndToldAndTheNumberStays)
{
    const Tastenfall fall = GetParam();
    platform::Form &f = oeffnen(fall.ort);
    platform::Control &c = f.control(fall.spalte, fall.index);
    platform::Form *flaechen = fall.ort == Ort::Flaechenblatt ? &f : nullptr;
    if (flaechen) {
        // A row with its A_u, which a refused Psi would take with it.
        d.type(flaechen->Fld(23), "100");
        d.type(c, fall.vorher);
        ASSERT_EQ(flaechen->Fld(43).Text(), "50");
    } else {
        d.click(c);
        if (std::string(fall.spalte) == "FaktorFz")
            d.selectAll(c);
        d.type(c, fall.vorher);
    }
    ASSERT_EQ(c.Text(), fall.vorher);
    ASSERT_TRUE(d.messages().empty()) << d.messageTexts().front();
    if (fall.auswahlStart >= 0) {
        c.setSelStart(fall.auswahlStart);
        c.setSelLength(fall.auswahlLaenge);
    }

    if (fall.einfuegen)
        d.paste(c, fall.tasten);
    else
        d.type(c, fall.tasten);
    EXPECT_EQ(c.Text(), fall.erwartet);
    EXPECT_EQ(d.messageTexts(), fall.meldungen);
    for (const auto &m : d.messages()) {
        EXPECT_EQ(m.title, "Fehler");
        EXPECT_EQ(m.style, 16);
    }
    EXPECT_EQ(d.desktop().focus(), &c);

    // Leaving finds nothing more to refuse: the value stays as typed.
    d.clearMessages();
    d.tab();
    EXPECT_EQ(c.Text(), fall.erwartet);
    EXPECT_TRUE(d.messages().empty()) << d.messageTexts().front();
    if (flaechen) {
        EXPECT_EQ(flaechen->Fld(43).Text(), "50");
        EXPECT_EQ(flaechen->Fld(54).Text(), flaechen->Fld(43).Text());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formulare, Tastenfilter,
    testing::Values(
        Tastenfall{"Grundwasser",
                   Ort::Projektformular,
                   "Fld",
                   16,
                   "0,5",
                   -1,
                   0,
                   ",",
                   false,
                   "0,5",
                   {Positiv}},
        Tastenfall{"MuldeTiefe", Ort::Mulde, "Fld", 17, "0,5", -1, 0, ",", false, "0,5", {Positiv}},
        // The point is the comma as well.
        Tastenfall{
            "MuldePunkt", Ort::Mulde, "Fld", 15, "0,2", -1, 0, ".5", false, "0,25", {Positiv}},
        // The comma the key replaces does not count, nor one that a typed text replaces whole.
        Tastenfall{"MuldeUeberKomma", Ort::Mulde, "Fld", 17, "0,5", 1, 1, ",", false, "0,5", {}},
        Tastenfall{"MuldeUeberAlles", Ort::Mulde, "Fld", 17, "0,5", 0, 3, "1,5", false, "1,5", {}},
        Tastenfall{"MuldeVorKomma", Ort::Mulde, "Fld", 17, "05", 1, 0, ",", false, "0,5", {}},
        // A paste whose comma would be the second is refused whole, once.
        Tastenfall{
            "MuldeEinfuegen", Ort::Mulde, "Fld", 17, "0,5", -1, 0, "5,1", true, "0,5", {Positiv}},
        Tastenfall{"Zuschlagsfaktor",
                   Ort::Mulde,
                   "FaktorFz",
                   -1,
                   "1,2",
                   -1,
                   0,
                   ",5",
                   false,
                   "1,25",
                   {Positiv}},
        Tastenfall{
            "Exponent", Ort::RigMul, "Fld", 24, "1,5E-3", -1, 0, ",", false, "1,5E-3", {Positiv}},
        Tastenfall{
            "Psi", Ort::Flaechenblatt, "Fld", 33, "0,5", -1, 0, ",", false, "0,5", {Positiv}},
        Tastenfall{
            "PsiPunkt", Ort::Flaechenblatt, "Fld", 33, "0,5", -1, 0, ".", false, "0,5", {Positiv}},
        Tastenfall{"RegenZelleBuchstabe",
                   Ort::RegenHoehen,
                   "rn0",
                   3,
                   "10,6",
                   -1,
                   0,
                   "a",
                   false,
                   "10,6",
                   {Positiv}},
        Tastenfall{"RegenZelleKomma",
                   Ort::RegenHoehen,
                   "hn0",
                   0,
                   "12,5",
                   -1,
                   0,
                   ",3",
                   false,
                   "12,53",
                   {Positiv}},
        Tastenfall{
            "RegenZelleMinus", Ort::RegenHoehen, "hn0", 5, "", -1, 0, "-3", false, "3", {Positiv}},
        Tastenfall{"RegenZelleEinfuegen",
                   Ort::RegenHoehen,
                   "rn0",
                   17,
                   "",
                   -1,
                   0,
                   "12 mm",
                   true,
                   "",
                   {Positiv}},
        Tastenfall{"Wiederkehrzeit",
                   Ort::RegenHoehen,
                   "Fld",
                   9,
                   "0,5",
                   -1,
                   0,
                   ",x",
                   false,
                   "0,5",
                   {Positiv, Positiv}},
        Tastenfall{
            "Rasterfeld", Ort::RegenKostra, "Fld", 14, "1", -1, 0, ".2", false, "12", {Ganz}}));

} // namespace
