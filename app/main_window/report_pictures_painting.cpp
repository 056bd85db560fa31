#include "report_pictures_painting.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analysis/document_analysis.h"
#include "analysis/pictures/graph_samples.h"
#include "analysis/pictures/sentence_pictures.h"
#include "pictures/graph_painter.h"
#include "pictures/picture_style.h"
#include "pictures/sentence_painters.h"
#include "print/report_pictures.h"

namespace vorlane::app {

namespace {

// The unit of a picture drawn into `area` on the printer: the report font's pixel size there,
// but no larger than the unit of a picture alone on a page as wide as `area`, so that a large
// report font does not crowd a picture out of its place. One unit for the pictures of a report,
// whatever their heights.
qreal printedUnit(const QPainter& painter, const QRectF& area, const QFont& printerFont)
{
    const qreal fitted = pictures::pictureMetrics(QRectF(0, 0, area.width(), area.width() * 3 / 4)).unit;
    if (painter.device() == nullptr || printerFont.pointSizeF() <= 0)
        return fitted;
    return std::min(fitted, printerFont.pointSizeF() * painter.device()->logicalDpiY() / 72.0);
}

} // namespace

bool reportDrawsSentences(const DocumentAnalysis& document)
{
    return document.standardModel && !document.standardModel->sentences.empty();
}

print::ReportPictures reportPicturesOf(const DocumentAnalysis& document, const QFont& printerFont)
{
    const QString name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(document.path))).fileName();
    // The model's figures when it came with the analysis, else the figures streamed alone.
    const std::optional<GraphSamples> samples = document.standardModel ? document.standardModel->figures.graphSamples
        : document.standard                                            ? document.standard->graphSamples
                                                                       : std::nullopt;
    print::ReportPictures pictures;
    pictures.emplace(
        std::string(print::FryGraphPicture), [name, samples, printerFont](QPainter& painter, const QRectF& area) {
            pictures::paintDocumentGraph(
                painter, area, GraphKind::Fry, name, samples, printedUnit(painter, area, printerFont));
        });
    if (reportDrawsSentences(document)) {
        pictures.emplace(std::string(print::SentenceGradesPicture),
            [name, marks = sentenceMarksOf(*document.standardModel), printerFont](
                QPainter& painter, const QRectF& area) {
                pictures::paintGradeHistogram(painter, area, marks, name, printedUnit(painter, area, printerFont));
            });
    }
    return pictures;
}

} // namespace vorlane::app
