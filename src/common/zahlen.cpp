/*
 * Converts numbers to and from text with a decimal comma, and rounds them. Most paths go through
 * `Dezimal`: text is parsed into it, or a binary value is printed into it by `std::to_chars`; it
 * is then rounded digit by digit and turned into a number or laid out as text. Conversions from
 * `double` to narrower types and `Val` work without it. Whole-number conversions and `Round` take
 * halves to the even digit, patterns take them away from zero. Text that is no number and values
 * out of range raise `RuntimeError`, while `IstZahl` and `Val` answer such input without raising.
 */
#include "common/zahlen.h"

#include "platform/runtime_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace ruvo {

namespace {

using platform::RuntimeError;

// A decimal number as digits: value = 0.ziffern x 10^punkt. The digits carry no leading and no
// trailing zeros; zero has none. All rounding works on this form, so that what counts as a half is
// decided on the written digits, not on the binary value behind them.
struct Dezimal
{
    bool negativ = false;
    std::string ziffern;
    // Position of the decimal point relative to the first digit: 12,5 is "125" with 2, and 0,005
    // is "5" with -2.
    int punkt = 0;
};

// Plain digits of a whole number.
std::string ganzText(int64_t n)
{
    // An `int64_t` needs at most 20 characters with its sign. `std::to_chars` writes no
    // terminating zero, so the end comes from `r.ptr`.
    char puffer[24];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, n);
    return std::string(puffer, r.ptr);
}

// Each leading zero removed moves the point by one, trailing zeros do not: "0012300" with point 4
// becomes "123" with point 2, both 12,3. A zero may keep its minus sign; the output functions
// ignore it when there are no digits.
void normalisieren(Dezimal &d)
{
    const auto erste = d.ziffern.find_first_not_of('0');
    if (erste == std::string::npos) {
        d.ziffern.clear();
        d.punkt = 0;
        return;
    }
    d.ziffern.erase(0, erste);
    d.punkt -= static_cast<int>(erste);
    d.ziffern.erase(d.ziffern.find_last_not_of('0') + 1);
}

// Reads what std::to_chars writes in scientific form ("-1.2345e-05").
Dezimal ausWissenschaftlich(const char *anfang, const char *ende)
{
    Dezimal d;
    const char *p = anfang;
    if (p != ende && *p == '-') {
        d.negativ = true;
        ++p;
    }
    int vorPunkt = 0;
    bool nachPunkt = false;
    for (; p != ende && *p != 'e'; ++p) {
        if (*p == '.') {
            nachPunkt = true;
        } else {
            d.ziffern += *p;
            if (!nachPunkt)
                ++vorPunkt;
        }
    }
    int exponent = 0;
    if (p != ende) {
        ++p;
        // `std::from_chars` does not accept a plus sign, so it is stepped over.
        if (p != ende && *p == '+')
            ++p;
        std::from_chars(p, ende, exponent);
    }
    // For "-1.2345e-05" one digit stands before the point and the exponent is -5, which gives -4:
    // 0.12345 x 10^-4.
    d.punkt = vorPunkt + exponent;
    normalisieren(d);
    return d;
}

void endlichPruefen(double value)
{
    // Divisions by zero give infinities here where the old runtime raised at once; they must not
    // turn up as text in a field.
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
}

// The shortest digits that read back as the same value.
template <class T> Dezimal kuerzeste(T value)
{
    // The type matters: 0,1 held as a `float` gives the single digit 1, but widened to `double`
    // first it would give 0,10000000149...
    endlichPruefen(value);
    char puffer[64];
    const auto r =
        std::to_chars(puffer, puffer + sizeof puffer, value, std::chars_format::scientific);
    return ausWissenschaftlich(puffer, r.ptr);
}

// The value's exact binary digits rounded correctly to the given significant digits.
template <class T> Dezimal mitStellen(T value, int stellen)
{
    endlichPruefen(value);
    char puffer[64];
    // The precision counts digits after the point, and scientific form has one before it, hence
    // one less.
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, value,
                                 std::chars_format::scientific, stellen - 1);
    return ausWissenschaftlich(puffer, r.ptr);
}

// `WegVonNull` serves the format patterns, `Gerade` serves `Round` and the conversion of text to
// whole numbers.
enum class Halbe { WegVonNull, Gerade };

// Keeps the first `behalten` digits and rounds away the rest.
void runden(Dezimal &d, int behalten, Halbe halbe)
{
    const int anzahl = static_cast<int>(d.ziffern.size());
    if (behalten >= anzahl)
        return;
    if (behalten < 0) { // below a tenth of the last kept place
        d.ziffern.clear();
        d.punkt = 0;
        return;
    }
    // With `behalten` 0 this is the tenths digit for whole units: 0,5 becomes 1 away from zero,
    // but 0 with `Gerade`, since the empty whole part counts as even.
    const char erste = d.ziffern[behalten];
    bool aufrunden;
    if (erste != '5')
        aufrunden = erste > '5';
    else if (halbe == Halbe::WegVonNull || anzahl > behalten + 1)
        aufrunden = true; // trailing zeros are stripped, so more digits mean more than a half
    else
        aufrunden = behalten > 0 && (d.ziffern[behalten - 1] - '0') % 2 == 1;
    d.ziffern.resize(behalten);
    if (aufrunden) {
        // Carries through nines. 9,96 to one decimal keeps "99", which turns into "00"; a 1 goes
        // in front and the point moves by one, giving 10.
        int i = behalten - 1;
        while (i >= 0 && d.ziffern[i] == '9')
            d.ziffern[i--] = '0';
        if (i < 0) {
            d.ziffern.insert(d.ziffern.begin(), '1');
            ++d.punkt;
        } else {
            ++d.ziffern[i];
        }
    }
    // The carry can leave zeros at the end, and rounding down can leave no digits at all.
    normalisieren(d);
}

// The digits to keep are those before the point plus `stellen`. 12,345 to two decimals keeps 2 + 2
// = 4 digits: 12,34 with `Gerade`, 12,35 with `WegVonNull`.
void rundenAufStellen(Dezimal &d, int stellen, Halbe halbe)
{
    if (!d.ziffern.empty())
        runden(d, d.punkt + stellen, halbe);
}

// Parses "0.<digits>e<point>" straight into the target type, so a `float` is rounded once and not
// by way of `double`.
template <class T> T alsZahl(const Dezimal &d)
{
    if (d.ziffern.empty())
        return T(0);
    // Far beyond every range: decide before building a text of absurd length.
    if (d.punkt > 400)
        throw RuntimeError(RuntimeError::Overflow);
    if (d.punkt < -400)
        return T(0);
    std::string text;
    text.reserve(d.ziffern.size() + 16);
    if (d.negativ)
        text += '-';
    text += "0.";
    text += d.ziffern;
    text += 'e';
    text += ganzText(d.punkt);
    T value{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // The same error code reports too large and too small, so the sign of the point tells them
    // apart: as `float`, 1E39 overflows and 1E-50 becomes 0.
    if (r.ec == std::errc::result_out_of_range) {
        if (d.punkt > 0)
            throw RuntimeError(RuntimeError::Overflow);
        return T(0);
    }
    return value;
}

// The regional number syntax; false when the text is no number.
bool lesen(std::string_view text, Dezimal &d)
{
    auto istLeer = [](char c) { return c == ' ' || c == '\t'; };
    // Blanks and tabs are dropped only at the two ends; one inside the number makes the text
    // invalid.
    while (!text.empty() && istLeer(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && istLeer(text.back()))
        text.remove_suffix(1);

    std::size_t i = 0;
    auto istZiffer = [&](std::size_t k) {
        return k < text.size() && text[k] >= '0' && text[k] <= '9';
    };
    d = Dezimal{};
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        d.negativ = text[i++] == '-';
    int vorKomma = 0;
    for (; istZiffer(i); ++i, ++vorKomma)
        d.ziffern += text[i];
    // Digits may be missing on one side of the comma, so ",5" and "5," are numbers. A point is not
    // accepted and ends up as leftover text at the last check.
    if (i < text.size() && text[i] == ',') {
        for (++i; istZiffer(i); ++i)
            d.ziffern += text[i];
    }
    if (d.ziffern.empty())
        return false;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativ = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativ = text[i++] == '-';
        // An exponent sign without digits, as in "1E", makes the whole text invalid.
        if (!istZiffer(i))
            return false;
        for (; istZiffer(i); ++i)
            exponent =
                std::min(exponent * 10 + (text[i] - '0'), 100000L); // beyond any range anyway
        if (negativ)
            exponent = -exponent;
    }
    if (i != text.size())
        return false;
    // "12,5E-1" has two digits before the comma and exponent -1, so the point is 1 and the value
    // 1,25.
    d.punkt = vorKomma + static_cast<int>(exponent);
    normalisieren(d);
    return true;
}

Dezimal lesenOderFehler(std::string_view text)
{
    Dezimal d;
    if (!lesen(text, d))
        throw RuntimeError(RuntimeError::TypeMismatch);
    return d;
}

// A value rounded to whole units, checked against [kleinste, groesste].
int64_t ganzzahl(Dezimal d, int64_t kleinste, int64_t groesste)
{
    // Rounds before the range check: as an `int16_t`, 32767,4 still fits, while 32767,5 becomes
    // 32768 and overflows.
    rundenAufStellen(d, 0, Halbe::Gerade);
    if (d.ziffern.empty())
        return 0;
    // Up to 18 digits always fit into `int64_t`, so the loop below cannot overflow.
    if (d.punkt > 18)
        throw RuntimeError(RuntimeError::Overflow);
    int64_t betrag = 0;
    // Trailing zeros were stripped, so 1200 is "12" with point 4 and the missing places are filled
    // in here.
    for (int i = 0; i < d.punkt; ++i)
        betrag = betrag * 10 + (i < static_cast<int>(d.ziffern.size()) ? d.ziffern[i] - '0' : 0);
    const int64_t wert = d.negativ ? -betrag : betrag;
    if (wert < kleinste || wert > groesste)
        throw RuntimeError(RuntimeError::Overflow);
    return wert;
}

int64_t ganzzahl(double value, int64_t kleinste, int64_t groesste)
{
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
    // Exact on the binary value: every half that a double holds is exactly representable.
    const double unten = std::floor(value);
    const double rest = value - unten;
    double gerundet = unten;
    // Also right below zero: -2,5 has the floor -3 and the rest 0,5; -3 is odd, so the result is
    // -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(unten, 2.0) != 0.0))
        gerundet = unten + 1.0;
    // Compared as `double` before the cast, because casting a value outside the target's range is
    // undefined.
    if (gerundet < static_cast<double>(kleinste) || gerundet > static_cast<double>(groesste))
        throw RuntimeError(RuntimeError::Overflow);
    return static_cast<int64_t>(gerundet);
}

// Digits before and after the separator. `kommaImmer` keeps the separator even without decimals,
// as a pattern with "." does.
std::string festeForm(const Dezimal &d, int ganzMin, int dezMin, int dezMax, bool kommaImmer,
                      char trenner)
{
    const int anzahl = static_cast<int>(d.ziffern.size());
    std::string ganz;
    // Runs zero times for values below 1; `ganzMin` then decides whether a 0 stands before the
    // comma.
    for (int i = 0; i < d.punkt; ++i)
        ganz += i < anzahl ? d.ziffern[i] : '0';
    if (static_cast<int>(ganz.size()) < ganzMin)
        ganz.insert(0, ganzMin - ganz.size(), '0');
    std::string bruch;
    // Digits past `dezMax` are simply cut off, so the caller must have rounded already. A negative
    // index stands for a zero after the comma: 0,05 is "5" with point -1, which gives "0", then
    // "5".
    for (int j = 0; j < dezMax; ++j) {
        const int i = d.punkt + j;
        bruch += i >= 0 && i < anzahl ? d.ziffern[i] : '0';
    }
    // Removes only the zeros beyond the required decimals.
    while (static_cast<int>(bruch.size()) > dezMin && bruch.back() == '0')
        bruch.pop_back();

    std::string text;
    // Only digits that are all zero after rounding: no minus, "-0,0" reads as a wrong result.
    if (d.negativ && !d.ziffern.empty())
        text += '-';
    text += ganz;
    if (kommaImmer || !bruch.empty()) {
        text += trenner;
        text += bruch;
    }
    return text;
}

// Pads the digits, not the sign: 5 with a plus shown and two digits gives "+05".
std::string exponentText(int exponent, bool plusZeigen, int mindestens)
{
    std::string text = exponent < 0 ? "-" : (plusZeigen ? "+" : "");
    std::string ziffern = ganzText(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(ziffern.size()) < mindestens)
        ziffern.insert(0, mindestens - ziffern.size(), '0');
    return text + ziffern;
}

template <class T> std::string kurzText(T value, int stellen)
{
    // Zero has no digits and would break the access to the first one below; this also turns a
    // negative zero into "0".
    if (value == 0)
        return "0";
    const Dezimal d = mitStellen(value, stellen);
    // The exponent of scientific form, where one digit stands before the comma. With seven digits,
    // 1234567 (exponent 6) is written out and 10000000 (exponent 7) becomes "1E+07"; at the small
    // end 0,0001 is written out and 0,00001 becomes "1E-05".
    const int exponent = d.punkt - 1;
    if (exponent < -4 || exponent >= stellen) {
        std::string text = d.negativ ? "-" : "";
        text += d.ziffern[0];
        if (d.ziffern.size() > 1) {
            text += ',';
            text.append(d.ziffern, 1);
        }
        return text + 'E' + exponentText(exponent, true, 2);
    }
    // Exactly the decimals the digits need, so `festeForm` neither cuts nor pads: for 0,05 it is 1
    // - (-1) = 2.
    const int dezimalen = std::max(0, static_cast<int>(d.ziffern.size()) - d.punkt);
    return festeForm(d, 1, 0, dezimalen, false, ',');
}

// A parsed format pattern. "0" counts towards the minimum and the total of its part, "#" towards
// the total alone.
struct Muster
{
    int ganzMin = 0;
    int ganzAlle = 0;
    int dezMin = 0;
    int dezMax = 0;
    bool punkt = false;
    bool exponent = false;
    bool exponentPlus = false;
    char exponentBuchstabe = 'E';
    int exponentMin = 0;
};

Muster musterLesen(std::string_view text)
{
    Muster m;
    enum { Ganz, Bruch, Exponent } teil = Ganz;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '0' || c == '#') {
            if (teil == Ganz) {
                ++m.ganzAlle;
                m.ganzMin += c == '0';
            } else if (teil == Bruch) {
                ++m.dezMax;
                // The last "0" sets the minimum, including any "#" before it: "0.0#" requires one
                // decimal and allows two.
                if (c == '0')
                    m.dezMin = m.dezMax;
            } else {
                m.exponentMin += c == '0';
            }
        } else if (c == '.' && teil == Ganz) {
            m.punkt = true;
            teil = Bruch;
        } else if ((c == 'E' || c == 'e') && teil != Exponent && i + 1 < text.size() &&
                   (text[i + 1] == '+' || text[i + 1] == '-')) {
            m.exponent = true;
            m.exponentBuchstabe = c;
            m.exponentPlus = text[++i] == '+';
            teil = Exponent;
        } else {
            throw RuntimeError(RuntimeError::InvalidCall, "Unbekanntes Formatmuster");
        }
    }
    return m;
}

std::string formatieren(Dezimal d, std::string_view musterText, char trenner)
{
    const Muster m = musterLesen(musterText);
    if (!m.exponent) {
        // 2,345 with "0.00" gives 2,35.
        rundenAufStellen(d, m.dezMax, Halbe::WegVonNull);
        return festeForm(d, m.ganzMin, m.dezMin, m.dezMax, m.punkt, trenner);
    }
    int exponent = 0;
    if (!d.ziffern.empty()) {
        // Rounded before the exponent is taken, because a carry can raise it. With "0.00E+00",
        // 12345 keeps "123" and gives 1,23E+04; 9996 rounds up to 10000 and gives 1,00E+04. Zero
        // skips this and keeps exponent 0.
        runden(d, std::max(1, m.ganzAlle + m.dezMax), Halbe::WegVonNull);
        exponent = d.punkt - m.ganzAlle;
        d.punkt = m.ganzAlle;
    }
    return festeForm(d, m.ganzMin, m.dezMin, m.dezMax, m.punkt, trenner) + m.exponentBuchstabe +
           exponentText(exponent, m.exponentPlus, m.exponentMin);
}

// Works on the output of `CStr`, where the only comma is the decimal separator, as no thousands
// are grouped.
std::string trennerSetzen(std::string text, char trenner)
{
    std::replace(text.begin(), text.end(), ',', trenner);
    return text;
}

} // namespace

float CSng(std::string_view text)
{
    return alsZahl<float>(lesenOderFehler(text));
}

double CDbl(std::string_view text)
{
    return alsZahl<double>(lesenOderFehler(text));
}

// Rounds on the written digits, halves to even: "2,5" gives 2 and "3,5" gives 4.
int16_t CInt(std::string_view text)
{
    return static_cast<int16_t>(ganzzahl(lesenOderFehler(text), INT16_MIN, INT16_MAX));
}

int32_t CLng(std::string_view text)
{
    return static_cast<int32_t>(ganzzahl(lesenOderFehler(text), INT32_MIN, INT32_MAX));
}

float CSng(double value)
{
    const float ergebnis = static_cast<float>(value);
    // Catches values too large for `float` as well as an infinity or NaN passed in.
    if (!std::isfinite(ergebnis))
        throw RuntimeError(RuntimeError::Overflow);
    return ergebnis;
}

int16_t CInt(double value)
{
    return static_cast<int16_t>(ganzzahl(value, INT16_MIN, INT16_MAX));
}

int32_t CLng(double value)
{
    return static_cast<int32_t>(ganzzahl(value, INT32_MIN, INT32_MAX));
}

bool IstZahl(std::string_view text)
{
    Dezimal d;
    if (!lesen(text, d))
        return false;
    // Correct syntax is not enough: "1E400" parses but exceeds `double`, so it is no number here.
    // "1E39" is one, although `CSng` would raise an overflow for it.
    try {
        alsZahl<double>(d);
        return true;
    } catch (const RuntimeError &) {
        return false;
    }
}

std::string CStr(float value)
{
    return kurzText(value, std::numeric_limits<float>::digits10 + 1);
}

std::string CStr(double value)
{
    // Fifteen digits hide the noise of binary arithmetic: the sum of 0,1 and 0,2 shows as "0,3".
    return kurzText(value, std::numeric_limits<double>::digits10);
}

std::string CStr(int32_t value)
{
    return ganzText(value);
}

std::string Format(double value, std::string_view muster, char dezimaltrenner)
{
    if (muster.empty())
        return trennerSetzen(CStr(value), dezimaltrenner);
    // Rounds the shortest decimal form, not the exact binary value: 2,675 is stored slightly
    // lower, yet "0.00" gives 2,68.
    return formatieren(kuerzeste(value), muster, dezimaltrenner);
}

std::string Format(double value, std::string_view muster)
{
    return Format(value, muster, ',');
}

std::string Format(float value, std::string_view muster)
{
    if (muster.empty())
        return CStr(value);
    return formatieren(kuerzeste(value), muster, ',');
}

std::string Format(int32_t value, std::string_view muster)
{
    if (muster.empty())
        return CStr(value);
    Dezimal d;
    d.negativ = value < 0;
    // Negated as 64 bits, because the smallest `int32_t` has no positive counterpart in 32.
    d.ziffern = ganzText(value < 0 ? -static_cast<int64_t>(value) : value);
    d.punkt = static_cast<int>(d.ziffern.size());
    normalisieren(d);
    return formatieren(d, muster, ',');
}

std::string Format(std::string_view text, std::string_view muster)
{
    // Text that is no number comes back unchanged, whatever the pattern; after this test `CDbl`
    // cannot fail.
    if (!IstZahl(text))
        return std::string(text);
    return Format(CDbl(text), muster);
}

double Round(double value, int stellen)
{
    if (stellen < 0)
        throw RuntimeError(RuntimeError::InvalidCall);
    // Halves are judged on the shortest decimal digits and go to the even one: 0,125 to two
    // decimals gives 0,12, and 2,675 gives 2,68.
    Dezimal d = kuerzeste(value);
    rundenAufStellen(d, stellen, Halbe::Gerade);
    return alsZahl<double>(d);
}

float Round(float value, int stellen)
{
    if (stellen < 0)
        throw RuntimeError(RuntimeError::InvalidCall);
    Dezimal d = kuerzeste(value);
    rundenAufStellen(d, stellen, Halbe::Gerade);
    return alsZahl<float>(d);
}

// Day, month and year padded to 2, 2 and 4 digits, so 5 March 2024 gives "05.03.2024"; whether the
// date exists is not checked.
std::string KurzesDatum(int jahr, int monat, int tag)
{
    auto zweistellig = [](int n) {
        std::string s = ganzText(n);
        return s.size() < 2 ? "0" + s : s;
    };
    std::string j = ganzText(jahr);
    if (j.size() < 4)
        j.insert(0, 4 - j.size(), '0');
    return zweistellig(tag) + "." + zweistellig(monat) + "." + j;
}

// Reads the number at the start of the text and ignores the rest, with a decimal point instead of
// the comma: "12,5" gives 12. Blanks are dropped even between digits, so "1 2" gives 12.
double Val(std::string_view text)
{
    std::string ohneBlanks;
    for (char ch : text)
        if (ch != ' ' && ch != '\t')
            ohneBlanks += ch;
    std::string_view rest = ohneBlanks;
    bool negativ = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negativ = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // Needed before `std::from_chars`, which would also take "inf", "nan" or a second minus sign.
    if (rest.empty() || !((rest.front() >= '0' && rest.front() <= '9') || rest.front() == '.'))
        return 0;
    double wert = 0;
    const auto ergebnis = std::from_chars(rest.data(), rest.data() + rest.size(), wert);
    // A number beyond the range of `double` also gives 0 rather than an error.
    if (ergebnis.ec != std::errc())
        return 0;
    return negativ ? -wert : wert;
}

} // namespace ruvo
