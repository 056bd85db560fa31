#include "form_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace vorlane::app {

namespace {

// The screen width the window was scaled for, kept on the window so that its size can be
// divided back when it is stored.
constexpr char ScaledForProperty[] = "vorlaneScaledForScreenWidth";
// Stored values beyond this are absurd; bounding them keeps the arithmetic below in range.
constexpr int PlacementLimit = 1'000'000;
// How long after the first show the frame allowance below is still corrected.
constexpr int FrameAllowanceMs = 3000;

QSize frameExtra(const QWidget* window)
{
    return window->frameGeometry().size() - window->size();
}

// A length of the design screen on a screen `screenWidth` pixels wide.
int scaledForScreen(int length, int screenWidth)
{
    return screenWidth > DesignScreenWidth ? scaleLength(length, screenWidth, DesignScreenWidth) : length;
}

// Before a window is first mapped on X11 its frame is unknown, so a stored size (frame
// included) was applied as the client size. When the window manager's frame shows up, the
// client is made smaller by it once; without this the window would grow by its frame at
// every start.
class FrameAllowance : public QObject {
public:
    static constexpr char Name[] = "vorlaneFrameAllowance";

    FrameAllowance(QWidget* window, const StoredPlacement& stored, int screenWidth)
        : QObject(window), m_window(window), m_storedWidth(stored.width), m_storedHeight(stored.height),
          m_screenWidth(screenWidth)
    {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            QTimer::singleShot(FrameAllowanceMs, this, &QObject::deleteLater);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (const QSize extra = frameExtra(m_window); !extra.isNull() && !m_done) {
                m_done = true;
                QSize client = m_window->size();
                if (m_storedWidth)
                    client.setWidth(scaledForScreen(*m_storedWidth - extra.width(), m_screenWidth));
                if (m_storedHeight)
                    client.setHeight(scaledForScreen(*m_storedHeight - extra.height(), m_screenWidth));
                // Never larger than it is: it may have been made to fit the screen.
                m_window->resize(client.boundedTo(m_window->size()).expandedTo(QSize(1, 1)));
                deleteLater();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* m_window;
    std::optional<int> m_storedWidth;
    std::optional<int> m_storedHeight;
    int m_screenWidth;
    bool m_done = false;
};

bool isPlacedControl(const QWidget* widget)
{
    // Our controls carry their names; Qt's inner parts are unnamed or "qt_..." and are laid
    // out by their owners, as are the pages of a tab control.
    const QString name = widget->objectName();
    return !widget->isWindow() && !name.isEmpty() && !name.startsWith(QLatin1String("qt_"))
        && widget->parentWidget() != nullptr && widget->parentWidget()->layout() == nullptr;
}

QFont scaledFont(QFont font, int numerator, int denominator)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * numerator / denominator);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaleLength(font.pixelSize(), numerator, denominator)));
    return font;
}

bool hasFixedSize(const QWidget* window)
{
    return window->minimumSize() == window->maximumSize();
}

} // namespace

StoredPlacement readPlacement(const SettingsLines& lines, const std::string& prefix)
{
    const auto value = [&](const char* key) -> std::optional<int> {
        const std::optional<int> number = parseSettingsInteger(settingsValue(lines, prefix + key));
        if (!number)
            return std::nullopt;
        return std::clamp(*number, -PlacementLimit, PlacementLimit);
    };
    return {value("Height"), value("Left"), value("Top"), value("Width")};
}

void replacePlacement(SettingsLines& lines, const std::string& prefix, const QRect& frame)
{
    for (const char* key : {"Height", "Left", "Top", "Width"}) {
        if (const std::optional<std::size_t> index = findSettingsKey(lines, prefix + key))
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*index));
    }
    lines.push_back(prefix + "Height=" + std::to_string(frame.height()));
    lines.push_back(prefix + "Left=" + std::to_string(frame.left()));
    lines.push_back(prefix + "Top=" + std::to_string(frame.top()));
    lines.push_back(prefix + "Width=" + std::to_string(frame.width()));
}

int scaleLength(int length, int numerator, int denominator)
{
    const std::int64_t product = static_cast<std::int64_t>(length) * numerator;
    const std::int64_t half = denominator / 2;
    const std::int64_t rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(std::clamp<std::int64_t>(rounded, INT32_MIN, INT32_MAX));
}

QRect keepOnScreen(const QRect& frame, const QList<QRect>& screens)
{
    QRect placed(frame.topLeft(), frame.size().expandedTo(MinimumPlacedSize));
    if (screens.isEmpty())
        return placed;
    QRegion desktop;
    for (const QRect& screen : screens)
        desktop += screen;
    if ((QRegion(placed) - desktop).isEmpty())
        return placed;

    QRect target = screens.first();
    qint64 bestOverlap = 0;
    for (const QRect& screen : screens) {
        const QRect overlap = screen.intersected(placed);
        const qint64 area = static_cast<qint64>(overlap.width()) * overlap.height();
        if (area > bestOverlap) {
            bestOverlap = area;
            target = screen;
        }
    }
    const QSize size = placed.size().boundedTo(target.size());
    const int left = std::clamp(placed.left(), target.left(), target.left() + target.width() - size.width());
    const int top = std::clamp(placed.top(), target.top(), target.top() + target.height() - size.height());
    return {QPoint(left, top), size};
}

void scaleWindow(QWidget* window, int screenWidth)
{
    if (screenWidth <= DesignScreenWidth)
        return;
    const int n = screenWidth;
    const int d = DesignScreenWidth;
    window->setProperty(ScaledForProperty, screenWidth);

    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (!isPlacedControl(control))
            continue;
        const QRect r = control->geometry();
        control->setGeometry(scaleLength(r.x(), n, d), scaleLength(r.y(), n, d), scaleLength(r.width(), n, d),
            scaleLength(r.height(), n, d));
        // A control with a font size of its own is scaled here; the others follow the window's font.
        if (control->testAttribute(Qt::WA_SetFont) && (control->font().resolveMask() & QFont::SizeResolved))
            control->setFont(scaledFont(control->font(), n, d));
    }
    window->setFont(scaledFont(window->font(), n, d));
    const QSize scaled(scaleLength(window->width(), n, d), scaleLength(window->height(), n, d));
    if (hasFixedSize(window))
        window->setFixedSize(scaled);
    else
        window->resize(scaled);
}

int fittingScreenWidth(int screenWidth, QSize client, QSize frame, QSize available)
{
    if (screenWidth <= DesignScreenWidth || client.isEmpty())
        return screenWidth;
    // The widest screen width w for which client * w / 800 + frame still fits.
    const auto widest = [](int room, int length) {
        return room <= 0 ? 0 : static_cast<int>(static_cast<std::int64_t>(room) * DesignScreenWidth / length);
    };
    const int fitting = std::min({screenWidth, widest(available.width() - frame.width(), client.width()),
        widest(available.height() - frame.height(), client.height())});
    return std::max(fitting, DesignScreenWidth);
}

void applyFormPlacement(QWidget* window, const SettingsLines& lines, const std::string& prefix, int screenWidth,
    const QList<QRect>& screens)
{
    if (lines.empty())
        return;
    StoredPlacement stored = readPlacement(lines, prefix);
    if (hasFixedSize(window))
        stored.width = stored.height = std::nullopt;
    const QSize extra = frameExtra(window);
    const QRect current = window->frameGeometry();
    const QSize storedFrame(stored.width.value_or(current.width()), stored.height.value_or(current.height()));
    const QPoint storedTopLeft(stored.left.value_or(current.left()), stored.top.value_or(current.top()));

    window->resize((storedFrame - extra).expandedTo(QSize(1, 1)));
    if (!screens.isEmpty())
        screenWidth = fittingScreenWidth(
            screenWidth, window->size(), extra.isNull() ? UnknownFrameAllowance : extra, screens.first().size());
    scaleWindow(window, screenWidth);

    const QRect placed = keepOnScreen(QRect(storedTopLeft, window->size() + extra), screens);
    window->resize(placed.size() - extra);
    window->move(placed.topLeft());
    if ((stored.width || stored.height) && extra.isNull() && !window->isVisible()
        && window->findChild<QObject*>(QLatin1String(FrameAllowance::Name), Qt::FindDirectChildrenOnly) == nullptr) {
        new FrameAllowance(window, stored, screenWidth);
    }
}

void loadFormPlacement(QWidget* window, const std::string& fileName, const std::string& prefix)
{
    if (prefix.empty() || !settingsFileExists(fileName))
        return;
    const QScreen* primary = QGuiApplication::primaryScreen();
    QList<QRect> screens;
    if (primary != nullptr)
        screens.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens.append(screen->availableGeometry());
    }
    const int screenWidth = primary != nullptr ? primary->size().width() : DesignScreenWidth;
    applyFormPlacement(window, readSettingsFile(fileName), prefix, screenWidth, screens);
}

QRect storedFrameOf(const QWidget* window)
{
    const int scaledFor = window->property(ScaledForProperty).toInt();
    QSize client = window->size();
    if (scaledFor > DesignScreenWidth) {
        client = QSize(scaleLength(client.width(), DesignScreenWidth, scaledFor),
            scaleLength(client.height(), DesignScreenWidth, scaledFor));
    }
    return {window->frameGeometry().topLeft(), client + frameExtra(window)};
}

} // namespace vorlane::app
