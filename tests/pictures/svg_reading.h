/*
 * Reads an SVG once from start to end and collects texts and circles in document order, while
 * other shapes are only counted. Malformed input raises no failure here: the loop stops and
 * returns what was found so far.
 */
#pragma once
// What a test reads back from an SVG picture: its texts and its circles.

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace vorlane::testing {

struct SvgCircle {
    QPointF centre;
    double radius = 0;
    QString fill;
};

struct SvgContent {
    QStringList texts;
    std::vector<SvgCircle> circles;
    qsizetype polygons = 0; // <polygon> and <path> elements

    // Matches a whole text element, not a part of one.
    bool hasText(const QString& text) const { return texts.contains(text); }
};

inline SvgContent readSvg(const QByteArray& svg)
{
    SvgContent content;
    QXmlStreamReader reader(svg);
    // The fill of the group opened last, since Qt's generator writes the brush on the group and
    // not on the circle. Closing a group does not restore the outer fill.
    QString groupFill;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = reader.attributes();
        if (reader.name() == u"g") {
            groupFill = attributes.value(QStringLiteral("fill")).toString();
        } else if (reader.name() == u"text") {
            content.texts << reader.readElementText().trimmed();
        } else if (reader.name() == u"circle") {
            content.circles.push_back({QPointF(attributes.value(QStringLiteral("cx")).toDouble(),
                                           attributes.value(QStringLiteral("cy")).toDouble()),
                attributes.value(QStringLiteral("r")).toDouble(), groupFill});
        } else if (reader.name() == u"polygon" || reader.name() == u"path" || reader.name() == u"polyline") {
            ++content.polygons;
        }
    }
    return content;
}

} // namespace vorlane::testing
