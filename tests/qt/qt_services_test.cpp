#include "platform/qt/main_window.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_print_service.h"
#include "platform/runtime_error.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace platform;
using platform::qt::QtMessageBox;

// Acts on the message box as soon as it is up, from inside its own event loop.
void whenMessageBoxShows(std::function<void(QMessageBox &)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*box);
        }
    });
    timer->start();
}

TEST(QtMessageBoxTest, AnswersComeBackAsTheProgramsNumbers)
{
    struct Case
    {
        int style;
        const char *title;
        QMessageBox::StandardButton press;
        int answer;
        QMessageBox::Icon icon;
        const char *shownTitle;
    };
    const Case cases[] = {
        {36, "Frage", QMessageBox::Yes, 6, QMessageBox::Question, "Frage"},
        {36, "Frage", QMessageBox::No, 7, QMessageBox::Question, "Frage"},
        {16, "Fehler", QMessageBox::Ok, 1, QMessageBox::Critical, "Fehler"},
        {48, "", QMessageBox::Ok, 1, QMessageBox::Warning, "Ruvo"},
        // Style 0 has no icon; 64 is the information icon.
        {0, "", QMessageBox::Ok, 1, QMessageBox::NoIcon, "Ruvo"},
        {64, "", QMessageBox::Ok, 1, QMessageBox::Information, "Ruvo"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title, text;
        bool hadNo = false;
        whenMessageBoxShows([&](QMessageBox &box) {
            icon = box.icon();
            title = box.windowTitle();
            text = box.text();
            hadNo = box.button(QMessageBox::No) != nullptr;
            box.button(c.press)->click();
        });
        QtMessageBox messages;
        int answer =
            messages.show("Erfasste Daten gehen verloren.\r\nWeitermachen ?", c.style, c.title);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(title, c.shownTitle);
        EXPECT_EQ(text, "Erfasste Daten gehen verloren.\nWeitermachen ?");
        EXPECT_EQ(hadNo, (c.style & 0x0F) == 4);
    }
}

// Right after one box has closed no window is active: the next box still belongs to the main
// window and stands over it, not in the middle of the screen.
TEST(QtMessageBoxTest, WithNoWindowActiveTheBoxBelongsToTheMainWindow)
{
    qt::MainWindow main;
    main.show();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QWidget *owner = nullptr;
    whenMessageBoxShows([&](QMessageBox &box) {
        owner = box.parentWidget();
        box.button(QMessageBox::Ok)->click();
    });
    QtMessageBox().show("Maximal zulässige Entleerungszeit überschritten.", 48, "Hinweis");
    EXPECT_EQ(owner, &main);
}

// A desktop theme that puts icons on dialog buttons, as the one under X does.
class IconsOnButtons : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST(QtMessageBoxTest, ButtonsArePlainAndTheBoxHasRoomForItsTitle)
{
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new IconsOnButtons(QStyleFactory::create(style)));
    struct Case
    {
        const char *prompt;
        int style;
        const char *title;
    };
    const Case cases[] = {
        {"Psiwert > 1.", 16, "Fehler"},
        {"Weitermachen ?", 36, "Frage"},
        {"Bitte Datei wählen.", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prompt);
        std::vector<QString> withIcon;
        int width = 0;
        QString title;
        whenMessageBoxShows([&](QMessageBox &box) {
            title = box.windowTitle();
            for (QAbstractButton *button : box.buttons())
                if (!button->icon().isNull())
                    withIcon.push_back(button->text());
            width = box.width();
            box.buttons().front()->click();
        });
        QtMessageBox().show(c.prompt, c.style, c.title);
        EXPECT_TRUE(withIcon.empty()) << withIcon.front().toStdString();
        // The title bar shows the title in bold and beside it the window's icon and three
        // buttons, each about as wide as the bar is high, with a margin of that much in all.
        QFont bold = QApplication::font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const int bar = metrics.height() + 8;
        EXPECT_GE(width, metrics.horizontalAdvance(title) + 5 * bar) << title.toStdString();
    }
    QApplication::setStyle(QStyleFactory::create(style));
}

TEST(QtMessageBoxTest, SecondButtonIsTheDefaultWhenAsked)
{
    EXPECT_EQ(qt::messageBoxLayout(36).defaultButton, QMessageBox::Yes);
    EXPECT_EQ(qt::messageBoxLayout(36 + 256).defaultButton, QMessageBox::No);
}

TEST(QtFileDialogsTest, FiltersBecomeQtNameFilters)
{
    struct Case
    {
        std::string filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"Projektdateien|*.prj", {"Projektdateien (*.prj)"}},
        {"Regendateien|*.str|Alle Dateien|*.*", {"Regendateien (*.str)", "Alle Dateien (*.*)"}},
        {"Texte|*.txt;*.asc", {"Texte (*.txt *.asc)"}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qt::qtNameFilters(c.filter), c.expected) << c.filter;
}

TEST(QtFileDialogsTest, OpensInTheFolderOfThePathAndOffersOnlyTheGivenName)
{
    QTemporaryDir dir;
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    QFile(root + "/schule.vrs").open(QIODevice::WriteOnly);
    struct Case
    {
        QString initDir;
        std::string fileName;
        QString folder; // where the dialog opens
    };
    const Case cases[] = {
        {root + "/schule.vrs", "", root}, // the last project, after "Neu": no name
        {root + "/schule", "hof", root},  // saved without its extension
        {root + "/Documents", "", root},  // a documents folder that does not exist
        {root + "/fehlt/a/b.str", "b.str", root}, {root, "*.vrs", root},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.initDir.toStdString());
        QString folder, name;
        bool asksToReplace = true;
        auto *timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer->stop();
            timer->deleteLater();
            folder = dialog->directory().absolutePath();
            if (auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit"))
                name = edit->text();
            asksToReplace = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->reject();
        });
        timer->start();
        qt::QtFileDialogs dialogs;
        EXPECT_THROW(
            dialogs.showSave({c.initDir.toStdString(), c.fileName, "Ruvo|*.vrs", "Speichern"}),
            RuntimeError);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(name.toStdString(), c.fileName);
        EXPECT_FALSE(asksToReplace); // the program asks, once the extension is added
    }
}

class QtPrintServiceTest : public ::testing::Test
{
protected:
    QString pdf() const { return dir.filePath("seite.pdf"); }
    QTemporaryDir dir;
    qt::QtPrintService service;
};

TEST_F(QtPrintServiceTest, APrintoutBecomesAPdfPage)
{
    service.printToPdf(pdf().toStdString());
    service.showPrintDialog(); // no dialog: the PDF file is the printer
    PrinterDevice &printer = service.printer();
    EXPECT_EQ(printer.deviceName(), "PDF");

    printer.endDoc(); // nothing pending: nothing is written
    EXPECT_FALSE(QFile::exists(pdf()));

    printer.setFontName("Arial");
    printer.setFontSize(12);
    printer.setFontBold(true);
    printer.setCurrentX(1440);
    printer.setCurrentY(2880);
    // Measured in the font of the page, before and after the page has begun.
    const float breite = printer.textWidth("Bemessung");
    printer.print("Bemessung");
    EXPECT_FLOAT_EQ(printer.textWidth("Bemessung"), breite);
    EXPECT_EQ(printer.currentX(), 0);
    // The next line starts one line height lower: about 1.15 times the font size.
    EXPECT_NEAR(printer.currentY(), 2880 + 12 * 20 * 1.15, 12 * 20 * 0.2);
    printer.endDoc();

    QFile file(pdf());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    EXPECT_GT(QFileInfo(pdf()).size(), 1000);

    // Where the text stands: one inch right and two inches down from the printable area's corner.
    QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is missing: the place of the text is not checked";
    QProcess run;
    run.start(tool, {"-bbox", pdf(), "-"});
    ASSERT_TRUE(run.waitForFinished());
    QString html = QString::fromUtf8(run.readAllStandardOutput());
    QRegularExpressionMatch m =
        QRegularExpression(
            R"re(xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>Bemessung<)re")
            .match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    const double margin = 6.35 / 25.4 * 72; // points
    EXPECT_NEAR(m.captured(1).toDouble(), margin + 72, 2.0);
    EXPECT_NEAR(m.captured(2).toDouble(), margin + 144, 3.0);
    // The width the printer measures is the width the word takes on the page.
    EXPECT_NEAR(m.captured(3).toDouble() - m.captured(1).toDouble(), breite / 20.0, 2.0);
}

TEST_F(QtPrintServiceTest, DefaultPrinterIsRemembered)
{
    service.printToPdf(pdf().toStdString());
    service.setDefaultPrinter("PDF");
    EXPECT_EQ(service.defaultPrinterName(), "PDF");
    EXPECT_THROW(service.setDefaultPrinter("Kein solcher Drucker"), RuntimeError);
    EXPECT_EQ(service.defaultPrinterName(), "PDF");
}

} // namespace
