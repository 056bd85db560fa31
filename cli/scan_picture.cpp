#include "scan_picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>

#include "analysis/document_analysis.h"
#include "analysis/file_io.h"
#include "analysis/pictures/graph_samples.h"
#include "analysis/pictures/picture_tables.h"
#include "analysis/pictures/sentence_pictures.h"
#include "ordered_jobs.h"
#include "pictures/graph_painter.h"
#include "pictures/picture_file.h"
#include "pictures/picture_style.h"
#include "pictures/sentence_painters.h"

namespace vorlane::cli {

namespace {

// The size of a saved picture, in pixels (SVG: its view box).
constexpr QSize PictureSize(1200, 900);
// Up to this many documents on one graph, each point carries its number in the table.
constexpr std::size_t MostNumberedDocuments = 40;

// Qt's own notices (a missing XDG_RUNTIME_DIR, say) are no concern of a command-line user; its
// errors still reach standard error.
void criticalMessagesOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(("vorlane-scan: " + message.toStdString() + '\n').c_str(), stderr);
}

// What the drawing needs of Qt: an application on the offscreen platform, unless one runs
// already (a test's). Made only for the drawing, so that the rest of vorlane-scan never starts Qt.
class PictureApplication {
public:
    PictureApplication()
    {
        if (QCoreApplication::instance() != nullptr)
            return;
        m_previousHandler = qInstallMessageHandler(criticalMessagesOnly);
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }
    ~PictureApplication()
    {
        if (!m_application)
            return;
        m_application.reset();
        qInstallMessageHandler(m_previousHandler);
    }
    PictureApplication(const PictureApplication&) = delete;
    PictureApplication& operator=(const PictureApplication&) = delete;

private:
    QtMessageHandler m_previousHandler = nullptr;
    char m_name[13] = "vorlane-scan";
    char m_platformOption[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_argv[4] = {m_name, m_platformOption, m_platform, nullptr};
    int m_argc = 3;
    std::unique_ptr<QGuiApplication> m_application;
};

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The file name of a path, for a title.
std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

DocumentAnalysisOptions pictureAnalysis(const ScanOptions& options, unsigned standardThreads)
{
    DocumentAnalysisOptions asked;
    asked.textOptions = options.textOptions;
    asked.standardFigures = true;
    asked.standardThreads = standardThreads;
    asked.keptTextLimit = SIZE_MAX;
    return asked;
}

// A document's samples; throws what the readers throw.
std::optional<GraphSamples> samplesOf(const std::string& path, const ScanOptions& options, unsigned standardThreads)
{
    const DocumentAnalysis analysed = analyzeDocument(path, pictureAnalysis(options, standardThreads));
    return graphSamplesOf(analysed.text, analysed.standard->paragraphRule, *analysed.standard);
}

int saved(const QString& error, std::ostream& err)
{
    if (error.isEmpty())
        return 0;
    err << "vorlane-scan: " << error.toStdString() << '\n';
    return 1;
}

int pictureOfDocument(
    const ScanOptions& options, const std::string& path, unsigned processors, std::ostream& out, std::ostream& err)
{
    if (!isExistingFile(path)) {
        err << "No such file: " << path << '\n';
        return 1;
    }
    const std::string& picture = *options.picture;
    const bool graph = picture == "fry" || picture == "raygor";
    const GraphKind kind = picture == "fry" ? GraphKind::Fry : GraphKind::Raygor;
    std::optional<GraphSamples> samples;
    std::vector<SentenceMark> marks;
    try {
        if (graph) {
            samples = samplesOf(path, options, processors);
        } else {
            const DocumentAnalysis analysed = analyzeDocument(path, pictureAnalysis(options, processors));
            marks = sentenceMarksOf(analysed.text, analysed.options.paragraphRule);
        }
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return 1;
    }
    const QString name = fromUtf8(fileNameOf(path));
    PictureApplication application;
    const auto paint = [&](QPainter& painter, const QRectF& area) {
        if (graph) {
            pictures::paintDocumentGraph(painter, area, kind, name, samples);
        } else if (picture == "sentences") {
            // The histogram above, the strip below, their text of one size.
            const qreal unit = pictures::pictureMetrics(area).unit;
            const QRectF top(area.left(), area.top(), area.width(), area.height() * 0.58);
            pictures::paintGradeHistogram(painter, top, marks, name, unit);
            pictures::paintSentenceStrip(painter,
                QRectF(area.left(), top.bottom(), area.width(), area.height() - top.height()), marks, name, unit);
        } else {
            pictures::paintLengthHistogram(painter, area, marks, name);
        }
    };
    const int code = saved(pictures::savePicture(fromUtf8(*options.output), PictureSize, paint, name), err);
    if (code != 0)
        return code;
    if (graph)
        out << tabSeparatedText(graphTable(readabilityGraph(kind), samples));
    else if (picture == "sentences")
        out << tabSeparatedText(gradeHistogramTable(gradeHistogram(marks))) << '\n'
            << tabSeparatedText(sentenceStripTable(marks));
    else
        out << tabSeparatedText(lengthHistogramTable(lengthHistogram(marks)));
    return 0;
}

int graphOfDocuments(const ScanOptions& options, const std::vector<FolderEntry>& inputs, unsigned jobs,
    unsigned processors, std::ostream& out, std::ostream& err)
{
    const GraphKind kind = *options.picture == "fry" ? GraphKind::Fry : GraphKind::Raygor;
    std::vector<GraphDocument> documents;
    std::vector<std::size_t> documentOf(inputs.size(), SIZE_MAX);
    for (std::size_t index = 0; index < inputs.size(); ++index) {
        if (inputs[index].error.empty()) {
            documentOf[index] = documents.size();
            documents.push_back({inputs[index].path, std::nullopt, false});
        }
    }
    // One flag per document, each written by its own task (a vector<bool> would share bytes).
    std::vector<char> read(documents.size(), 0);
    const unsigned standardThreads = std::max<unsigned>(
        1, processors / static_cast<unsigned>(std::clamp<std::size_t>(inputs.size(), 1, std::max(jobs, 1u))));
    const auto makeTask = [&]() -> OrderedTask {
        return [&](std::size_t index, std::ostream&) {
            JobOutput output;
            const FolderEntry& input = inputs[index];
            if (!input.error.empty()) {
                output.err = input.error + '\n';
                output.read = false;
                return output;
            }
            if (!isExistingFile(input.path)) {
                output.err = "No such file: " + input.path + '\n';
                output.read = false;
                return output;
            }
            try {
                // Each task writes only its own document's entry.
                documents[documentOf[index]].samples = samplesOf(input.path, options, standardThreads);
                read[documentOf[index]] = 1;
            } catch (const std::exception& error) {
                output.err = std::string(error.what()) + '\n';
                output.read = false;
            }
            return output;
        };
    };
    bool allRead = true;
    std::ostringstream unused;
    runOrderedJobs(inputs.size(), std::max(jobs, 1u), makeTask, unused, [&](JobOutput&& output) {
        err << output.err;
        allRead = allRead && output.read;
    });
    // A document that could not be read is no point and no row.
    std::vector<GraphDocument> drawn;
    for (std::size_t i = 0; i < documents.size(); ++i) {
        if (read[i] != 0)
            drawn.push_back(std::move(documents[i]));
    }
    QString title = drawn.size() == 1 ? QStringLiteral("1 document") : QStringLiteral("%1 documents").arg(drawn.size());
    if (options.files.size() == 1)
        title += QStringLiteral(" in ") + fromUtf8(options.files.front());
    PictureApplication application;
    const bool numbered = drawn.size() <= MostNumberedDocuments;
    const auto paint = [&](QPainter& painter, const QRectF& area) {
        pictures::paintGraphOfDocuments(painter, area, kind, drawn, title, numbered);
    };
    const int code = saved(pictures::savePicture(fromUtf8(*options.output), PictureSize, paint, title), err);
    if (code != 0)
        return code;
    out << tabSeparatedText(graphOfDocumentsTable(readabilityGraph(kind), drawn));
    return allRead ? 0 : 1;
}

} // namespace

int scanPicture(const ScanOptions& options, const std::vector<FolderEntry>& inputs, unsigned jobs, unsigned processors,
    std::ostream& out, std::ostream& err)
{
    const bool several = options.files.size() > 1 || (options.files.size() == 1 && isFolder(options.files.front()));
    const bool graph = *options.picture == "fry" || *options.picture == "raygor";
    if (several && !graph) {
        err << "vorlane-scan: --picture " << *options.picture
            << " draws one document: give one FILE that is not a folder\n"
            << UsageText;
        return 2;
    }
    if (several)
        return graphOfDocuments(options, inputs, jobs, processors, out, err);
    return pictureOfDocument(options, options.files.front(), processors, out, err);
}

} // namespace vorlane::cli
