#pragma once
// How every GUI test reaches a control: by its objectName (the control's name), as the house
// style says, among the children of the window it belongs to. A window keeps its controls to
// itself; tests find them here.

#include <QLatin1String>
#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

namespace vorlane::testing {

// The control of that objectName in `window`; a test failure and null when there is none.
template <typename Control = QWidget>
Control* windowControl(const QObject& window, const char* name)
{
    auto* found = window.findChild<Control*>(QLatin1String(name));
    if (found == nullptr)
        ADD_FAILURE() << "no control " << name;
    return found;
}

} // namespace vorlane::testing
