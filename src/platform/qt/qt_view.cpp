#include "platform/qt/qt_view.h"

#include "platform/qt/appearance.h"
#include "platform/qt/child_window.h"
#include "platform/qt/drawing.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/main_window.h"
#include "platform/qt/modal_dialog.h"
#include "platform/qt/screen_area.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace platform::qt {

namespace {

double screenDpi()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

// Marks the view busy while it writes the model into the widgets, also when it leaves early.
class SyncScope
{
public:
    explicit SyncScope(bool &flag)
        : flag_(flag)
        , previous_(flag)
    {
        flag_ = true;
    }
    // The earlier value comes back, not false: a scope opened inside another must not end the
    // outer one's mark.
    ~SyncScope() { flag_ = previous_; }
    SyncScope(const SyncScope &) = delete;
    SyncScope &operator=(const SyncScope &) = delete;

private:
    bool &flag_;
    bool previous_;
};

bool hasTitleBar(const Form &form)
{
    // As in the old window system, a window without caption and control box has no title bar.
    return !form.Caption().empty() || form.hasControlBox();
}

// Paints the design afresh for each size instead of letting Qt scale one picture. A design with
// side 32 is drawn at scale 1.5 for the 48 pixel icon, so a left of 4 shifts it by 6 pixels. The
// side must not be 0, as it is the divisor.
QIcon iconOf(const IconDesign &design)
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const double scale = static_cast<double>(side) / design.side;
        painter.translate(-design.left * scale, -design.top * scale);
        paintPicture(painter, design.picture, scale, "MS Sans Serif");
        // Painting has to be finished before the pixmap is handed on.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QtView::QtView(Desktop &desktop)
    : desktop_(desktop)
    , twips_(screenDpi())
    , main_(std::make_unique<MainWindow>())
    , menuBar_(*this, main_->menuBar())
{
    // The window may close only once the program has ended. Otherwise the request is put to the
    // Desktop, and the answer depends on whether that ended it.
    main_->onCloseRequest = [this] {
        if (!desktop_.ended()) {
            desktop_.runReported([this] { desktop_.userCloseMain(); });
            refresh();
        }
        return desktop_.ended();
    };
    main_->onGeometryChanged = [this] { userMovedMainWindow(); };
    connect(main_->area(), &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow *window) { userActivated(window); });
}

QtView::~QtView()
{
    if (desktop_.view() == this)
        desktop_.setView(nullptr);
    // The override cursor belongs to the application and would outlast the view.
    if (waitCursor_)
        QApplication::restoreOverrideCursor();
    // Retired child windows have been taken out of the area and have no parent to delete them, so
    // it is done here. Objects already gone read as null, which delete accepts.
    for (auto &object : graveyard_)
        delete object.data();
    graveyard_.clear();
    shown_.clear();
    // Deletes the remaining dialogs and child windows as well, since they are its Qt children.
    main_.reset();
}

bool QtView::isLive(uint64_t formId) const
{
    return desktop_.isLive(formId);
}

// A form counts as closed both when it is hidden and when it is no longer loaded.
bool QtView::modalOpen(uint64_t formId) const
{
    for (Form *form : desktop_.loadedForms())
        if (form->id() == formId)
            return form->Visible();
    return false;
}

void QtView::forward(uint64_t formId, const std::function<void(Desktop &)> &input)
{
    // The checks come before the input is called, because it may hold bare pointers to a form or
    // menu item that no longer exists.
    if (desktop_.ended() || syncing_ || !isLive(formId))
        return;
    desktop_.runReported([this, &input] { input(desktop_); });
    // The model refreshes after what it accepted; what it refused must be undone on screen too.
    refresh();
}

void QtView::refresh()
{
    // A refresh asked for while one is running does nothing, so syncOnce never runs inside itself
    // through here.
    if (desktop_.ended() || syncing_)
        return;
    {
        SyncScope scope(syncing_);
        syncOnce();
    }
    flushGraveyard();
}

// The order matters: entries of unloaded forms go before anything reads their form pointer, and
// new forms get widgets before stacking and focus look them up. Forms are synced before
// syncZOrder, which considers visible windows only.
void QtView::syncOnce()
{
    std::vector<Form *> loaded = desktop_.loadedForms();
    for (auto it = shown_.begin(); it != shown_.end();) {
        uint64_t id = it->first;
        bool present = std::any_of(loaded.begin(), loaded.end(),
                                   [id](const Form *f) { return f->id() == id; });
        if (present) {
            ++it;
        } else {
            retire(it->second);
            it = shown_.erase(it);
        }
    }
    // The MDI main form gets no entry in shown_; it is shown by main_ itself.
    for (Form *form : loaded)
        if (!form->isMdiMain() && !shown_.count(form->id()))
            create(*form);

    syncMainWindow();
    for (auto &entry : shown_)
        syncForm(entry.second);
    syncZOrder();
    menuBar_.sync(desktop_.menuOwner());
    // An earlier owner's menu may still be on the call stack, so it waits like the retired
    // windows.
    for (auto &menu : menuBar_.takeDiscarded())
        graveyard_.push_back(menu);
    syncModalLoops();
    syncFocus();
    syncPointer();
}

void QtView::create(Form &form)
{
    Shown shown;
    shown.form = &form;
    if (form.isMdiChild()) {
        Form *target = &form;
        // Callbacks keep the id beside the pointer, so that forward can check that the form still
        // exists.
        uint64_t id = form.id();
        auto *child = new ChildWindow([this, target, id] {
            forward(id, [target](Desktop &desktop) { desktop.userActivate(*target); });
        });
        child->onRestacked = [this] { restackedByQt(); };
        shown.widget = new FormWidget(*this, form);
        child->setWidget(shown.widget);
        main_->area()->addSubWindow(child);
        child->hide();
        shown.child = child;
    } else {
        auto *dialog = new ModalDialog(main_.get());
        uint64_t id = form.id();
        dialog->onFrameChanged = [this, id] {
            // Looked up anew on each call, since the entry may have been erased since the dialog
            // was made.
            auto found = shown_.find(id);
            if (found == shown_.end())
                return;
            SyncScope scope(syncing_);
            placeDialog(found->second);
        };
        shown.widget = new FormWidget(*this, form, dialog);
        dialog->setContent(shown.widget);
        dialog->hide();
        shown.dialog = dialog;
    }
    shown_.emplace(form.id(), shown);
}

void QtView::retire(Shown &shown)
{
    // The widgets may be on the call stack of the very event that unloaded the form; they are
    // deleted once no handler and no modal loop runs any more.
    if (shown.child) {
        shown.child->allowClose();
        shown.child->hide();
        // The area gives up the window here, and graveyard_ becomes responsible for deleting it.
        main_->area()->removeSubWindow(shown.child);
        graveyard_.emplace_back(shown.child);
    }
    if (shown.dialog) {
        shown.dialog->allowClose();
        shown.dialog->hide();
        graveyard_.emplace_back(shown.dialog);
    }
}

void QtView::flushGraveyard()
{
    // Both are asked: the model may count a modal form whose loop has not started, and a loop may
    // still be unwinding after its form closed.
    if (desktop_.modalDepth() > 0 || !modalLoops_.empty())
        return;
    for (auto &object : graveyard_)
        if (object)
            object->deleteLater();
    graveyard_.clear();
}

void QtView::syncMainWindow()
{
    Form *main = desktop_.mainForm();
    if (!main) {
        if (main_->isVisible())
            main_->hide();
        return;
    }
    if (mainFirst_ || main->Caption() != mainCaption_) {
        mainCaption_ = main->Caption();
        main_->setWindowTitle(QString::fromStdString(mainCaption_));
    }
    if (mainFirst_ && main->Icon().side > 0)
        main_->setWindowIcon(iconOf(main->Icon()));
    if (mainFirst_ || main->BackColor() != mainBack_) {
        mainBack_ = main->BackColor();
        main_->area()->setBackground(QBrush(toQColor(mainBack_)));
    }
    if (mainFirst_ || main->Left() != mainLeft_ || main->Top() != mainTop_ ||
        main->Width() != mainWidth_ || main->Height() != mainHeight_) {
        mainLeft_ = main->Left();
        mainTop_ = main->Top();
        mainWidth_ = main->Width();
        mainHeight_ = main->Height();
        placeMainWindow();
    }
    if (main->Visible() && !main_->isVisible()) {
        main_->show();
        // Where the frame is known at once, the window is placed by its outer size right away;
        // elsewhere the window manager's frame comes later (userMovedMainWindow).
        if (main_->frameGeometry().size() - main_->geometry().size() != mainFrame_)
            placeMainWindow();
    }
    mainFirst_ = false;
}

void QtView::placeMainWindow()
{
    // A screen smaller than the window gets it at the screen's size; the area inside scrolls.
    QRect outer =
        fitIn(twips_.rect(mainLeft_, mainTop_, mainWidth_, mainHeight_), freeArea(*main_));
    // The form's size is the outer size; Qt sizes the inside of a top-level window.
    mainFrame_ = main_->frameGeometry().size() - main_->geometry().size();
    main_->move(outer.topLeft());
    main_->resize(outer.size() - mainFrame_);
}

void QtView::userMovedMainWindow()
{
    if (syncing_ || !main_->isVisible() || desktop_.ended())
        return;
    Form *main = desktop_.mainForm();
    if (!main)
        return;
    // Maximised or minimised, the window has the manager's size and frame; the form keeps the
    // size the window returns to. The first report after the return may still tell the old size
    // and frame: the manager puts the window back by itself, and the view sizes nothing for it.
    const bool normal = !(main_->windowState() &
                          (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    const bool returning = normal && mainAway_;
    mainAway_ = !normal;
    // A frame the window manager put round the window after it was placed changes no size the
    // program gave: the inside is sized again for it. The place is the user's, or the manager's.
    const QSize frame = main_->frameGeometry().size() - main_->geometry().size();
    if (returning)
        mainFrame_ = frame;
    const bool neuGerahmt = normal && frame != mainFrame_;
    if (neuGerahmt) {
        mainFrame_ = frame;
        SyncScope scope(syncing_);
        const QRect outer = fitIn(QRect(main_->frameGeometry().topLeft(),
                                        twips_.rect(0, 0, mainWidth_, mainHeight_).size()),
                                  freeArea(*main_));
        if (outer.topLeft() != main_->frameGeometry().topLeft())
            main_->move(outer.topLeft());
        main_->resize(outer.size() - frame);
    }
    // The program reads where the user put its main window.
    QRect outer = main_->frameGeometry();
    mainLeft_ = twips_.twips(outer.x());
    mainTop_ = twips_.twips(outer.y());
    if (normal && !returning && !neuGerahmt) {
        mainWidth_ = twips_.twips(outer.width());
        mainHeight_ = twips_.twips(outer.height());
    }
    main->Move(mainLeft_, mainTop_, mainWidth_, mainHeight_);
}

// Writes one form's state into its window, comparing with the values kept in Shown. The comparison
// is with what was last written, not with the widget's present state.
void QtView::syncForm(Shown &shown)
{
    Form &form = *shown.form;
    shown.widget->sync();
    QWidget *window = shown.child ? static_cast<QWidget *>(shown.child) : shown.dialog;
    bool title = hasTitleBar(form);
    if (shown.first || title != shown.titleBar) {
        shown.titleBar = title;
        if (shown.child)
            shown.child->setTitleBar(title);
        else
            shown.dialog->setTitleBar(title, form.hasControlBox());
    }
    if (shown.first || form.Caption() != shown.caption) {
        shown.caption = form.Caption();
        window->setWindowTitle(QString::fromStdString(shown.caption));
    }
    QRect geometry = twips_.rect(form.Left(), form.Top(), form.Width(), form.Height());
    if (shown.first || geometry != shown.geometry) {
        // Stored before placing, because placeDialog reads it from here.
        shown.geometry = geometry;
        if (shown.child)
            shown.child->place(geometry);
        else
            placeDialog(shown);
    }
    if (shown.child) {
        if (shown.first || form.Visible() != shown.visible) {
            shown.visible = form.Visible();
            shown.child->setVisible(shown.visible);
        }
    } else if (!form.Visible() && shown.dialog->isVisible()) {
        // A dialog is shown only by runModal, which waits for it.
        shown.dialog->hide();
    }
    shown.first = false;
}

void QtView::placeDialog(Shown &shown)
{
    shown.dialog->place(shown.geometry);
}

void QtView::syncZOrder()
{
    QMdiArea *area = main_->area();
    Form *active = desktop_.activeChild();
    if (active) {
        auto found = shown_.find(active->id());
        if (found != shown_.end() && found->second.child && found->second.child->isVisible() &&
            area->currentSubWindow() != found->second.child)
            area->setActiveSubWindow(found->second.child);
    }
    // Qt raises a child window by itself as well (a click into it, its activation), so the
    // stacking on screen is compared with the model's, not with what the view did last.
    std::vector<QMdiSubWindow *> wanted; // the back first, as Qt lists them
    // The model lists the front first, so inserting at the beginning turns the order round.
    for (Form *form : desktop_.childrenInZOrder()) {
        auto found = shown_.find(form->id());
        if (found != shown_.end() && found->second.child && found->second.child->isVisible())
            wanted.insert(wanted.begin(), found->second.child);
    }
    std::vector<QMdiSubWindow *> stacked;
    // Windows outside wanted are left out, as they would make the two lists differ on every
    // refresh.
    for (QMdiSubWindow *window : area->subWindowList(QMdiArea::StackingOrder))
        if (window->isVisible() && std::find(wanted.begin(), wanted.end(), window) != wanted.end())
            stacked.push_back(window);
    // Raising from back to front leaves the front window on top. When the order already agrees
    // nothing is raised.
    if (stacked != wanted)
        for (QMdiSubWindow *window : wanted)
            window->raise();
}

void QtView::restackedByQt()
{
    // The raise may be part of an activation Qt is still carrying out: the order is put back once
    // the event that caused it has been handled.
    if (syncing_ || restackPending_ || desktop_.ended())
        return;
    // Several raises before the timer fires lead to one refresh.
    restackPending_ = true;
    QTimer::singleShot(0, this, [this] {
        restackPending_ = false;
        refresh();
    });
}

void QtView::userActivated(QWidget *subWindow)
{
    // Qt reports a null window when no child window is active any more.
    if (syncing_ || !subWindow || desktop_.ended())
        return;
    for (auto &[id, shown] : shown_) {
        if (shown.child != subWindow)
            continue;
        Form *form = shown.form;
        // Also ends here when the activation only confirms what the model already has.
        if (!isLive(id) || desktop_.activeChild() == form)
            return;
        // Only a click or the keyboard is the user's choice; Qt activating a window by itself
        // (after a dialog closed, say) is put back to what the model has.
        bool byUser = QGuiApplication::mouseButtons() != Qt::NoButton ||
                      QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
        if (byUser)
            forward(id, [form](Desktop &desktop) { desktop.userActivate(*form); });
        else
            QTimer::singleShot(0, this, [this] { refresh(); });
        // The loop must not go on: forward refreshes, which may have erased entries from shown_.
        return;
    }
}

// Ends the loops whose form has closed. With nested dialogs an outer loop returns only after the
// inner ones have.
void QtView::syncModalLoops()
{
    for (const ModalLoop &modal : modalLoops_)
        if (!modalOpen(modal.formId))
            modal.loop->quit();
}

void QtView::syncFocus()
{
    QWidget *current = QApplication::focusWidget();
    Control *focus = desktop_.focus();
    QWidget *target = nullptr;
    if (focus) {
        auto found = shown_.find(focus->form().id());
        if (found != shown_.end())
            target = found->second.widget->focusTargetOf(*focus);
    }
    if (target) {
        // The styles mark a focused button or option only after a focus move by the keyboard.
        // Every focus here is the model's, which the old window system always showed: the window
        // is told its focus came from the keyboard.
        QWidget *window = target->window();
        if (!window->testAttribute(Qt::WA_KeyboardFocusChange)) {
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            target->update();
        }
        if (current != target && !target->isAncestorOf(current))
            target->setFocus(Qt::OtherFocusReason);
        return;
    }
    // No control has the focus: keys must not reach a field the model has left.
    Form *holder = desktop_.topModal() ? desktop_.topModal() : desktop_.activeChild();
    if (!holder || !current)
        return;
    auto found = shown_.find(holder->id());
    if (found != shown_.end() && found->second.widget->isAncestorOf(current))
        found->second.widget->setFocus(Qt::OtherFocusReason);
}

void QtView::syncPointer()
{
    // Either the desktop's or the active form's pointer being 11 is enough for the wait cursor.
    bool wait = desktop_.mousePointer() == 11;
    Form *active = desktop_.topModal() ? desktop_.topModal() : desktop_.activeChild();
    if (active && active->MousePointer() == 11)
        wait = true;
    // Qt stacks override cursors, so one may be set only when none is, and each needs exactly one
    // restore.
    if (wait == waitCursor_)
        return;
    waitCursor_ = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Shows the form's dialog and returns only when the form has been hidden or unloaded, or the
// program has ended. Meanwhile events are handled in a loop of its own, which syncModalLoops or
// quit ends.
void QtView::runModal(Form &form)
{
    if (desktop_.ended())
        return;
    // Creates the dialog if the form has been loaded since the last refresh.
    refresh();
    auto found = shown_.find(form.id());
    if (found == shown_.end() || !found->second.dialog)
        return;
    // The form can be unloaded while the loop runs, so the dialog is held by a guarded pointer and
    // the id is copied.
    QPointer<ModalDialog> dialog = found->second.dialog;
    uint64_t id = form.id();
    QEventLoop loop;
    // Entered before the refresh below, so that flushGraveyard deletes nothing while this call is
    // under way.
    modalLoops_.push_back(ModalLoop{id, &loop});
    {
        // The scope also keeps found valid: no refresh can erase entries while it is open.
        SyncScope scope(syncing_);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        // Only now does the dialog know its frame.
        placeDialog(found->second);
        dialog->raise();
        dialog->activateWindow();
    }
    refresh();
    // Asked again because quitting a loop that has not started has no effect; exec would then wait
    // for a form already closed.
    if (modalOpen(id) && !desktop_.ended())
        loop.exec(QEventLoop::DialogExec);
    modalLoops_.pop_back();
    if (dialog) {
        SyncScope scope(syncing_);
        dialog->hide();
    }
}

// Ends the modal loops, hides the windows and leaves the main loop. Hiding is done under a scope
// so that it is not taken for input.
void QtView::quit()
{
    for (const ModalLoop &modal : modalLoops_)
        modal.loop->quit();
    {
        SyncScope scope(syncing_);
        for (auto &entry : shown_)
            if (entry.second.dialog)
                entry.second.dialog->hide();
        main_->hide();
    }
    // Before the main loop runs there is nothing to leave; runQtProgram then sees that the Desktop
    // has ended and returns.
    if (mainLoopRunning_)
        QCoreApplication::exit(0);
}

// Gives null for a form without an entry, which includes the MDI main form; widgetOf passes that
// null on.
FormWidget *QtView::formWidget(const Form &form) const
{
    auto found = shown_.find(form.id());
    return found == shown_.end() ? nullptr : found->second.widget;
}

QWidget *QtView::windowOf(const Form &form) const
{
    auto found = shown_.find(form.id());
    if (found == shown_.end())
        return nullptr;
    if (found->second.child)
        return found->second.child;
    return found->second.dialog;
}

QWidget *QtView::widgetOf(const Control &control) const
{
    FormWidget *widget = formWidget(control.form());
    return widget ? widget->widgetOf(control) : nullptr;
}

} // namespace platform::qt
