#pragma once

// Builders for the value table of ruvo-script: a field of ruvo::Programm, named with RUVO_FELD,
// becomes a ValueInfo that prints it and, unless told otherwise, sets it.
#include "script/session.h"

#include "common/zahlen.h"
#include "frame/programm.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace script {

// A number as a script writes it: single and double with a comma or a point, whole numbers as
// CLng reads them and only within the field's width (a value beyond it is refused, not cut).
template <class Typ> Typ ZahlAus(const std::string &text)
{
    if constexpr (std::is_floating_point_v<Typ>) {
        std::string komma = text;
        std::replace(komma.begin(), komma.end(), '.', ',');
        if constexpr (std::is_same_v<Typ, float>)
            return ruvo::CSng(komma);
        else
            return ruvo::CDbl(komma);
    } else {
        static_assert(std::is_signed_v<Typ> && sizeof(Typ) <= sizeof(int32_t));
        const int32_t wert = ruvo::CLng(text);
        if (wert < std::numeric_limits<Typ>::min() || wert > std::numeric_limits<Typ>::max())
            throw std::runtime_error("Wert zu groß: " + text);
        return static_cast<Typ>(wert);
    }
}

// The program's own text of the number: single and double by CStr, whole numbers as Long.
template <class Typ> std::string ZahlText(Typ zahl)
{
    if constexpr (std::is_floating_point_v<Typ>)
        return ruvo::CStr(zahl);
    else
        return ruvo::CStr(static_cast<int32_t>(zahl));
}

// A whole, single or double number.
template <class Feld> ValueInfo Zahl(Feld feld, bool setzbar = true)
{
    ValueInfo v;
    v.get = [feld](ruvo::Programm &p) { return ZahlText(feld(p)); };
    if (setzbar)
        v.set = [feld](ruvo::Programm &p, const std::string &t) {
            feld(p) = ZahlAus<std::remove_reference_t<decltype(feld(p))>>(t);
        };
    return v;
}

template <class Feld> ValueInfo Text(Feld feld, bool setzbar = true)
{
    ValueInfo v;
    v.get = [feld](ruvo::Programm &p) { return script::quoted(feld(p)); };
    if (setzbar)
        v.set = [feld](ruvo::Programm &p, const std::string &t) { feld(p) = t; };
    return v;
}

// An array of numbers prints blank-separated and is set from one word holding all of its values
// blank-separated; nothing is written unless every value is good.
template <class Feld> ValueInfo Zahlen(Feld feld, bool setzbar = true)
{
    ValueInfo v;
    v.get = [feld](ruvo::Programm &p) {
        std::string out;
        for (auto n : feld(p))
            out += (out.empty() ? "" : " ") + ZahlText(n);
        return out;
    };
    if (setzbar)
        v.set = [feld](ruvo::Programm &p, const std::string &t) {
            auto neu = feld(p);
            std::istringstream in(t);
            std::vector<std::string> woerter;
            for (std::string wort; in >> wort;)
                woerter.push_back(wort);
            if (woerter.size() != neu.size())
                throw std::runtime_error(std::to_string(neu.size()) + " Werte nötig: " + t);
            for (std::size_t i = 0; i < neu.size(); ++i)
                neu[i] = ZahlAus<std::remove_reference_t<decltype(neu[i])>>(woerter[i]);
            feld(p) = neu;
        };
    return v;
}

// An array of texts, printed quoted and blank-separated.
template <class Feld> ValueInfo Texte(Feld feld)
{
    ValueInfo v;
    v.get = [feld](ruvo::Programm &p) {
        std::string out;
        for (const auto &t : feld(p))
            out += (out.empty() ? "" : " ") + script::quoted(t);
        return out;
    };
    return v;
}

} // namespace script

// The field `ausdruck` of ruvo::Programm, e.g. RUVO_FELD(blatt.AktFeld).
#define RUVO_FELD(ausdruck)                                                                        \
    [](ruvo::Programm & p) -> auto &                                                               \
    {                                                                                              \
        return p.ausdruck;                                                                         \
    }
