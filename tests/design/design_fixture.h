/*
 * Gives the design tests a program on a driver desktop. SetUp registers the forms and puts the
 * rain series in effect; a test then activates a sheet, fills its fields and calls run, and reads
 * back field texts, set warning slots and box titles. The order matters, because fill and field
 * work on whichever form is active.
 */
#pragma once

#include "support/driver.h"
#include "support/facility_sheet.h"

#include "design/anlagebemessen.h"
#include "frame/programm.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace designtest {

// A heavy-rain series of a plausible site: u and w of the 18 standard durations in mm.
constexpr std::array<float, 18> RegenU = {5.5f,  8.6f,  10.6f, 12.0f, 13.9f, 15.6f,
                                          16.8f, 18.5f, 19.8f, 21.7f, 23.1f, 25.3f,
                                          27.6f, 29.4f, 32.0f, 34.0f, 40.5f, 44.9f};
// Read in pairs with RegenU: the rain depth is u - w·ln n, so 10 minutes at n = 0,2 give 8,6 +
// 3,1·1,609 = 13,59 mm, or 226,5 l/(s·ha).
constexpr std::array<float, 18> RegenW = {2.0f,  3.1f,  3.9f,  4.5f,  5.4f,  6.3f,
                                          7.0f,  7.6f,  8.1f,  8.8f,  9.4f,  10.2f,
                                          11.0f, 11.6f, 12.5f, 13.2f, 15.2f, 16.5f};

// The program with one facility sheet active and the rain above in effect.
class DesignTest : public ::testing::Test
{
protected:
    support::Driver d;
    // Has to stay below d, whose desktop it is built on.
    ruvo::Programm p{d.desktop()};

    void SetUp() override
    {
        ruvo::FormulareAnmelden(p);
        p.regen.ParameterU = RegenU;
        p.regen.ParameterW = RegenW;
    }

    platform::Form &sheet(int16_t number) { return support::activateFacilitySheet(p, number); }

    void fill(const std::map<int, std::string> &fields)
    {
        for (const auto &[index, text] : fields)
            p.aktuell().Fld(index).setText(text);
    }

    void run()
    {
        // At 1000 no field counts as current.
        p.blatt.AktFeld = 1000;
        ruvo::AnlageBemessen(p);
    }

    std::string field(int index) { return p.aktuell().Fld(index).Text(); }

    std::map<int, std::string> fields(const std::vector<int> &indexes)
    {
        std::map<int, std::string> m;
        for (int i : indexes)
            m[i] = field(i);
        return m;
    }

    std::vector<int> setSlots() const
    {
        std::vector<int> slots;
        // Ascending, so expected lists must be too.
        for (int i = 0; i < 26; ++i)
            if (p.bemessung.WarnungAktiv[i] > 0)
                slots.push_back(i);
        return slots;
    }

    std::vector<std::string> titles() const
    {
        std::vector<std::string> t;
        for (const auto &m : d.messages())
            t.push_back(m.title);
        return t;
    }
};

} // namespace designtest
