/*
 * Checks reading and writing of Windows-1252 text files: conversion from and to UTF-8, line ends,
 * error numbers, the size bound and the replacement of existing files. The fixture gives each test
 * an empty temporary folder and removes it afterwards. Its byte helpers go around the tested
 * functions, so a mistake made alike in reading and writing cannot cancel out. Expected failures
 * pass through fehlerNummer(), which turns a RuntimeError into a number that can be compared.
 */
#include "common/textdatei.h"

#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace ruvo {
namespace {

namespace fs = std::filesystem;
using platform::RuntimeError;

class Textdatei : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name becomes part of the folder's name, so tests running at the same time in
        // separate processes do not disturb each other.
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        ordner_ = fs::temp_directory_path() / (std::string("ruvo_textdatei_") + info->name());
        // Removes what an aborted run may have left, since TearDown() did not run then.
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    fs::path pfad(const char *name) const { return ordner_ / name; }

    std::string bytesLesen(const fs::path &p) const
    {
        // Binary mode keeps "\r\n" as two bytes on any platform; the line end tests depend on it.
        std::ifstream datei(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    }
    void bytesSchreiben(const fs::path &p, const std::string &bytes) const
    {
        // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
        // closed before the next line uses it.
        std::ofstream(p, std::ios::binary) << bytes;
    }

    fs::path ordner_;
};

// Returns 0 if the call raises no RuntimeError. Any other exception passes through and fails the
// test.
int fehlerNummer(const auto &aufruf)
{
    try {
        aufruf();
    } catch (const RuntimeError &e) {
        return e.number();
    }
    return 0;
}

TEST_F(Textdatei, Windows1252HinUndZurueck)
{
    const std::vector<std::string> zeilen = {"Flächenermittlung ²³ äöüß", "", "€ „x“ – Ÿ"};
    DateiSchreiben(pfad("a.txt"), zeilen);
    // The literal is split after \xE4 because a hex escape takes in all hex digits that follow,
    // and the "c" of "chen" is one. The empty second line must appear as a bare "\r\n".
    EXPECT_EQ(bytesLesen(pfad("a.txt")), "Fl\xE4"
                                         "chenermittlung \xB2\xB3 \xE4\xF6\xFC\xDF\r\n"
                                         "\r\n"
                                         "\x80 \x84x\x93 \x96 \x9F\r\n");
    EXPECT_EQ(DateiLesen(pfad("a.txt")), zeilen);
}

TEST_F(Textdatei, AlleBytesUeberlebenDieUmwandlung)
{
    std::string alle;
    // Covers 1 to 255, including the few bytes to which Windows-1252 assigns no character, such as
    // 0x81. They too must come back unchanged.
    for (int b = 1; b < 256; ++b)
        alle += static_cast<char>(b);
    EXPECT_EQ(NachWindows1252(AusWindows1252(alle)), alle);
}

TEST_F(Textdatei, ZeichenOhneCodeWerdenFragezeichen)
{
    // The three characters take two, three and four bytes in UTF-8, yet each becomes a single
    // question mark.
    EXPECT_EQ(NachWindows1252("α≤😀x"), "???x");
    EXPECT_EQ(NachWindows1252("a\xC3"), "a?");    // cut-off UTF-8
    EXPECT_EQ(NachWindows1252("\xC0\xAF"), "??"); // overlong form of "/"
}

TEST_F(Textdatei, ZeilenendenCrLfLfUndCr)
{
    // "\r\n" must count as one end, or an empty line would follow "eins". The double "\r" does
    // enclose an empty line, and "sechs" counts although no line end follows it.
    bytesSchreiben(pfad("z.txt"), "eins\r\nzwei\ndrei\rvier\r\rsechs");
    EXPECT_EQ(DateiLesen(pfad("z.txt")),
              (std::vector<std::string>{"eins", "zwei", "drei", "vier", "", "sechs"}));
}

TEST_F(Textdatei, LesenHinterDemEnde)
{
    bytesSchreiben(pfad("e.txt"), "nur\r\n");
    TextLeser leser(pfad("e.txt"));
    EXPECT_FALSE(leser.Ende());
    EXPECT_EQ(leser.ZeileLesen(), "nur");
    // The line end after "nur" does not open another empty line: the end is reached at once, and a
    // further read is an error.
    EXPECT_TRUE(leser.Ende());
    EXPECT_EQ(fehlerNummer([&] { leser.ZeileLesen(); }), RuntimeError::InputPastEnd);

    bytesSchreiben(pfad("leer.txt"), "");
    EXPECT_TRUE(TextLeser(pfad("leer.txt")).Ende());
}

TEST_F(Textdatei, FehlerBeimOeffnen)
{
    EXPECT_EQ(fehlerNummer([&] { TextLeser leser(pfad("fehlt.txt")); }),
              RuntimeError::FileNotFound);
    // A folder given for reading is reported like a missing file. For writing, a missing parent
    // folder has a number of its own, and so does an empty name.
    EXPECT_EQ(fehlerNummer([&] { TextLeser leser(ordner_); }), RuntimeError::FileNotFound);
    EXPECT_EQ(fehlerNummer([&] { TextSchreiber s(ordner_ / "kein" / "x.txt"); }),
              RuntimeError::PathNotFound);
    EXPECT_EQ(fehlerNummer([&] { TextSchreiber s(""); }), RuntimeError::BadFileName);
}

TEST_F(Textdatei, SchreibenKuerztDieAlteDatei)
{
    bytesSchreiben(pfad("k.txt"), "eine lange alte Zeile\r\nnoch eine\r\n");
    {
        // The inner scope makes sure the writer is destroyed before the bytes are compared. The
        // new text is shorter than the old, so any remainder would show.
        TextSchreiber schreiber(pfad("k.txt"));
        schreiber.ZeileSchreiben("neu");
    } // the destructor closes
    EXPECT_EQ(bytesLesen(pfad("k.txt")), "neu\r\n");

    TextSchreiber schreiber(pfad("k.txt"));
    // After closing, the object still exists but refuses to write.
    schreiber.Schliessen();
    EXPECT_EQ(fehlerNummer([&] { schreiber.ZeileSchreiben("x"); }), RuntimeError::BadFileName);
}

TEST_F(Textdatei, FremdeDateiartenUndUebergrosseDateienWerdenVorDemOeffnenAbgewiesen)
{
    // Each would block the reader for good or take all memory, were it opened and read.
    mkfifo(pfad("fifo.vrs").c_str(), 0600);
    fs::create_directory(pfad("ordner.vrs"));
    bytesSchreiben(pfad("riesig.vrs"), "Hof\r\n");
    // 3 << 30 is 3221225472 bytes, too much for a 32-bit int, hence the wider type.
    fs::resize_file(pfad("riesig.vrs"), std::uintmax_t(3) << 30); // sparse: costs no disk
    // The bound is inclusive: one byte more is refused, exactly TextdateiHoechstgroesse is
    // accepted.
    bytesSchreiben(pfad("gross.vrs"), std::string(TextdateiHoechstgroesse + 1, 'x'));
    bytesSchreiben(pfad("grenze.vrs"), std::string(TextdateiHoechstgroesse, 'x'));
    // The columns differ for "riesig.vrs" and "gross.vrs": DateiLesbar does not judge the size,
    // TextLeser does.
    struct
    {
        const char *name;
        bool lesbar;  // DateiLesbar: a regular file that opens
        bool gelesen; // TextLeser with its usual bound
    } const faelle[] = {
        {"fifo.vrs", false, false}, {"ordner.vrs", false, false}, {"riesig.vrs", true, false},
        {"gross.vrs", true, false}, {"grenze.vrs", true, true},   {"fehlt.vrs", false, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(DateiLesbar(pfad(f.name)), f.lesbar);
        // A file that is too large gives the same number as a missing one.
        EXPECT_EQ(fehlerNummer([&] { TextLeser leser(pfad(f.name)); }),
                  f.gelesen ? 0 : RuntimeError::FileNotFound);
    }
    // A reader that expects more says so.
    TextLeser gross(pfad("gross.vrs"), 2 * TextdateiHoechstgroesse);
    // The file has no line end, so all its bytes arrive as one line.
    EXPECT_EQ(gross.ZeileLesen().size(), TextdateiHoechstgroesse + 1);
}

TEST_F(Textdatei, SchreibenErsetztDieDateiGanzOderLaesstSieStehen)
{
    bytesSchreiben(pfad("a.txt"), "alt\r\n");
    DateiSchreiben(pfad("a.txt"), {"neu"});
    EXPECT_EQ(bytesLesen(pfad("a.txt")), "neu\r\n");

    // Files of the user's beside it that have the name of the temporary file stay as they are, and
    // the new file keeps the old one's access rights.
    bytesSchreiben(pfad("a.txt.tmp"), "meins\r\n");
    // With "a.txt.tmp" taken by a file and "a.txt.1.tmp" by a folder, the next free name would be
    // "a.txt.2.tmp". The check below shows that nothing is left under that name.
    fs::create_directory(pfad("a.txt.1.tmp"));
    // Narrower than the rights a new file usually gets, so losing them in the replacement would be
    // noticed.
    fs::permissions(pfad("a.txt"), fs::perms::owner_read | fs::perms::owner_write);
    DateiSchreiben(pfad("a.txt"), {"anders"});
    EXPECT_EQ(bytesLesen(pfad("a.txt")), "anders\r\n");
    EXPECT_EQ(bytesLesen(pfad("a.txt.tmp")), "meins\r\n");
    EXPECT_TRUE(fs::is_directory(pfad("a.txt.1.tmp")));
    EXPECT_FALSE(fs::exists(pfad("a.txt.2.tmp")));
    EXPECT_EQ(fs::status(pfad("a.txt")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // The target is a folder: it stays one, and nothing is left beside it.
    fs::create_directory(pfad("b.txt"));
    EXPECT_EQ(fehlerNummer([&] { DateiSchreiben(pfad("b.txt"), {"x"}); }),
              RuntimeError::PathNotFound);
    EXPECT_TRUE(fs::is_directory(pfad("b.txt")));
    // The failed attempt must also clear away its temporary file.
    EXPECT_FALSE(fs::exists(pfad("b.txt.tmp")));

    EXPECT_EQ(fehlerNummer([&] { DateiSchreiben(ordner_ / "kein" / "c.txt", {"x"}); }),
              RuntimeError::PathNotFound);
    EXPECT_EQ(fehlerNummer([&] { DateiSchreiben("", {"x"}); }), RuntimeError::BadFileName);
}

TEST_F(Textdatei, DarstellbarIstNurWasUnveraendertZurueckkommt)
{
    for (const char *text : {"", "C:\\Regen\\Müller €.str", "/home/anna/Straße/ü"})
        EXPECT_TRUE(InWindows1252Darstellbar(text)) << text;
    // Each text fails for its own reason: "ł" has no code in Windows-1252, \xff is never valid in
    // UTF-8, and \xe2\x82 is a euro sign without its last byte. Conversion would put question
    // marks there, and the path would name another file.
    for (const char *text : {"/home/Paweł/a.str", "\xff", "/Zürich/\xe2\x82"})
        EXPECT_FALSE(InWindows1252Darstellbar(text)) << text;
}

} // namespace
} // namespace ruvo
