// u and w from typed rain data, against values worked out by hand from the rain law
// hN = u + w·ln T (and, for the support values, from the hyperbola and the power laws).
#include "support/driver.h"

#include "common/typen.h"
#include "frame/programm.h"
#include "rain/regenparameter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ruvo;

class Ableitung : public ::testing::Test
{
protected:
    Ableitung()
        : p(d.desktop())
    {
        p.regen.ParameterU.fill(99);
        p.regen.ParameterW.fill(99);
    }
    void berechnen(int16_t art, float t1, float t2)
    {
        p.regen.RegenArtAktiv = art;
        p.regen.Wiederkehrzeiten = {t1, t2};
        RegenParameterBerechnen(p);
    }

    support::Driver d;
    Programm p;
};

TEST_F(Ableitung, LocalRainDepthsGiveTheLawThroughBothPoints)
{
    struct Zeile
    {
        float t1, t2, h1, h2;
        double w, u;
    };
    // w = (h1 - h2) / (ln T1 - ln T2), u = h2 - w·ln T2
    for (const Zeile &z : std::vector<Zeile>{
             {1, 100, 10, 30, 4.342945, 10.0},       // 20 / 4,605170
             {2, 50, 12.5f, 25, 3.883343, 9.808272}, // -12,5 / (0,693147 - 3,912023)
             {0.5f, 20, 7.25f, 19, 3.185249, 9.457846},
         }) {
        p.regen.RegenhoeheT1.fill(z.h1);
        p.regen.RegenhoeheT2.fill(z.h2);
        berechnen(RegenArtHoehen, z.t1, z.t2);
        for (int i : {0, 9, 17}) {
            EXPECT_NEAR(p.regen.ParameterW[i], z.w, 2e-6) << z.t1 << " " << i;
            EXPECT_NEAR(p.regen.ParameterU[i], z.u, 4e-6) << z.t1 << " " << i;
        }
    }
    EXPECT_EQ(p.regen.KostraUText[0], "9,458");
    EXPECT_EQ(p.regen.KostraWText[0], "3,185");
}

TEST_F(Ableitung, LocalRainIntensitiesAreTurnedIntoDepthsFirst)
{
    p.regen.RegenspendeT1.fill(0);
    p.regen.RegenspendeT2.fill(1);
    p.regen.RegenspendeT1[0] = 200; // 5 min: hN = 5·0,006·200 = 6 mm
    p.regen.RegenspendeT2[0] = 500; //         15 mm
    p.regen.RegenspendeT1[6] = 50;  // 60 min: 18 mm
    p.regen.RegenspendeT2[6] = 150; //         54 mm
    berechnen(RegenArtSpenden, 1, 100);
    EXPECT_FLOAT_EQ(p.regen.RegenhoeheT1[0], 6);
    EXPECT_FLOAT_EQ(p.regen.RegenhoeheT2[0], 15);
    EXPECT_FLOAT_EQ(p.regen.RegenhoeheT2[6], 54);
    EXPECT_NEAR(p.regen.ParameterU[0], 6, 2e-6);
    EXPECT_NEAR(p.regen.ParameterW[0], 1.954325, 2e-6); // 9 / ln 100
    EXPECT_NEAR(p.regen.ParameterU[6], 18, 4e-6);
    EXPECT_NEAR(p.regen.ParameterW[6], 7.817301, 2e-6); // 36 / ln 100
    EXPECT_EQ(p.regen.KostraWText[6], "7,817");

    p.regen.RegenspendeT1[17] = 3.2f; // 72 h: 82,944 mm
    p.regen.RegenspendeT2[17] = 5.5f; //       142,56 mm
    berechnen(RegenArtSpenden, 2, 10);
    EXPECT_NEAR(p.regen.ParameterW[17], 37.041503, 1e-5); // -59,616 / (ln 2 - ln 10)
    EXPECT_NEAR(p.regen.ParameterU[17], 57.268786, 1e-5);
}

TEST_F(Ableitung, EqualOrNonPositiveReturnPeriodsStopBeforeAnythingChanges)
{
    for (auto [t1, t2] : std::vector<std::pair<float, float>>{{10, 10}, {0, 10}, {1, -1}}) {
        for (int16_t art : {RegenArtHoehen, RegenArtSpenden}) {
            p.regen.RegenhoeheT1.fill(10);
            p.regen.RegenhoeheT2.fill(20);
            berechnen(art, t1, t2);
            EXPECT_EQ(p.regen.ParameterU[0], 99) << t1 << " " << t2;
            EXPECT_EQ(p.regen.ParameterW[0], 99);
            EXPECT_EQ(p.regen.KostraUText[0], "99");
        }
    }
    EXPECT_TRUE(d.messages().empty());
}

class Stuetzwerte : public Ableitung
{
protected:
    Stuetzwerte() { stuetzwerteSetzen(); }
    void stuetzwerteSetzen()
    {
        // hN(1 a) and hN(100 a) of the six support rows 15', 60', 12h, 24h, 48h, 72h.
        setzen(2, 9.0f, 26.0f);
        setzen(6, 14.3f, 46.2f);
        setzen(13, 30.0f, 80.0f);
        setzen(15, 36.0f, 92.0f);
        setzen(16, 43.0f, 100.0f);
        setzen(17, 47.4f, 107.5f);
    }
    void setzen(int i, float h1, float h100)
    {
        p.regen.RegenhoeheT1[i] = h1;
        p.regen.RegenhoeheT2[i] = h100;
    }
    void auswerten() { berechnen(RegenArtKostra, 1, 100); }
};

TEST_F(Stuetzwerte, TheSixSupportRowsGiveAllEighteen)
{
    // Up to 60': L = 60·(14,3 - 9)/(4·9 - 14,3) = 14,654378, M = 9·(L + 15)/15 = 17,792627,
    // u = D·M/(D + L); w on the power law through w(15) = 17/ln 100 and w(60) = 31,9/ln 100.
    // 90' to 12h: u and w straight in log-log scale between 60' and 12h. 24h to 72h: u = hN(1 a),
    // w = (hN(100 a) - hN(1 a))/ln 100. 18h: the mean of 12h and 24h.
    struct Zeile
    {
        int i;
        double u, w, h100;
    };
    auswerten();
    for (const Zeile &z : std::vector<Zeile>{{0, 4.52638, 2.24174, 14.84997},
                                             {1, 7.21682, 3.07083, 21.35852},
                                             {2, 9.0, 3.69150, 26.0},
                                             {4, 11.95356, 5.05678, 35.24090},
                                             {6, 14.3, 6.92700, 46.2},
                                             {7, 16.13772, 7.45406, 50.46491},
                                             {10, 21.61999, 8.90088, 62.61004},
                                             {12, 27.53389, 10.30690, 74.99892},
                                             {13, 30.0, 10.85736, 80.0},
                                             {14, 33.0, 11.50880, 86.0},
                                             {15, 36.0, 12.16025, 92.0},
                                             {16, 43.0, 12.37739, 100.0},
                                             {17, 47.4, 13.05055, 107.5}}) {
        EXPECT_NEAR(p.regen.ParameterU[z.i], z.u, 2e-5) << z.i;
        EXPECT_NEAR(p.regen.ParameterW[z.i], z.w, 2e-5) << z.i;
        EXPECT_NEAR(p.regen.RegenhoeheT2[z.i], z.h100, 5e-5) << z.i;
        EXPECT_FLOAT_EQ(p.regen.RegenhoeheT1[z.i], p.regen.ParameterU[z.i]) << z.i;
    }
    // Exactly the typed depth at 24, 48 and 72 hours.
    EXPECT_EQ(p.regen.ParameterU[16], 43.0f);
    EXPECT_EQ(p.regen.KostraUText[0], "4,526");
    EXPECT_EQ(p.regen.KostraWText[17], "13,051");
    EXPECT_TRUE(d.messages().empty());
}

TEST_F(Stuetzwerte, ARowWithTheHundredYearDepthBelowTheOneYearDepthIsNamed)
{
    struct Fall
    {
        int zeile;
        float h1, h100;
        std::vector<std::string> meldungen;
        int ersteUnveraendert; // first row left as it was, 18: none
    };
    for (const Fall &f : std::vector<Fall>{
             // 15': the row warning, then no row derived at all.
             {2, 26.0f, 9.0f, {"H(T1)>H(T2) in Zeile 3."}, 0},
             // Equal at 60': no warning, but no power law either.
             {6, 14.3f, 14.3f, {}, 0},
             // 12h: rows up to 60' are derived, the rest stay.
             {13, 80.0f, 30.0f, {"H(T1)>H(T2) in Zeile 14."}, 7},
             // 72h: a negative w, derived all the same.
             {17, 107.5f, 47.4f, {"H(T1)>H(T2) in Zeile 18."}, 18},
         }) {
        p.regen.ParameterU.fill(99);
        d.clearMessages();
        stuetzwerteSetzen();
        setzen(f.zeile, f.h1, f.h100);
        auswerten();
        EXPECT_EQ(d.messageTexts(), f.meldungen) << f.zeile;
        for (const auto &m : d.messages()) {
            EXPECT_EQ(m.title, "Fehler");
            EXPECT_EQ(m.style, 16);
        }
        for (int i = 0; i < 18; ++i)
            EXPECT_EQ(p.regen.ParameterU[i] == 99, i >= f.ersteUnveraendert) << f.zeile << " " << i;
    }
}

TEST_F(Stuetzwerte, FourTimesTheFifteenMinuteDepthEqualToTheHourlyOneEndsQuietly)
{
    setzen(2, 10.0f, 26.0f);
    setzen(6, 40.0f, 46.2f); // 4·10 = 40: the hyperbola has no pole to stand on
    auswerten();
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(p.regen.ParameterU, (std::array<float, 18>{99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                                         99, 99, 99, 99, 99, 99, 99}));
    EXPECT_EQ(p.regen.KostraUText[5], "99");
}

} // namespace
