/*
 * Turns a mark's kind or band into the colours, line styles and outline pen that show it, and
 * paints a small sample icon of each kind. The icon takes its size from markKindIconSize and its
 * look from the same functions that define the styles, so a colour or line changed there changes
 * in the icon too. Nothing is kept between calls.
 */
#include "marks_view_style.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "app/sentence_view/sentence_view_content.h"

namespace vorlane::app {

QColor markBandColor(SentenceBand band, bool aboveTarget)
{
    switch (band) {
    case SentenceBand::Light:
        return bandColor(ReadingBand::Light);
    case SentenceBand::Stronger:
        return bandColor(ReadingBand::Stronger);
    case SentenceBand::Strongest:
        return bandColor(ReadingBand::Strongest);
    case SentenceBand::Easy:
        break;
    }
    // Only an Easy sentence gets this far, so a hard one keeps its band colour even when it is
    // above the target. The default QColor is invalid and stands for no colour.
    return aboveTarget ? QColor(0xE4, 0xD9, 0xF6) : QColor();
}

MarkLine markLineOf(MarkKind kind)
{
    switch (kind) {
    case MarkKind::LongWord:
        return {QTextCharFormat::SingleUnderline, QColor(0x55, 0x55, 0x55)};
    case MarkKind::Passive:
        return {QTextCharFormat::WaveUnderline, QColor(0xC0, 0x2B, 0x2B)};
    case MarkKind::Adverb:
        return {QTextCharFormat::DotLine, QColor(0x1E, 0x7B, 0x34)};
    case MarkKind::Qualifier:
        return {QTextCharFormat::DashUnderline, QColor(0xA8, 0x5A, 0x00)};
    case MarkKind::Wordy:
        return {QTextCharFormat::DashDotLine, QColor(0x6A, 0x3D, 0x9A)};
    case MarkKind::Echo:
        return {QTextCharFormat::DashDotDotLine, QColor(0x1F, 0x5F, 0xA8)};
    // These two kinds draw no line: they fall through to a MarkLine with NoUnderline, which
    // markKindIcon tests for.
    case MarkKind::Repeated:
    case MarkKind::Band:
        break;
    }
    return {};
}

QPen repeatedOutline()
{
    return QPen(QColor(0x00, 0x80, 0x80), 1.0);
}

namespace {

constexpr char Sample[] = "abc";

Qt::PenStyle penStyleOf(QTextCharFormat::UnderlineStyle style)
{
    switch (style) {
    case QTextCharFormat::DashUnderline:
        return Qt::DashLine;
    case QTextCharFormat::DotLine:
        return Qt::DotLine;
    case QTextCharFormat::DashDotLine:
        return Qt::DashDotLine;
    case QTextCharFormat::DashDotDotLine:
        return Qt::DashDotDotLine;
    // Covers the plain underline. Qt has no waved pen style, so markKindIcon draws the wave as a
    // path and never asks for it here.
    default:
        return Qt::SolidLine;
    }
}

} // namespace

QSize markKindIconSize(const QFont& font)
{
    const QFontMetrics metrics(font);
    // Leaves 3 pixels at each side and 2 above and below the sample, matching the offsets
    // markKindIcon draws at.
    return {metrics.horizontalAdvance(QLatin1String(Sample)) + 6, metrics.height() + 4};
}

QIcon markKindIcon(MarkKind kind, const QFont& font, qreal ratio)
{
    const QFontMetrics metrics(font);
    const QSize size = markKindIconSize(font);
    // The pixmap is sized in device pixels, but with its ratio set the painting below works in
    // widget pixels: 30 x 20 at ratio 2 is stored as 60 x 40.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, size.width(), size.height());
    if (kind == MarkKind::Band)
        painter.fillRect(area.adjusted(1, 1, -1, -1), markBandColor(SentenceBand::Light, false));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const qreal baseline = 2 + metrics.ascent();
    painter.drawText(QPointF(3, baseline), QLatin1String(Sample));
    if (kind == MarkKind::Repeated) {
        painter.setPen(repeatedOutline());
        painter.drawRoundedRect(area.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    }
    const MarkLine line = markLineOf(kind);
    if (line.style != QTextCharFormat::NoUnderline) {
        QPen pen(line.color, 1.2);
        const qreal left = 3;
        const qreal right = size.width() - 3;
        // Kept 2.5 pixels off the bottom edge, so the wave's swing of 1.5 plus half the pen's
        // width (0.6) is not cut off.
        const qreal y = std::min<qreal>(baseline + 2.5, size.height() - 2.5);
        if (line.style == QTextCharFormat::WaveUnderline) {
            QPainterPath wave(QPointF(left, y));
            // One point per pixel; a full wave takes 5 pixels, as the sine's argument grows by pi
            // every 2.5.
            for (qreal x = left; x <= right; x += 1)
                wave.lineTo(x, y + 1.5 * std::sin((x - left) * 3.14159265 / 2.5));
            painter.setPen(pen);
            painter.drawPath(wave);
        } else {
            pen.setStyle(penStyleOf(line.style));
            painter.setPen(pen);
            painter.drawLine(QPointF(left, y), QPointF(right, y));
        }
    }
    painter.end();
    return QIcon(pixmap);
}

} // namespace vorlane::app
