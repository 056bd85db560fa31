#include "tab_chain.h"

#include <QAbstractButton>
#include <QApplication>
#include <algorithm>

namespace vorlane::app {

TabChain::TabChain(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        m_controls.append(control);
}

TabChain::TabChain(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls)
        m_controls.append(control);
}

bool TabChain::canTakeFocus(const QWidget* control)
{
    // Any focus policy will do: the chain is the window's own order, and the platform's habit of
    // leaving buttons out of the Tab order (or Qt's of taking it from unchecked radio buttons)
    // does not apply to it.
    return control != nullptr && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

namespace {

// Tab stops only at the checked one of a group of radio buttons; the arrow keys move between
// them. A group with none checked is entered at its first button.
bool isPassedOverInItsGroup(const QWidget* control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (button == nullptr || !button->autoExclusive() || button->isChecked() || button->parentWidget() == nullptr)
        return false;
    const QList<QAbstractButton*> group
        = button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    return std::any_of(group.begin(), group.end(),
        [](const QAbstractButton* other) { return other->autoExclusive() && other->isChecked(); });
}

} // namespace

qsizetype TabChain::indexHolding(const QWidget* widget) const
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        for (qsizetype i = 0; i < m_controls.size(); ++i) {
            if (m_controls[i] == widget)
                return i;
        }
        if (widget->isWindow())
            break;
    }
    return -1;
}

QWidget* TabChain::next(const QWidget* focused, bool forward) const
{
    const qsizetype count = m_controls.size();
    if (count == 0)
        return nullptr;
    const qsizetype step = forward ? 1 : count - 1;
    qsizetype at = indexHolding(focused);
    if (at < 0)
        at = forward ? count - 1 : 0; // so that the first step lands on the first (or last)
    for (qsizetype tried = 0; tried < count; ++tried) {
        at = (at + step) % count;
        if (canTakeFocus(m_controls[at]) && !isPassedOverInItsGroup(m_controls[at]))
            return m_controls[at];
    }
    return nullptr;
}

bool TabChain::focusNext(bool forward) const
{
    QWidget* target = next(QApplication::focusWidget(), forward);
    if (target == nullptr)
        return false;
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace vorlane::app
