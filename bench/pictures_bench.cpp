// Drawing the pictures: each picture of a document at the window's limit of 2,000,000 characters
// (aim: within 50 ms), the overview's Fry graph of 1,000 documents (aim: within 100 ms), and what
// --picture adds to vorlane-scan's analysis of a document (aim: under 50 ms).

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <benchmark/benchmark.h>

#include "analysis/pictures/graph_samples.h"
#include "analysis/pictures/sentence_pictures.h"
#include "cli/scan_command.h"
#include "pictures/graph_painter.h"
#include "pictures/sentence_painters.h"
#include "prose.h"

namespace {

// The drawing runs under an application, as in the programs; the scans run without one, so that
// --picture starts and ends Qt itself as vorlane-scan does (they run last).
std::unique_ptr<QGuiApplication> application;

void startApplication()
{
    static char name[] = "vorlane_pictures_bench";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platformOption, platform, nullptr};
    static int argc = 3;
    if (!application)
        application = std::make_unique<QGuiApplication>(argc, argv);
}

enum Picture { Fry, Raygor, GradeHistogram, SentenceStrip, LengthHistogram };
enum Device { Image, Svg };

// The document's model is made once: the analysis is not the drawing's.
struct LargeDocument {
    std::vector<vorlane::SentenceMark> marks;
    std::optional<vorlane::GraphSamples> samples;
    std::size_t chars = 0;
};

const LargeDocument& largeDocument()
{
    static const LargeDocument document = [] {
        LargeDocument made;
        const std::string prose = vorlane::bench::makeProse(1'999'900);
        const vorlane::StandardText model = vorlane::standardText(prose, vorlane::ParagraphRule::EveryLine);
        made.marks = vorlane::sentenceMarksOf(model);
        made.samples = model.figures.graphSamples;
        made.chars = prose.size();
        return made;
    }();
    return document;
}

void paint(QPainter& painter, const QRectF& area, Picture picture, const LargeDocument& document)
{
    const QString name = QStringLiteral("prose.txt");
    switch (picture) {
    case Fry:
    case Raygor:
        vorlane::pictures::paintDocumentGraph(painter, area,
            picture == Fry ? vorlane::GraphKind::Fry : vorlane::GraphKind::Raygor, name, document.samples);
        break;
    case GradeHistogram:
        vorlane::pictures::paintGradeHistogram(painter, area, document.marks, name);
        break;
    case SentenceStrip:
        vorlane::pictures::paintSentenceStrip(painter, area, document.marks, name);
        break;
    case LengthHistogram:
        vorlane::pictures::paintLengthHistogram(painter, area, document.marks, name);
        break;
    }
}

// One picture of the large document into a 1200 x 900 image, or into an SVG in memory.
void BM_PictureOfALargeDocument(benchmark::State& state)
{
    startApplication();
    const auto picture = static_cast<Picture>(state.range(0));
    const auto device = static_cast<Device>(state.range(1));
    const LargeDocument& document = largeDocument();
    const QRectF area(0, 0, 1200, 900);
    QImage image(1200, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (device == Image) {
            image.fill(Qt::white);
            QPainter painter(&image);
            paint(painter, area, picture, document);
        } else {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QSvgGenerator generator;
            generator.setOutputDevice(&buffer);
            generator.setSize(QSize(1200, 900));
            QPainter painter(&generator);
            paint(painter, area, picture, document);
            painter.end();
            state.counters["svg_bytes"] = static_cast<double>(buffer.size());
        }
    }
    state.counters["chars"] = static_cast<double>(document.chars);
    state.counters["sentences"] = static_cast<double>(document.marks.size());
}
BENCHMARK(BM_PictureOfALargeDocument)
    ->ArgNames({"picture", "svg"})
    ->ArgsProduct({{Fry, Raygor, GradeHistogram, SentenceStrip, LengthHistogram}, {Image, Svg}})
    ->Unit(benchmark::kMillisecond);

// The folder overview's Fry graph of 1,000 documents spread over the graph, 40 of them selected.
void BM_GraphOf1000Documents(benchmark::State& state)
{
    startApplication();
    std::vector<vorlane::GraphDocument> documents;
    std::uint32_t seed = 7;
    for (int i = 0; i < 1000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        vorlane::GraphSamples samples;
        samples.sampled = true;
        samples.syllablesPer100 = 110 + (seed >> 8) % 7000 / 100.0;
        samples.sentencesPer100 = 2.5 + (seed >> 4) % 2000 / 100.0;
        documents.push_back({"handout-" + std::to_string(i) + ".txt", samples, i % 25 == 0});
    }
    const QRectF area(0, 0, 1200, 900);
    QImage image(1200, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        vorlane::pictures::paintGraphOfDocuments(
            painter, area, vorlane::GraphKind::Fry, documents, QStringLiteral("1000 documents"), false);
    }
}
BENCHMARK(BM_GraphOf1000Documents)->Unit(benchmark::kMillisecond);

// vorlane-scan in-process on a document, as --json --standard (the analysis with the graphs'
// samples) and as --picture, which starts Qt, draws and saves: the difference is what
// --picture adds. Arguments: the document's size in bytes, and the picture (none: the JSON).
void BM_ScanDocument(benchmark::State& state)
{
    application.reset();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorlane-bench-pictures";
    std::filesystem::create_directories(folder);
    const std::string document = (folder / "prose.txt").string();
    std::ofstream(document, std::ios::binary) << vorlane::bench::makeProse(static_cast<std::size_t>(state.range(0)));
    const std::string output = (folder / "picture.png").string();
    static const char* const pictures[] = {nullptr, "fry", "sentences"};
    const char* picture = pictures[state.range(1)];
    const std::vector<std::string> args = picture
        ? std::vector<std::string>{"--jobs", "1", "--picture", picture, "--output", output, document}
        : std::vector<std::string>{"--jobs", "1", "--json", "--standard", document};
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (vorlane::cli::run(args, out, err) != 0)
            state.SkipWithError(err.str().c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ScanDocument)
    ->ArgNames({"bytes", "picture"})
    ->ArgsProduct({{20'000, 1'999'900}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
