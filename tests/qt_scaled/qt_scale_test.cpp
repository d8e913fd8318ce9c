// The Qt view at a device pixel ratio other than 1, as desktops of today set it for 125 % to 200 %:
// the plain texts as sharp and as large as the menus, and every line drawn.
#include "frame/programm.h"
#include "frame/schirm.h"
#include "platform/form.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Control;
using platform::ControlKind;

// The environment sets it before the application exists; ctest runs this program at several
// ratios, a run by hand at 2.
[[maybe_unused]] const bool scaled = [] {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();

struct Program
{
    Program()
    {
        desktop.setView(&view);
        ruvo::FormulareAnmelden(p);
    }

    // Loads a form with its formula symbols formatted and brings its widgets up to it.
    platform::Form &form(const std::string &name)
    {
        platform::Form &f = p.formular(name);
        p.blatt.BeschriftungsFormular = name;
        ruvo::BeschriftungFormatieren(p);
        view.refresh();
        return f;
    }

    platform::qt::QtServices services{QDir::tempPath().toStdString()};
    platform::Desktop desktop{services.services()};
    platform::qt::QtView view{desktop};
    ruvo::Programm p{desktop};
};

double ratio()
{
    return qApp->devicePixelRatio();
}

// The rows of a picture that hold ink (pixels darker than the background) in the columns
// [from, to); empty when there is none.
std::optional<std::pair<int, int>> inkedRows(const QImage &image, int from, int to)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(from, 0); x < std::min(to, image.width()); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    if (top < 0)
        return std::nullopt;
    return std::make_pair(top, bottom);
}

// The height in device pixels that the text inks in the menus' font.
int menuInkHeight(const QString &text)
{
    const QFont font = QApplication::font("QMenuBar");
    const QFontMetrics fm(font);
    QImage image(static_cast<int>(std::ceil((fm.horizontalAdvance(text) + 8) * ratio())),
                 static_cast<int>(std::ceil((fm.height() + 8) * ratio())), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio());
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(4, 4 + fm.ascent()), text);
    }
    const auto rows = inkedRows(image, 0, image.width());
    return rows ? rows->second - rows->first + 1 : 0;
}

TEST(ScaledView, RunsAtARatioOtherThanOne)
{
    EXPECT_NE(ratio(), 1.0) << "QT_SCALE_FACTOR " << qgetenv("QT_SCALE_FACTOR").toStdString();
}

// Plain 8 pt texts of the forms: a label, a number field, the base letters of symbol labels
// (before their subscripts) and a picker's entry.
TEST(ScaledView, PlainTextsAreAsLargeAsTheMenus)
{
    struct Fall
    {
        const char *form;
        const char *control;
        int index;
        const char *text; // written into a text box; empty keeps the caption
        const char *measured;
    };
    const Fall faelle[] = {
        {"Versickerung", "Txt", -1, "", "Angeschlossene"},
        {"Versickerung", "Fld", 15, "1000", "1000"},
        {"Versickerung", "RTB1", -1, "", "A"},
        {"Mulde", "RTB7", -1, "", "f"},
        {"Mulde", "RTB4", -1, "", "t"},
        {"SOSF1", "Fld", 0, "", "Schrägdach"},
    };
    Program program;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.form) + "." + f.control + " " + f.measured);
        platform::Form &form = program.form(f.form);
        Control *c = nullptr;
        if (f.index >= 0) {
            c = &form.control(f.control, f.index);
        } else {
            // The first control of that name whose caption begins with the measured text.
            for (const auto &control : form.controls())
                if (control->name() == f.control && control->Caption().rfind(f.measured, 0) == 0) {
                    c = control.get();
                    break;
                }
        }
        ASSERT_NE(c, nullptr);
        if (*f.text)
            c->setText(f.text);
        program.view.refresh();
        QWidget *widget = program.view.widgetOf(*c);
        ASSERT_NE(widget, nullptr);
        const QImage image = widget->grab().toImage();
        ASSERT_EQ(image.devicePixelRatio(), ratio());
        // The measured part: the base letters of a symbol label, the whole text otherwise.
        int right = image.width();
        if (c->kind() == ControlKind::RichLabel) {
            const QFontMetrics fm(widget->font());
            right = static_cast<int>((1 + fm.horizontalAdvance(QString::fromUtf8(f.measured))) *
                                     ratio());
        }
        const auto rows = inkedRows(image, 0, right);
        ASSERT_TRUE(rows.has_value());
        const int height = rows->second - rows->first + 1;
        const int menu = menuInkHeight(QString::fromUtf8(f.measured));
        // The design's 8 pt against the menus' 9 pt: nearly as tall, not half as tall.
        EXPECT_GE(height, 0.85 * menu) << "ink " << height << " px, in the menu font " << menu;
    }
}

// The design breaks the long label of the project form after "Berück-"; the face of the scaled
// screen, a little narrower there, must not pull the next word up.
TEST(ScaledView, ALabelKeepsTheLinesOfTheDesign)
{
    Program program;
    platform::Form &form = program.form("Versickerung");
    const QLabel *label = nullptr;
    for (const auto &control : form.controls())
        if (control->Caption().rfind("Durchlässigkeitsbeiwert", 0) == 0)
            label = qobject_cast<const QLabel *>(program.view.widgetOf(*control));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().split(QLatin1Char('\n')),
              QStringList({"Durchlässigkeitsbeiwert für den gesättigten Zustand unter Berück-",
                           "sichtigung des Korrekturfaktors. Programminterne Umwandlung in"}));
}

// The swale-trench's throttle label is cut by its design after "Drosselabflussspende"; the face
// of a scaled screen, of a smaller line pitch, must not bring the top of the cut line into sight.
TEST(ScaledView, ALabelCutByItsDesignShowsNothingOfTheCutLine)
{
    Program program;
    platform::Form &form = program.form("RigMul");
    QWidget *widget = program.view.widgetOf(form.control("RTB18"));
    ASSERT_NE(widget, nullptr);
    const QImage image = widget->grab().toImage();
    // The runs of rows that hold ink: one line of text inks one run.
    int runs = 0;
    bool before = false;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = qGray(image.pixel(x, y)) < 160;
        if (inked && !before)
            ++runs;
        before = inked;
    }
    EXPECT_EQ(runs, 1) << "a second line shows in " << image.height() << " rows";
}

// One line of a drawn control: upright or level, at a logical pixel across it and its middle
// along it, in the form's coordinates.
struct Edge
{
    bool upright;
    int at;
    int middle;
    QColor colour;
    std::string what;
};

QColor colourOf(uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// The lines that a line, a rectangle or a frame draws, where it stands on the form.
std::vector<Edge> edgesOf(const Control &c, const QWidget &widget, const QWidget &form)
{
    const QRect r(widget.mapTo(&form, QPoint(0, 0)), widget.size());
    const std::string name = c.displayName();
    std::vector<Edge> edges;
    // Upright lines at x from y0 to y1, level ones at y from x0 to x1.
    const auto upright = [&](int x, int y0, int y1, QColor colour, const char *side) {
        edges.push_back({true, x, (y0 + y1) / 2, colour, name + " " + side});
    };
    const auto level = [&](int y, int x0, int x1, QColor colour, const char *side) {
        edges.push_back({false, y, (x0 + x1) / 2, colour, name + " " + side});
    };
    if (c.kind() == ControlKind::Line) {
        if (r.width() == 1)
            upright(r.left(), r.top(), r.bottom(), colourOf(c.ForeColor()), "");
        else if (r.height() == 1)
            level(r.top(), r.left(), r.right(), colourOf(c.ForeColor()), "");
    } else if (c.kind() == ControlKind::Shape && c.Style() == 0) {
        const QColor colour = colourOf(c.ForeColor());
        upright(r.left(), r.top(), r.bottom(), colour, "left");
        upright(r.right(), r.top(), r.bottom(), colour, "right");
        level(r.top(), r.left(), r.right(), colour, "top");
        level(r.bottom(), r.left(), r.right(), colour, "bottom");
    } else if (c.kind() == ControlKind::Frame) {
        // The dark half of the etched line; the caption sits in its top.
        const QColor dark = widget.palette().color(QPalette::Dark);
        upright(r.left(), r.top() + r.height() / 2, r.bottom() - 1, dark, "left");
        upright(r.right() - 1, r.top() + r.height() / 2, r.bottom() - 1, dark, "right");
        level(r.bottom() - 1, r.left(), r.right() - 1, dark, "bottom");
    }
    return edges;
}

// Whether the line's colour stands in some device pixel of its logical pixel, at its middle.
bool drawn(const QImage &image, const Edge &e, double r)
{
    const int from = static_cast<int>(std::floor(e.at * r));
    const int to = static_cast<int>(std::ceil((e.at + 1) * r));
    const int middle = static_cast<int>((e.middle + 0.5) * r);
    for (int i = from; i < to; ++i) {
        const int x = e.upright ? i : middle, y = e.upright ? middle : i;
        if (x < image.width() && y < image.height() && image.pixel(x, y) == e.colour.rgb())
            return true;
    }
    return false;
}

TEST(ScaledView, EveryLineOfTheFormsIsDrawn)
{
    Program program;
    for (const char *name : {"Flächenblatt", "SOSF1", "SOSH1", "Versickerung", "Mulde"}) {
        platform::Form &form = program.form(name);
        QWidget *surface = program.view.formWidget(form);
        ASSERT_NE(surface, nullptr);
        const QImage image = surface->grab().toImage();
        int checked = 0;
        for (const auto &control : form.controls()) {
            const QWidget *widget = program.view.widgetOf(*control);
            if (!widget || !control->Visible())
                continue;
            for (const Edge &e : edgesOf(*control, *widget, *surface)) {
                ++checked;
                EXPECT_TRUE(drawn(image, e, ratio())) << name << "." << e.what;
            }
        }
        EXPECT_GT(checked, 3) << name;
    }
}

} // namespace
