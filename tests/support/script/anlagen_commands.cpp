// The facility forms from a script: the facility inputs kept in the project data, and whether a
// printed page carries given texts.
#include "script/session.h"
#include "script/values.h"

#include "frame/programm.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace script {

namespace {

Register gemerktesFeld("GemerktesFeld", Zahl(RUVO_FELD(blatt.GemerktesFeld)));
Register haeufigkeitMulde("HaeufigkeitMuldeText", Text(RUVO_FELD(projekt.HaeufigkeitMuldeText)));
Register entleerungszeitMaxMulde("EntleerungszeitMaxMuldeText",
                                 Text(RUVO_FELD(projekt.EntleerungszeitMaxMuldeText)));
Register sickerflaecheMulde("SickerflaecheMuldeText",
                            Text(RUVO_FELD(projekt.SickerflaecheMuldeText)));
Register schachtart("SchachtartText", Text(RUVO_FELD(projekt.SchachtartText)));
Register sandschicht("SandschichtText", Text(RUVO_FELD(projekt.SandschichtText)));
Register kfFilter("KfFilterText", Text(RUVO_FELD(projekt.KfFilterText)));
Register beckenart("BeckenartText", Text(RUVO_FELD(projekt.BeckenartText)));

// The whole page with its places is `page`; this asks only for what a report must show.
Register printed("printed", "printed DEVICE TEXT [TEXT ...] (whether the last page carries them)",
                 [](Session &s, const Args &a) {
                     if (a.size() < 2)
                         throw std::runtime_error("printed DEVICE TEXT [TEXT ...]");
                     const auto &pages = s.driver().pages(a[0]);
                     s.out() << "Seiten: " << pages.size() << "\n";
                     for (std::size_t i = 1; i < a.size(); ++i) {
                         bool da = false;
                         if (!pages.empty())
                             da = std::any_of(pages.back().begin(), pages.back().end(),
                                              [&](const auto &t) { return t.text == a[i]; });
                         s.out() << (da ? "gedruckt " : "nicht gedruckt ") << quoted(a[i]) << "\n";
                     }
                 });

} // namespace

} // namespace script
