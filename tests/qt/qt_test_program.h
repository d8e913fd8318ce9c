#pragma once

#include "platform/desktop.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"

#include <QDir>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qttest {

// The Qt program without its start-up: real services, the window system and its Qt view.
struct QtProgram
{
    QtProgram()
    {
        desktop.setView(&view);
        desktop.onUnhandledError = [this](const std::string &text) { errors.push_back(text); };
    }

    template <class F> F &load(const std::string &name)
    {
        desktop.registerForm(name, [](platform::Desktop &d) { return std::make_unique<F>(d); });
        return static_cast<F &>(desktop.form(name));
    }

    platform::qt::QtServices services{QDir::tempPath().toStdString()};
    platform::Desktop desktop{services.services()};
    platform::qt::QtView view{desktop};
    std::vector<std::string> errors;
};

// Acts once, from inside the modal loop, as soon as the window `find` gives is on screen.
inline void whenShown(std::function<QWidget *()> find, std::function<void(QWidget &)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, find, act] {
        QWidget *w = find();
        if (w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(*w);
        }
    });
    timer->start();
}

// Pixels as the screen shows twips, worked out here independently of the view.
inline int px(int twips, double dpi)
{
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

inline platform::FormDesign mainDesign()
{
    platform::FormDesign d;
    d.name = "Haupt";
    d.caption = "Ruvo Test";
    d.left = 60;
    d.top = 450;
    d.width = 9000;
    d.height = 7500;
    d.mdiMain = true;
    d.mdiChild = false;
    return d;
}

class MainForm : public platform::Form
{
public:
    explicit MainForm(platform::Desktop &desktop)
        : Form(desktop, mainDesign())
    {
    }
};

} // namespace qttest
