/*
 * Draws charts into SVG, image and PDF devices and compares the result with what the layout
 * functions promise. The two helpers run a painting routine over an area that starts at the
 * origin, so a point taken from a layout for that size can be looked up directly in the SVG
 * circles or the image pixels. The graph tests check captions, zones and points, and the sentence
 * tests check strip cells, histogram bars and wording. The last test covers saving to disk, where
 * a failure must leave the folder as it was.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include <gtest/gtest.h>

#include "pictures/graph_painter.h"
#include "pictures/picture_file.h"
#include "pictures/sentence_painters.h"
#include "svg_reading.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::pictures {
namespace {

using testing::readSvg;
using testing::SvgCircle;
using testing::SvgContent;

// Layouts are computed from this same rectangle that svgOf() paints into by default. A test that
// paints at another size must ask for a layout of that size.
const QRectF PictureArea(0, 0, 1200, 900);

// The view box has the same size as the picture, so one painter unit is one SVG unit and
// coordinates read back need no scaling.
QByteArray svgOf(const PictureRoutine& paint, QSizeF size = PictureArea.size())
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(), size));
    QPainter painter(&generator);
    paint(painter, QRectF(QPointF(), size));
    // The generator completes the document when painting ends, so the buffer must not be read
    // before this.
    painter.end();
    return buffer.data();
}

QImage imageOf(const PictureRoutine& paint, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. The histogram test also relies on white meaning that
    // nothing was drawn there.
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(), QSizeF(size)));
    return image;
}

// A document on the Fry graph in zone 7, read on three samples.
GraphSamples sampledInZone7()
{
    // The averages are worked out by hand and must follow the samples. Syllables: (130 + 136 +
    // 125) / 3 = 130.33; long words: (18 + 22 + 14) / 3 = 18. The last figure of a sample is
    // sentences in tenths: (50 + 60 + 46) / 3 = 52 tenths, so 5.2.
    GraphSamples samples;
    samples.sampled = true;
    samples.samples = {{0, 100, 130, 18, 50}, {300, 100, 136, 22, 60}, {600, 100, 125, 14, 46}};
    samples.syllablesPer100 = 130.33333333333334;
    samples.sentencesPer100 = 5.2;
    samples.longWordsPer100 = 18;
    return samples;
}

// Returns the first circle whose centre lies within the tolerance, or null when there is none. The
// pointer leads into the content passed in, so that must be a named object which outlives it. Half
// a unit absorbs the rounding of coordinates written as text.
const SvgCircle* circleAt(const SvgContent& content, QPointF at, double tolerance = 0.5)
{
    for (const SvgCircle& circle : content.circles) {
        if (std::hypot(circle.centre.x() - at.x(), circle.centre.y() - at.y()) <= tolerance)
            return &circle;
    }
    return nullptr;
}

// at() turns a pair of axis values into a place in the picture. Picture y grows downwards, so the
// lowest values, 108 and 2, meet at the bottom left, and the highest, 182 and 25, at the top
// right.
TEST(GraphLayout, PlacesTheAxesEndsAtThePlotsCornersAndClampsBeyondThem)
{
    const GraphLayout layout = graphLayout(GraphKind::Fry, PictureArea);
    const QRectF plot = layout.plot();
    EXPECT_TRUE(PictureArea.contains(plot));
    EXPECT_GT(plot.width(), PictureArea.width() * 0.7);
    EXPECT_EQ(plot.bottomLeft(), layout.at({108, 2}));
    EXPECT_EQ(plot.topRight(), layout.at({182, 25}));
    // Both values are clamped separately: 300 becomes 182 and 60 becomes 25, which is the corner
    // again.
    EXPECT_EQ(layout.at({182, 25}), layout.at({300, 60}));
    // Evenly spaced ticks: 180 to 181 takes as much room as 178 to 180.
    EXPECT_NEAR(
        layout.at({181, 5}).x() - layout.at({180, 5}).x(), layout.at({180, 5}).x() - layout.at({178, 5}).x(), 1e-9);
    // After clamping, a place no longer shows that it was moved, so this question is asked of the
    // values themselves. 100 lies below the first syllable value, 108; the ends of the axes still
    // count as inside.
    EXPECT_TRUE(layout.outsideAxes({100, 5}));
    EXPECT_FALSE(layout.outsideAxes({108, 25}));
}

// The SVG read back holds what a reader reads off the picture: the title, the grade and how the
// point was counted, every zone's name, the invalid regions' names, and the point where the
// layout puts it with its three samples around it.
TEST(DocumentGraph, SvgHoldsThePointTheZonesAndTheCaption)
{
    const GraphSamples samples = sampledInZone7();
    const SvgContent svg = readSvg(svgOf([&](QPainter& painter, const QRectF& area) {
        paintDocumentGraph(painter, area, GraphKind::Fry, QStringLiteral("handout.txt"), samples);
    }));
    EXPECT_TRUE(svg.hasText(QStringLiteral("Fry graph: handout.txt")));
    EXPECT_TRUE(svg.hasText(QStringLiteral("Grade 7, at 130.33 syllables and 5.20 sentences per 100 words")));
    EXPECT_TRUE(svg.hasText(
        QStringLiteral("Three 100-word samples (the rings: beginning, middle, end); the dot is their average.")));
    // The label is passed with its length, so the conversion does not depend on a terminating
    // zero.
    for (const GraphZone& zone : fryGraph().zones)
        EXPECT_TRUE(
            svg.hasText(QString::fromUtf8(zone.shortLabel.data(), static_cast<qsizetype>(zone.shortLabel.size()))))
            << zone.grade;
    EXPECT_TRUE(svg.hasText(QStringLiteral("invalid: words too long")));
    EXPECT_TRUE(svg.hasText(QStringLiteral("invalid: sentences too long")));
    // The upper ends of the two axes. hasText() compares whole texts, so these must be labels of
    // their own and cannot be digits inside the caption.
    EXPECT_TRUE(svg.hasText(QStringLiteral("182")));
    EXPECT_TRUE(svg.hasText(QStringLiteral("25.0")));

    const GraphLayout layout = graphLayout(GraphKind::Fry, PictureArea);
    // Looked up at the unrounded averages, not at the 130.33 and 5.20 of the caption.
    const SvgCircle* point = circleAt(svg, layout.at({samples.syllablesPer100, samples.sentencesPer100}));
    ASSERT_NE(nullptr, point);
    EXPECT_EQ(QStringLiteral("#0b3d91"), point->fill);
    // The rings stand at the samples' own counts, with the tenths turned into sentences: 50, 60
    // and 46 become 5.0, 6.0 and 4.6.
    EXPECT_NE(nullptr, circleAt(svg, layout.at({130, 5.0})));
    EXPECT_NE(nullptr, circleAt(svg, layout.at({136, 6.0})));
    EXPECT_NE(nullptr, circleAt(svg, layout.at({125, 4.6})));
    // The dot and its three rings. Anything else on the graph drawn as a circle would break this
    // count.
    EXPECT_EQ(4u, svg.circles.size());
}

// A missing sample set is a normal input: the graph and its zone names are still drawn, with the
// reason in place of a point.
TEST(DocumentGraph, WithoutSamplesSaysWhyAndDrawsNoPoint)
{
    const SvgContent svg = readSvg(svgOf([](QPainter& painter, const QRectF& area) {
        paintDocumentGraph(painter, area, GraphKind::Raygor, QStringLiteral("russian.odt"), std::nullopt);
    }));
    EXPECT_TRUE(svg.hasText(QStringLiteral("No point: the text has no words read as English.")));
    EXPECT_TRUE(svg.circles.empty());
    EXPECT_TRUE(svg.hasText(QStringLiteral("COL")));
    EXPECT_TRUE(svg.hasText(QStringLiteral("PROF")));

    // A blank graph belongs to no document, so its title is the bare graph name without a colon
    // and file name.
    const SvgContent blank
        = readSvg(svgOf([](QPainter& painter, const QRectF& area) { paintBlankGraph(painter, area, GraphKind::Fry); }));
    EXPECT_TRUE(blank.hasText(QStringLiteral("Fry graph")));
    EXPECT_TRUE(blank.circles.empty());
}

TEST(DocumentGraph, CaptionSaysAWholeTextAndAPointOffTheAxes)
{
    GraphSamples whole;
    // 18 words, 18 syllables, no long words and 30 tenths, which is 3 sentences. Per 100 words
    // that gives 18 / 18 * 100 = 100 syllables and 3 / 18 * 100 = 16.67 sentences.
    whole.samples = {{0, 18, 18, 0, 30}};
    whole.syllablesPer100 = 100;
    whole.sentencesPer100 = 16.666666666666668;
    // 16.67 sentences fit between 2 and 25, but 100 syllables fall short of 108, and one value
    // outside is enough for the remark. The second line replaces the one about three samples.
    EXPECT_EQ((QStringList{QStringLiteral("Grade 1, at 100.00 syllables and 16.67 sentences (off the axes: shown at "
                                          "their edge)"),
                  QStringLiteral("Counted on the whole text: 18 words, fewer than 300 for three samples.")}),
        documentGraphCaption(GraphKind::Fry, whole));
    // The same counts on the other graph: its caption gives long words, here 0, where the Fry
    // caption gives syllables.
    EXPECT_EQ(QStringLiteral("Grade 3, at 0.00 long words and 16.67 sentences (off the axes: shown at their edge)"),
        documentGraphCaption(GraphKind::Raygor, whole).front());
}

TEST(GraphOfDocuments, APointPerDocumentTheSelectedOnesDistinct)
{
    std::vector<GraphDocument> documents;
    for (int i = 0; i < 5; ++i) {
        GraphSamples samples = sampledInZone7();
        // Spreads the five points along one line at 120, 128, 136, 144 and 152 syllables, all at
        // 5.2 sentences, so each can be found by its place.
        samples.syllablesPer100 = 120 + 8 * i;
        documents.push_back({"handout-" + std::to_string(i + 1) + ".txt", samples, i == 2});
    }
    // Has no samples, so it counts among the 6 documents of the caption but gets no point.
    documents.push_back({"russian.odt", std::nullopt, false});
    const SvgContent svg = readSvg(svgOf([&](QPainter& painter, const QRectF& area) {
        paintGraphOfDocuments(painter, area, GraphKind::Fry, documents, QStringLiteral("handouts"), true);
    }));
    EXPECT_TRUE(svg.hasText(QStringLiteral("6 documents, 5 drawn; 1 not read as English, not drawn.")));
    EXPECT_TRUE(svg.hasText(
        QStringLiteral("Each ring is a document, numbered as in the list; selected ones are filled diamonds.")));
    // The selected one is a diamond, not a ring; every other has its ring where the layout puts it.
    EXPECT_EQ(4u, svg.circles.size());
    const GraphLayout layout = graphLayout(GraphKind::Fry, PictureArea);
    for (int i = 0; i < 5; ++i) {
        // For i = 2, at 136 syllables, no circle may be found, because a diamond is not a circle
        // element. Its number is still expected below.
        const bool ring = circleAt(svg, layout.at({120.0 + 8 * i, 5.2})) != nullptr;
        EXPECT_EQ(i != 2, ring) << i;
        EXPECT_TRUE(svg.hasText(QString::number(i + 1))) << i;
    }
}

// The same routine draws into an image of any size: the point stands where the layout for that
// size puts it.
TEST(DocumentGraph, DrawsAtAnySize)
{
    // The two sizes are a factor of six apart. Fixed offsets in the painter would show up as a dot
    // that misses the place the layout gives.
    const GraphSamples samples = sampledInZone7();
    for (const QSize size : {QSize(400, 300), QSize(2400, 1800)}) {
        const QImage image = imageOf(
            [&](QPainter& painter, const QRectF& area) {
                paintDocumentGraph(painter, area, GraphKind::Fry, QStringLiteral("a.txt"), samples);
            },
            size);
        const QPointF at
            = graphLayout(GraphKind::Fry, QRectF(QPointF(), QSizeF(size))).at({samples.syllablesPer100, 5.2});
        // Looks only at the pixel in the middle of the dot, which must have the plain fill colour
        // even at the smaller size.
        EXPECT_EQ(QColor(0x0B, 0x3D, 0x91), image.pixelColor(at.toPoint())) << size.width();
    }
    // And into a PDF.
    testing::ScratchFolder folder;
    const QString pdf = QString::fromStdString(folder.path() + "graph.pdf");
    {
        // The block ends the painter first and then the writer, in reverse order of declaration.
        // The PDF is complete only after that, so the file is opened outside.
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        paintDocumentGraph(painter, QRectF(0, 0, writer.width(), writer.height()), GraphKind::Fry, QString(), samples);
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The signature a PDF begins with. This shows that a PDF was written, not what is drawn in it.
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

// The notch of the U, from x 10 to 20 and y 10 to 30, is outside the shape though inside its
// bounding box. A line that ran across it from arm to arm would have its middle there.
TEST(HatchLines, LieInsideTheShape)
{
    // A concave shape: a U.
    const QPolygonF shape{QPointF(0, 0), QPointF(30, 0), QPointF(30, 30), QPointF(20, 30), QPointF(20, 10),
        QPointF(10, 10), QPointF(10, 30), QPointF(0, 30)};
    for (const Hatching hatching : {Hatching::Single, Hatching::Crossed, Hatching::DenseCrossed}) {
        const std::vector<QLineF> lines = hatchLines(shape, hatching, 2);
        EXPECT_GT(lines.size(), 20u);
        for (const QLineF& line : lines) {
            // Points just short of both ends are taken, since an end lies on the outline, where
            // rounding could decide either way.
            for (const qreal t : {0.01, 0.5, 0.99})
                EXPECT_TRUE(shape.containsPoint(line.pointAt(t), Qt::OddEvenFill))
                    << line.p1().x() << "," << line.p1().y();
        }
    }
    EXPECT_TRUE(hatchLines(shape, Hatching::None, 2).empty());
    // At equal spacing, each heavier hatching must give more lines than the one before.
    EXPECT_LT(hatchLines(shape, Hatching::Single, 2).size(), hatchLines(shape, Hatching::Crossed, 2).size());
    EXPECT_LT(hatchLines(shape, Hatching::Crossed, 2).size(), hatchLines(shape, Hatching::DenseCrossed, 2).size());
}

TEST(StripLayout, EverySentenceHasACellInsideThePicture)
{
    // From a single cell up to more sentences than get a cell each. Zero is left out because
    // sentences - 1 would wrap round; it is checked after the loop.
    for (const std::size_t sentences : {std::size_t{1}, std::size_t{28}, std::size_t{900}, std::size_t{60000}}) {
        const StripLayout layout = stripLayout(sentences, PictureArea);
        EXPECT_TRUE(PictureArea.contains(layout.cells)) << sentences;
        const std::size_t last = layout.cellCount() - 1;
        // Shrunk by a hundredth on each side, so that rounding in the cell's edges does not count
        // as sticking out.
        EXPECT_TRUE(layout.cells.contains(layout.cellRect(last).adjusted(0.01, 0.01, -0.01, -0.01))) << sentences;
        // The last cell may hold fewer sentences than the others, but its range must end exactly
        // at the total.
        EXPECT_EQ(sentences, layout.sentencesOf(last).first + layout.sentencesOf(last).count) << sentences;
        // There and back again: sentence to cell, cell to its middle, middle to a range which must
        // hold the sentence. With one sentence all three picks are 0.
        for (const std::size_t sentence : {std::size_t{0}, sentences / 2, sentences - 1}) {
            const auto range = layout.sentencesAt(layout.cellRect(layout.cellOf(sentence)).center());
            ASSERT_TRUE(range) << sentences;
            EXPECT_LE(range->first, sentence);
            EXPECT_LT(sentence, range->first + range->count);
        }
    }
    EXPECT_EQ(1u, stripLayout(900, PictureArea).sentencesPerCell);
    EXPECT_GT(stripLayout(60000, PictureArea).sentencesPerCell, 1u);
    // The corner of the picture is outside the cells, and a strip without sentences has no range
    // even in the middle. Both give no value.
    EXPECT_FALSE(stripLayout(5, PictureArea).sentencesAt({1, 1}));
    EXPECT_FALSE(stripLayout(0, PictureArea).sentencesAt(PictureArea.center()));
}

// A bin's slot stands over its bar: the bar's colour just above the axis at the slot's middle,
// white where the bin is empty; at a window's text size and at a file's.
TEST(HistogramSlots, StandOverTheirBars)
{
    // Covers a negative grade, two neighbours, three equal ones and a high one, with empty bins
    // between. The cast drops the fraction, so the word counts run from 10 for -2.0 to 31 for
    // 19.0.
    std::vector<SentenceMark> marks;
    for (const double grade : {-2.0, 3.5, 3.6, 9.0, 12.5, 12.5, 12.5, 19.0})
        marks.push_back({grade, 12 + static_cast<int>(grade), gradeBandOf(grade, 12)});
    const std::vector<HistogramBin> gradeBins = gradeHistogram(marks);
    const std::vector<HistogramBin> lengthBins = lengthHistogram(marks);
    for (const qreal unit : {qreal(0), qreal(13)}) {
        // Pairs the slots with the routine that draws the bars. Both must get the same marks, area
        // and unit, or they would describe different layouts.
        const struct {
            std::vector<QRectF> places;
            const std::vector<HistogramBin>& bins;
            PictureRoutine paint;
        } histograms[] = {
            {gradeHistogramSlots(marks, PictureArea, unit), gradeBins,
                [&](QPainter& painter, const QRectF& area) { paintGradeHistogram(painter, area, marks, {}, unit); }},
            {lengthHistogramSlots(marks, PictureArea, unit), lengthBins,
                [&](QPainter& painter, const QRectF& area) { paintLengthHistogram(painter, area, marks, {}, unit); }},
        };
        for (const auto& histogram : histograms) {
            ASSERT_EQ(histogram.bins.size(), histogram.places.size());
            const QImage image = imageOf(histogram.paint, PictureArea.size().toSize());
            for (std::size_t bin = 0; bin < histogram.bins.size(); ++bin) {
                const QRectF slot = histogram.places[bin];
                EXPECT_TRUE(PictureArea.contains(slot)) << bin;
                // Three pixels up clears the axis line and is still low enough to meet a bar of a
                // single sentence.
                const QPoint above(static_cast<int>(slot.center().x()), static_cast<int>(slot.bottom()) - 3);
                // Compares two truths, so it fails both for a coloured pixel over an empty bin and
                // for a white one over a filled bin.
                EXPECT_EQ(histogram.bins[bin].sentences == 0, image.pixelColor(above) == QColor(Qt::white))
                    << "unit " << unit << ", bin " << bin;
            }
        }
    }
}

TEST(SentencePictures, TheirTextsNameWhatTheyShow)
{
    std::vector<SentenceMark> marks;
    // Grades 0, 2, up to 18 and lengths 4, 7, up to 31. Grades 12, 14, 16 and 18 make the 4 at 12
    // and over; the last two make the 2 at 16 and over. With ten grades the middle one is the
    // upper of 8 and 10, not their mean.
    for (int i = 0; i < 10; ++i)
        marks.push_back({i * 2.0, 4 + i * 3, gradeBandOf(i * 2.0, 4 + i * 3)});
    const SvgContent grades = readSvg(svgOf([&](QPainter& painter, const QRectF& area) {
        paintGradeHistogram(painter, area, marks, QStringLiteral("essay.txt"));
    }));
    EXPECT_TRUE(grades.hasText(QStringLiteral("Sentence grades: essay.txt")));
    EXPECT_TRUE(grades.hasText(
        QStringLiteral("10 sentences: 4 at grade 12 and over, 2 at grade 16 and over; the middle grade is 10.0.")));
    for (const char* band : {"under 9", "9 to 12", "12 to 16", "16 and over", "<1", "18+"})
        EXPECT_TRUE(grades.hasText(QString::fromUtf8(band))) << band;

    const SvgContent lengths = readSvg(svgOf([&](QPainter& painter, const QRectF& area) {
        paintLengthHistogram(painter, area, marks, QStringLiteral("essay.txt"));
    }));
    // The lengths add up to 175, so the average is 17.5.
    EXPECT_TRUE(lengths.hasText(QStringLiteral("10 sentences: 17.5 words on average; the longest has 31.")));
    // The last bin is labelled although the longest sentence has only 31 words.
    EXPECT_TRUE(lengths.hasText(QStringLiteral("61+")));

    const SvgContent strip = readSvg(svgOf([&](QPainter& painter, const QRectF& area) {
        paintSentenceStrip(painter, area, marks, QStringLiteral("essay.txt"));
    }));
    EXPECT_TRUE(strip.hasText(
        QStringLiteral("10 sentences in reading order, left to right and down; the taller the cell, the harder.")));
}

TEST(SavePicture, ByTheExtensionWholeOrNotAtAll)
{
    testing::ScratchFolder folder;
    const auto paint = [](QPainter& painter, const QRectF& area) { paintBlankGraph(painter, area, GraphKind::Fry); };
    const QString png = QString::fromStdString(folder.path() + "graph.PNG");
    // An empty string means success; otherwise the returned text is the message. The capitals in
    // the extension must make no difference.
    EXPECT_EQ(QString(), savePicture(png, QSize(300, 200), paint));
    EXPECT_EQ(QSize(300, 200), QImage(png).size());
    const QString svg = QString::fromStdString(folder.path() + "graph.svg");
    EXPECT_EQ(QString(), savePicture(svg, QSize(300, 200), paint, QStringLiteral("Fry")));
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(readSvg(svgFile.readAll()).hasText(QStringLiteral("Fry graph")));

    // An existing file is replaced whole.
    const QString existing = QString::fromStdString(folder.write("kept.png", "not a picture"));
    EXPECT_EQ(QString(), savePicture(existing, QSize(300, 200), paint));
    EXPECT_FALSE(QImage(existing).isNull());
    // A drawing that fails leaves it as it was, and no partial file beside it.
    const QString other = QString::fromStdString(folder.write("other.png", "old picture"));
    // An exception from the drawing routine passes through to the caller and is not turned into a
    // message.
    EXPECT_THROW(savePicture(other, QSize(300, 200), [](QPainter&, const QRectF&) { throw std::runtime_error("x"); }),
        std::runtime_error);
    EXPECT_EQ("old picture", folder.read("other.png"));

    const QString jpeg = QString::fromStdString(folder.path() + "graph.jpg");
    EXPECT_EQ(QStringLiteral("Cannot save %1: a picture is saved as .png or .svg").arg(jpeg),
        savePicture(jpeg, QSize(300, 200), paint));
    // A refused extension must not leave even an empty file.
    EXPECT_FALSE(QFile::exists(jpeg));
    const QString missing = QString::fromStdString(folder.path() + "no/such/folder.png");
    const QString error = savePicture(missing, QSize(300, 200), paint);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot save %1: ").arg(missing))) << error.toStdString();
    // Some reason must follow the colon; its wording is left open.
    EXPECT_GT(error.size(), QStringLiteral("Cannot save %1: ").arg(missing).size());
    // Here a file stands where the path needs a folder.
    EXPECT_TRUE(
        savePicture(QString::fromStdString(folder.path()) + QStringLiteral("kept.png/x.svg"), QSize(30, 20), paint)
            .startsWith(QStringLiteral("Cannot save ")));
    // The two graphs, kept.png and other.png. A visible leftover of a failed save would be a
    // fifth.
    EXPECT_EQ(4, QDir(QString::fromStdString(folder.path())).entryList(QDir::Files).size());
}

} // namespace
} // namespace vorlane::pictures
