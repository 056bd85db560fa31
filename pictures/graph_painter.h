#pragma once
// The Fry and Raygor graphs drawn with a QPainter into any paint device at any size: one
// document's point (with its three samples), the blank graph a teacher prints for a lesson, and
// many documents on one graph (the folder overview).
//
// What is drawn: the grid at every tick (the ticks evenly spaced, as the published graphs space
// them, and labelled as often as their labels fit), the grade zones in two alternating tints with
// their edges and their numbers, the invalid regions hatched and named, the point, and a caption
// that says the grade and what the point was counted on.

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <optional>
#include <span>

#include "analysis/pictures/graph_samples.h"
#include "analysis/pictures/picture_tables.h"
#include "picture_style.h"

class QPainter;

namespace vorlane::pictures {

// Where a graph's plot lies in a picture, and where its points fall there: a value is clamped
// into its axis, placed in tick space and scaled onto the plot (y upwards).
class GraphLayout {
public:
    GraphLayout(const ReadabilityGraph& graph, const QRectF& plot) : m_graph(&graph), m_plot(plot) {}

    const ReadabilityGraph& graph() const { return *m_graph; }
    QRectF plot() const { return m_plot; }
    // The point's place, clamped into the axes.
    QPointF at(GraphPoint point) const;
    QPolygonF polygon(std::span<const GraphPoint> vertices) const;
    // Whether the point lies outside the axes (it is then drawn at their edge).
    bool outsideAxes(GraphPoint point) const;

private:
    const ReadabilityGraph* m_graph;
    QRectF m_plot;
};

// The layout of the graph of `kind` drawn into `area` by the routines below, for finding what
// lies under the mouse. `unit` as pictureMetrics() takes it, here and below.
GraphLayout graphLayout(GraphKind kind, const QRectF& area, qreal unit = 0);

// One document's point. `document` names it in the title; without samples (no words, or not
// read as English) the graph is drawn without a point and the caption says why.
void paintDocumentGraph(QPainter& painter, const QRectF& area, GraphKind kind, const QString& document,
    const std::optional<GraphSamples>& samples, qreal unit = 0);

// The graph without a point, with the directions for plotting one by hand.
void paintBlankGraph(QPainter& painter, const QRectF& area, GraphKind kind, qreal unit = 0);

// Every document with samples as a point: selected ones larger and filled, the others small
// rings; with `numbered`, each point carries its number in `documents` (from 1), as
// graphOfDocumentsTable() lists them. `title` names the set ("40 documents in handouts").
void paintGraphOfDocuments(QPainter& painter, const QRectF& area, GraphKind kind,
    std::span<const GraphDocument> documents, const QString& title, bool numbered, qreal unit = 0);

// The caption lines of one document's graph, as paintDocumentGraph() writes them.
QStringList documentGraphCaption(GraphKind kind, const std::optional<GraphSamples>& samples);

} // namespace vorlane::pictures
