#include "platform/qt/form_widget.h"

#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/qt/appearance.h"
#include "platform/qt/button_view.h"
#include "platform/qt/combo_view.h"
#include "platform/qt/drawn_view.h"
#include "platform/qt/label_view.h"
#include "platform/qt/text_box_view.h"
#include "platform/qt/view_context.h"

#include <QMouseEvent>

namespace platform::qt {

namespace {

std::unique_ptr<ControlView> makeView(ViewContext &context, Control &control, QWidget *parent)
{
    switch (control.kind()) {
    case ControlKind::TextBox:
        return std::make_unique<TextBoxView>(context, control, parent);
    case ControlKind::Label:
        return std::make_unique<LabelView>(context, control, parent);
    case ControlKind::ComboBox:
        return std::make_unique<ComboView>(context, control, parent);
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
        return std::make_unique<ButtonView>(context, control, parent);
    case ControlKind::RichLabel:
    case ControlKind::Frame:
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::Picture:
        return std::make_unique<DrawnView>(context, control, parent);
    case ControlKind::CommonDialog:
        return nullptr; // a dialog, never seen on the form
    }
    return nullptr;
}

} // namespace

FormWidget::FormWidget(ViewContext &context, Form &form, QWidget *parent)
    : QWidget(parent)
    , context_(context)
    , form_(&form)
    , formId_(form.id())
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    for (const auto &control : form.controls())
        if (auto view = makeView(context, *control, this)) {
            byControl_[control.get()] = view.get();
            views_.push_back(std::move(view));
        }
    // A frame may come after the controls it holds in the table, so they move in afterwards.
    for (const auto &view : views_)
        if (Control *frame = view->control().container())
            if (ControlView *holder = viewOf(*frame))
                view->widget()->setParent(holder->widget());
    // Labels, lines, shapes and pictures were painted on the form itself, under every control that
    // is a window of its own; among themselves they keep the order of the table.
    for (auto it = views_.rbegin(); it != views_.rend(); ++it)
        if ((*it)->liesOnForm())
            (*it)->widget()->lower();
}

FormWidget::~FormWidget()
{
    // The views filter the widgets' events: they go before the widgets do.
    byControl_.clear();
    views_.clear();
}

void FormWidget::sync()
{
    if (first_ || form_->BackColor() != back_) {
        back_ = form_->BackColor();
        QPalette p = palette();
        p.setColor(QPalette::Window, toQColor(back_));
        setPalette(p);
    }
    for (const auto &view : views_)
        view->sync();
    first_ = false;
}

ControlView *FormWidget::viewOf(const Control &control) const
{
    auto it = byControl_.find(&control);
    return it == byControl_.end() ? nullptr : it->second;
}

QWidget *FormWidget::widgetOf(const Control &control) const
{
    ControlView *view = viewOf(control);
    return view ? view->widget() : nullptr;
}

QWidget *FormWidget::focusTargetOf(const Control &control) const
{
    ControlView *view = viewOf(control);
    return view ? view->focusTarget() : nullptr;
}

void FormWidget::mousePressEvent(QMouseEvent *event)
{
    // A click on the bare form brings its window to the front.
    if (event->button() == Qt::LeftButton) {
        Form *form = form_;
        context_.forward(formId_, [form](Desktop &desktop) { desktop.userActivate(*form); });
    }
    event->accept();
}

bool FormWidget::focusNextPrevChild(bool next)
{
    // Qt asks this also when it hides or disables the focused widget while the view brings it up
    // to the model; that is no Tab of the user, and the model's focus is set right after.
    if (context_.syncing())
        return false;
    // Tab with no control focused: the model picks the control.
    bool backwards = !next;
    context_.forward(formId_, [backwards](Desktop &desktop) { desktop.userTab(backwards); });
    return true;
}

} // namespace platform::qt
