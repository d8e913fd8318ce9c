#pragma once

#include <string>
#include <string_view>

namespace ruvo {

// Settings of the help windows.
struct Hilfewerte
{
    // Scheme and host of the maker's web server; the link labels add their fixed paths.
    std::string WebHost = "https://www.morvat.example";
};

// The pages the two link labels open.
inline constexpr std::string_view PfadAnsprechpartner = "/wasser/aps/index.htm";
inline constexpr std::string_view PfadMerkblatt =
    "/wasser/prelnik/teil4_oberirdische_gewaesser/index.htm";

// The environment variable that sets `WebHost`, for an installation that mirrors the pages.
inline constexpr const char *WebHostVariable = "RUVO_WEBHOST";

// Takes the site address from the variable's value when there is one; a closing "/" is dropped,
// as every path begins with one.
inline void WebHostLesen(Hilfewerte &werte, const char *wert)
{
    std::string host = wert ? wert : "";
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    if (!host.empty())
        werte.WebHost = host;
}

inline std::string Webadresse(const Hilfewerte &werte, std::string_view pfad)
{
    return werte.WebHost + std::string(pfad);
}

} // namespace ruvo
