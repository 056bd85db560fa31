#pragma once
// The order in which Tab and Shift+Tab walk a window's controls, as one loop. A control that
// cannot take the focus now (hidden, on a page out of view, disabled, or never focusable) is
// passed over, so one chain serves every page of a page control.

#include <QList>
#include <QPointer>
#include <QWidget>
#include <initializer_list>

namespace vorlane::app {

class TabChain {
public:
    TabChain() = default;
    TabChain(std::initializer_list<QWidget*> controls);
    explicit TabChain(const QList<QWidget*>& controls);

    // The control after (or before) the one that holds `focused` (the control itself or a part
    // of it), going round the loop; the first (or last) that can take the focus when `focused`
    // belongs to none. Null when no control can take the focus.
    QWidget* next(const QWidget* focused, bool forward) const;

    // Gives the focus to next(focus widget, forward). False when no control can take it.
    bool focusNext(bool forward) const;

    // True when Tab can give `control` the focus now: shown, enabled and able to take a focus.
    static bool canTakeFocus(const QWidget* control);

private:
    // Index of the control that is `widget` or holds it; -1 when none does.
    qsizetype indexHolding(const QWidget* widget) const;

    QList<QPointer<QWidget>> m_controls;
};

} // namespace vorlane::app
