/*
 * Checks how numbers and text with a decimal comma turn into each other, including the error
 * number reported when a conversion fails. Two rounding rules run side by side and must not be
 * mixed up: CInt, CLng and Round take a half to the even neighbour, while Format takes it away
 * from zero. Val stands apart, as it reads a decimal point and gives 0 where CDbl would throw.
 */
#include "common/zahlen.h"

#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace ruvo {
namespace {

using platform::RuntimeError;

// Gives the number of the RuntimeError that the call throws, or 0 when it returns normally. Other
// exception types pass through and fail the test.
int fehlerNummer(const std::function<void()> &aufruf)
{
    try {
        aufruf();
    } catch (const RuntimeError &e) {
        return e.number();
    }
    return 0;
}

TEST(Zahlen, TextZuDouble)
{
    // The comparison is exact, so "0,1" has to give the same double as the literal 0.1. "1E-400"
    // is too small for a double and becomes 0, not an error.
    const struct
    {
        const char *text;
        double wert;
    } faelle[] = {
        {"1,5", 1.5},       {"  -2,25 ", -2.25}, {"+3", 3.0},       {"5E-4", 5e-4},
        {"5e-4", 5e-4},     {"1,5E+3", 1500.0},  {",5", 0.5},       {"7,", 7.0},
        {"0,0001", 0.0001}, {"1E-400", 0.0},     {"000123", 123.0}, {"0,1", 0.1},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(CDbl(f.text), f.wert) << f.text;
    EXPECT_EQ(CSng("0,1"), 0.1f);
    EXPECT_EQ(CSng("15,678"), 15.678f);
}

TEST(Zahlen, TextOhneZahlIstTypfehler)
{
    // The point is no decimal sign here, so "1.5" is refused like "abc", and an exponent needs
    // digits on both sides of the E.
    for (const char *text : {"", " ", "abc", ",", "1,2,3", "1.5", "-", "1E", "E5", "1 2", "1e+"}) {
        EXPECT_EQ(fehlerNummer([&] { CDbl(text); }), RuntimeError::TypeMismatch) << text;
        EXPECT_EQ(fehlerNummer([&] { CInt(text); }), RuntimeError::TypeMismatch) << text;
        EXPECT_FALSE(IstZahl(text)) << text;
    }
    EXPECT_TRUE(IstZahl(" 1,5E-3 "));
}

TEST(Zahlen, Ueberlauf)
{
    EXPECT_EQ(fehlerNummer([] { CInt("40000"); }), RuntimeError::Overflow);
    // Rounding comes before the range test: 32767,5 goes to the even 32768, one too many for
    // int16_t, while -32768,5 goes to -32768 and still fits.
    EXPECT_EQ(fehlerNummer([] { CInt("32767,5"); }), RuntimeError::Overflow);
    EXPECT_EQ(fehlerNummer([] { CInt(40000.0); }), RuntimeError::Overflow);
    EXPECT_EQ(fehlerNummer([] { CLng("2147483648"); }), RuntimeError::Overflow);
    EXPECT_EQ(fehlerNummer([] { CLng(1e300); }), RuntimeError::Overflow);
    EXPECT_EQ(fehlerNummer([] { CSng("3,5E+38"); }), RuntimeError::Overflow);
    EXPECT_EQ(fehlerNummer([] { CSng(1e39); }), RuntimeError::Overflow);
    EXPECT_EQ(fehlerNummer([] { CDbl("1E+400"); }), RuntimeError::Overflow);
    EXPECT_FALSE(IstZahl("1E+400"));
    EXPECT_EQ(CInt("-32768,5"), -32768);
    EXPECT_EQ(CLng("-2147483648"), INT32_MIN);
    EXPECT_EQ(CSng(static_cast<double>(FLT_MAX)), FLT_MAX);
}

TEST(Zahlen, GanzzahlRundetHalbeZurGeradenZahl)
{
    // The last text has more digits than a double can hold and would be read as exactly 2,5,
    // giving 2. The expected 3 requires rounding from the digits of the text itself.
    const struct
    {
        const char *text;
        int16_t wert;
    } faelle[] = {
        {"2,5", 2},  {"3,5", 4},  {"-2,5", -2}, {"0,5", 0},
        {"2,51", 3}, {"2,49", 2}, {"1E1", 10},  {"2,5000000000000000001", 3},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(CInt(f.text), f.wert) << f.text;
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(-3.5), -4);
    EXPECT_EQ(CLng(1234567.5), 1234568);
    EXPECT_EQ(CLng("-7,5"), -8);
}

TEST(Zahlen, KuerzesterText)
{
    // A float shows up to seven significant digits and a double up to fifteen, so 12345678.0f
    // becomes 1,234568E+07 and 0.1 + 0.2 becomes 0,3. Widening 1.2f to double exposes its binary
    // error, hence 1,20000004768372.
    const struct
    {
        std::string ist;
        const char *soll;
    } faelle[] = {
        {CStr(1.2f), "1,2"},
        {CStr(15.6789f), "15,6789"},
        {CStr(15.678f), "15,678"},
        {CStr(3.5f), "3,5"},
        {CStr(12.0f), "12"},
        {CStr(0.1f), "0,1"},
        {CStr(1.15f), "1,15"},
        {CStr(-0.5f), "-0,5"},
        {CStr(0.0f), "0"},
        {CStr(-0.0f), "0"},
        {CStr(0.0001f), "0,0001"},
        {CStr(0.00001f), "1E-05"},
        {CStr(1.5e-7f), "1,5E-07"},
        {CStr(1234567.0f), "1234567"},
        {CStr(1e7f), "1E+07"},
        {CStr(12345678.0f), "1,234568E+07"},
        {CStr(2.0f / 3.0f), "0,6666667"},
        {CStr(3.0), "3"},
        {CStr(0.1 + 0.2), "0,3"},
        {CStr(1e15), "1E+15"},
        {CStr(123456789012345.0), "123456789012345"},
        {CStr(-1.5e-7), "-1,5E-07"},
        {CStr(1e100), "1E+100"},
        {CStr(static_cast<double>(1.2f)), "1,20000004768372"},
        {CStr(int32_t{-42}), "-42"},
        {CStr(int16_t{7}), "7"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(f.ist, f.soll);
}

TEST(Zahlen, KuerzesterTextLiestSichZurueck)
{
    for (const float wert : {1.2f, 15.6789f, 0.001234f, 98765.43f, 1e-20f, 3.402823e38f})
        EXPECT_EQ(CSng(CStr(wert)), wert) << CStr(wert);
}

TEST(Zahlen, FormatMuster)
{
    // Halves are judged on the decimal digits: 2.675 lies slightly below the half in binary, yet
    // gives 2,68. A carry can raise the exponent, as 9.996 becomes 1,00E1. A value that rounds to
    // zero loses its minus sign.
    const struct
    {
        double wert;
        const char *muster;
        const char *soll;
    } faelle[] = {
        {12.25, "###0.0", "12,3"},
        {0.04, "###0.0", "0,0"},
        {-0.04, "###0.0", "0,0"},
        {0.5, "###0.0", "0,5"},
        {0.5, "##.0", ",5"},
        {123.44, "###.0", "123,4"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.0, "0", "0"},
        {1.2, "0.00", "1,20"},
        {2.675, "0.00", "2,68"},
        {1.005, "0.00", "1,01"},
        {12345.678, "###0", "12346"},
        {-12.345, "###0.00", "-12,35"},
        {0.0005, "0.000", "0,001"},
        {9.96, "0.0", "10,0"},
        {1.234, "##.000", "1,234"},
        {1.1, "0.0", "1,1"},
        {-0.4, "0", "0"},
        {5.0, "00", "05"},
        {1.25, "0.0#", "1,25"},
        {1.2, "0.0#", "1,2"},
        {0.00052, "0.00E-0", "5,20E-4"},
        {1234.0, "0.00E-0", "1,23E3"},
        {0.00234, "0.00E-0", "2,34E-3"},
        {9.996, "0.00E-0", "1,00E1"},
        {-0.00052, "0.00E-0", "-5,20E-4"},
        {1234.0, "0.00E+00", "1,23E+03"},
        {0.0, "0.00E-0", "0,00E0"},
        {0.001235, "0.00E-0", "1,24E-3"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(Format(f.wert, f.muster), f.soll)
            << f.muster << " #" << std::to_string(&f - faelle);
}

TEST(Zahlen, FormatVonSingleUndGanzzahlUndText)
{
    EXPECT_EQ(Format(1.15f, "0.0"), "1,2"); // as a double 1.15f lies below the half
    EXPECT_EQ(Format(static_cast<double>(1.15f), "0.0"), "1,1");
    EXPECT_EQ(Format(12.25f, "###0.0"), "12,3");
    // Small permeabilities keep their own three significant digits.
    EXPECT_EQ(Format(1.9426e-5f, "0.00E-0"), "1,94E-5");
    EXPECT_EQ(Format(1.945e-5f, "0.00E-0"), "1,95E-5");
    EXPECT_EQ(Format(4.059e-7f, "0.00E-0"), "4,06E-7");
    EXPECT_EQ(Format(int32_t{42}, "###0.0"), "42,0");
    EXPECT_EQ(Format(int16_t{-7}, "0"), "-7");
    // Text that reads as a number is formatted like one; other text, the empty one included, comes
    // back unchanged.
    EXPECT_EQ(Format("1,2", "0.00"), "1,20");
    EXPECT_EQ(Format("", "0.00"), "");
    EXPECT_EQ(Format("abc", "0.00"), "abc");
    EXPECT_EQ(Format("0,00234", "0.00E-0"), "2,34E-3");
    EXPECT_EQ(Format(1.5, ""), "1,5");
}

TEST(Zahlen, FormatMitSystemtrenner)
{
    // The last argument sets the decimal sign of the output; the pattern keeps its point either
    // way.
    EXPECT_EQ(Format(1.1, "0.0", ','), "1,1");
    EXPECT_EQ(Format(1.1, "0.0", '.'), "1.1");
}

TEST(Zahlen, UnbekanntesMusterIstUngueltigerAufruf)
{
    EXPECT_EQ(fehlerNummer([] { Format(1.0, "#,##0.00"); }), RuntimeError::InvalidCall);
}

TEST(Zahlen, UnendlichWirdNichtZuText)
{
    const double unendlich = std::numeric_limits<double>::infinity();
    EXPECT_EQ(fehlerNummer([&] { CStr(unendlich); }), RuntimeError::Overflow);
    EXPECT_EQ(fehlerNummer([&] { Format(unendlich, "0.0"); }), RuntimeError::Overflow);
    EXPECT_EQ(fehlerNummer([&] { CInt(unendlich); }), RuntimeError::Overflow);
}

TEST(Zahlen, RundenHalbeZurGeradenZahl)
{
    // Ties are judged on the decimal digits here too, then go to the even digit: 2.675 gives 2.68,
    // but 1.005 gives 1.0.
    const struct
    {
        double wert;
        int stellen;
        double soll;
    } faelle[] = {
        {2.5, 0, 2.0},
        {3.5, 0, 4.0},
        {-2.5, 0, -2.0},
        {0.125, 2, 0.12},
        {0.135, 2, 0.14},
        {2.675, 2, 2.68},
        {1.005, 2, 1.0},
        {0.5, 0, 0.0},
        {9.995, 2, 10.0},
        {1.23456, 3, 1.235},
        {123.0, 1, 123.0},
        {-0.0001, 2, 0.0},
        {0.0012345, 6, 0.001234},
        {0.0012355, 6, 0.001236},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(Round(f.wert, f.stellen), f.soll) << "#" << std::to_string(&f - faelle);
    // A float is judged by its own short digits. 12.345f widened to double lies just above the
    // half and would give 12.35; taken as a tie it gives 12.34.
    EXPECT_EQ(Round(1.15f, 1), 1.2f);
    EXPECT_EQ(Round(2.5f, 0), 2.0f);
    EXPECT_EQ(Round(12.345f, 2), 12.34f);
    EXPECT_EQ(CStr(Round(15.6789f, 3)), "15,679");
    EXPECT_EQ(fehlerNummer([] { Round(1.0, -1); }), RuntimeError::InvalidCall);
}

TEST(Zahlen, KurzesDatum)
{
    EXPECT_EQ(KurzesDatum(2018, 1, 5), "05.01.2018");
    EXPECT_EQ(KurzesDatum(2024, 12, 31), "31.12.2024");
}

} // namespace
} // namespace ruvo

TEST(Val, ReadsTheNumberATextBeginsWithUsingADecimalPoint)
{
    // Reading stops at the first character that does not fit, so the comma ends "12,5" at 12.
    // Blanks are skipped even between digits, which makes " 1 2.5x" read as 12.5.
    const std::vector<std::pair<std::string, double>> cases = {
        {"12,5", 12}, {"0,5", 0}, {" 1 2.5x", 12.5}, {"-3.25", -3.25}, {"abc", 0}, {"", 0}, {".5", 0.5}};
    for (const auto &[text, wert] : cases)
        EXPECT_DOUBLE_EQ(ruvo::Val(text), wert) << text;
}
