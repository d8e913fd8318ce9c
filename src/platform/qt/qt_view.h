#pragma once

#include "platform/desktop.h"
#include "platform/qt/menu_bar_view.h"
#include "platform/qt/twips.h"
#include "platform/qt/view_context.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QEventLoop;
class QWidget;

namespace platform::qt {

class ChildWindow;
class FormWidget;
class MainWindow;
class ModalDialog;

// The Qt windows of the window-system model: the main window with its child windows and menu
// bar, and the modal dialogs. refresh() brings them up to the model; the widgets hand raw input
// back to it and decide nothing themselves.
class QtView : public QObject, public View, public ViewContext
{
public:
    explicit QtView(Desktop &desktop);
    ~QtView() override;

    void refresh() override;
    void runModal(Form &form) override;
    void quit() override;

    const Twips &twips() const override { return twips_; }
    bool syncing() const override { return syncing_; }
    bool isLive(uint64_t formId) const override;
    void forward(uint64_t formId, const std::function<void(Desktop &)> &input) override;

    // The program's own main loop runs; ending the program leaves it.
    void setMainLoopRunning(bool running) { mainLoopRunning_ = running; }

    MainWindow &mainWindow() const { return *main_; }
    FormWidget *formWidget(const Form &form) const;
    QWidget *windowOf(const Form &form) const; // its child window or dialog
    QWidget *widgetOf(const Control &control) const;
    QAction *actionOf(const MenuItem &item) const { return menuBar_.actionOf(item); }

private:
    struct Shown
    {
        Form *form = nullptr; // valid only while its id is loaded
        FormWidget *widget = nullptr;
        ChildWindow *child = nullptr;
        ModalDialog *dialog = nullptr;
        bool first = true;
        std::string caption;
        bool titleBar = true;
        QRect geometry;
        bool visible = false;
    };
    struct ModalLoop
    {
        uint64_t formId;
        QEventLoop *loop;
    };

    void syncOnce();
    void create(Form &form);
    void retire(Shown &shown);
    void syncMainWindow();
    void syncForm(Shown &shown);
    void placeDialog(Shown &shown);
    void syncZOrder();
    void restackedByQt();
    void syncModalLoops();
    void syncFocus();
    void syncPointer();
    void flushGraveyard();
    void userActivated(QWidget *subWindow);
    void placeMainWindow();
    void userMovedMainWindow();
    bool modalOpen(uint64_t formId) const;

    Desktop &desktop_;
    Twips twips_;
    std::unique_ptr<MainWindow> main_;
    MenuBarView menuBar_;
    std::map<uint64_t, Shown> shown_;
    std::vector<ModalLoop> modalLoops_;
    std::vector<QPointer<QObject>> graveyard_;
    bool syncing_ = false;
    bool mainLoopRunning_ = false;
    bool waitCursor_ = false;
    bool restackPending_ = false;
    bool mainFirst_ = true;
    std::string mainCaption_;
    int mainLeft_ = 0, mainTop_ = 0, mainWidth_ = 0, mainHeight_ = 0;
    QSize mainFrame_;       // the window manager's frame when the model's place was last applied
    bool mainAway_ = false; // maximised, minimised or full screen when last reported
    uint32_t mainBack_ = 0;
};

} // namespace platform::qt
