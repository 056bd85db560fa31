// vorlane-scan's drawing module: the pictures of picture_module.h drawn with Qt on its offscreen
// platform and saved as PNG or SVG.

#include "picture_module.h"

#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <memory>

#include "pictures/graph_painter.h"
#include "pictures/picture_file.h"
#include "pictures/picture_style.h"
#include "pictures/sentence_painters.h"
#include "vorlane_version.h"

namespace vorlane::cli {

namespace {

// The size of a saved picture, in pixels (SVG: its view box).
constexpr QSize PictureSize(1200, 900);

// Qt's own notices (a missing XDG_RUNTIME_DIR, say) are no concern of a command-line user; its
// errors still reach standard error.
void criticalMessagesOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(("vorlane-scan: " + message.toStdString() + '\n').c_str(), stderr);
}

// What the drawing needs of Qt: an application on the offscreen platform (whatever platform the
// environment names, so that no display is needed), unless one runs already (a test's). Ended
// with the drawing.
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

void paint(QPainter& painter, const QRectF& area, const PictureDrawing& drawing)
{
    const QString title = fromUtf8(drawing.title);
    const GraphKind kind = drawing.picture == "fry" ? GraphKind::Fry : GraphKind::Raygor;
    if (drawing.several) {
        pictures::paintGraphOfDocuments(painter, area, kind, drawing.documents, title, drawing.numbered);
    } else if (drawing.picture == "fry" || drawing.picture == "raygor") {
        pictures::paintDocumentGraph(painter, area, kind, title, drawing.samples);
    } else if (drawing.picture == "sentences") {
        // The histogram above, the strip below, their text of one size.
        const qreal unit = pictures::pictureMetrics(area).unit;
        const QRectF top(area.left(), area.top(), area.width(), area.height() * 0.58);
        pictures::paintGradeHistogram(painter, top, drawing.marks, title, unit);
        pictures::paintSentenceStrip(painter,
            QRectF(area.left(), top.bottom(), area.width(), area.height() - top.height()), drawing.marks, title, unit);
    } else {
        pictures::paintLengthHistogram(painter, area, drawing.marks, title);
    }
}

std::string drawPicture(const PictureDrawing& drawing)
{
    const PictureApplication application;
    const QString error = pictures::savePicture(
        fromUtf8(drawing.output), PictureSize,
        [&](QPainter& painter, const QRectF& area) { paint(painter, area, drawing); }, fromUtf8(drawing.title));
    return error.toStdString();
}

const PictureModule Module{PictureModuleInterface, VersionText, drawPicture};

} // namespace

} // namespace vorlane::cli

extern "C" __attribute__((visibility("default"))) const vorlane::cli::PictureModule* vorlane_scan_picture_module()
{
    return &vorlane::cli::Module;
}
