#pragma once
// What every picture shares: its measures, taken from the size it is drawn at, so that a picture
// looks the same in a window, on paper, in a PDF, an SVG or a PNG; the bands' colours and
// patterns; hatching drawn as lines (a device's own brush patterns are fixed in device pixels,
// which a printer's resolution shrinks to nothing, and SVG leaves out); the title and caption.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

#include "analysis/standard/sentence_band.h"

class QPainter;

namespace vorlane::pictures {

// Every length of a picture is a multiple of `unit`, the pixel size of its body text.
struct PictureMetrics {
    qreal unit = 12;
    QFont font;      // body text: tick labels, legends
    QFont smallFont; // zone labels, numbers beside bars
    QFont titleFont; // the title, bold
};

// The measures for a picture drawn into `area` with text `unit` pixels high; a unit of 0 makes it
// 1/56 of the area's width or of 4/3 of its height, whichever is smaller (a picture alone on a
// page or in a file), and at least 6 pixels. A window passes its font's pixel size, and pictures
// drawn side by side one unit.
PictureMetrics pictureMetrics(const QRectF& area, qreal unit = 0);

// The band's fill: the sentence view's tints, and a pale grey-blue for sentences under grade 9
// (which the sentence view leaves unmarked), so that their bars and cells show on white.
QColor bandColor(ReadingBand band);

// How a band is marked besides its colour: no lines; lines one way; crossed lines; crossed
// lines twice as dense.
enum class Hatching { None, Single, Crossed, DenseCrossed };
Hatching bandHatching(ReadingBand band);

// The lines that hatch `polygon` (any simple polygon) at `spacing`, at 45 degrees, and for the
// crossed kinds at 135 degrees too, cut to the polygon's inside.
std::vector<QLineF> hatchLines(const QPolygonF& polygon, Hatching hatching, qreal spacing);

// Fills `polygon` with `fill`, then hatches it in `lineColor` at lines `unit` / 16 wide.
void fillHatched(QPainter& painter, const QPolygonF& polygon, const QColor& fill, Hatching hatching, qreal spacing,
    const QColor& lineColor, qreal unit);

// A band's swatch: its colour and its hatching in `rect`, outlined.
void fillBand(QPainter& painter, const QRectF& rect, ReadingBand band, qreal unit);

// What is left of `area` for the picture itself under its title and `captionLines` caption lines.
QRectF frameContent(const QRectF& area, const PictureMetrics& metrics, qsizetype captionLines);

// Paints the picture's white ground, its title at the top and the caption lines under the title
// (each cut to the width with "..." when longer); returns frameContent().
QRectF paintFrame(QPainter& painter, const QRectF& area, const PictureMetrics& metrics, const QString& title,
    const QStringList& caption);

// A row of band swatches with their names ("under 9", ...) along the top of `rect`; returns its
// height.
qreal paintBandLegend(QPainter& painter, const QRectF& rect, const PictureMetrics& metrics, const QString& lead);

// Numbers written plainly with `decimals` decimals ("131.33"), as the tables write them.
QString plainNumber(double value, int decimals);

} // namespace vorlane::pictures
