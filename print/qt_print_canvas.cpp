/*
 * Draws a job through one QPainter into a private temporary file and delivers that file at the
 * end. beginDocument notes the chosen target, creates the private file and points Qt's print
 * engine at it; endDocument and abort both close the painter, which also gives the engine its
 * target name back, but only endDocument delivers. m_printing is true just between those points
 * and gates drawing, paging and closing. An empty m_chosenFile means a queue. Failures are left as
 * text in m_error, which the next job clears.
 */
#include "qt_print_canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

#include "print/cups_submission.h"

namespace vorlane::print {

namespace {

// Shared by all canvases of the process, and stays set until replaced; null means no call.
QtPrintCanvas::SpoolEventHook s_spoolEventHook = nullptr;

// Qt's key for the CUPS options the print dialog chose (page ranges, pages per sheet, job
// priority...), as name/value pairs in one string list. Stable since Qt 5.
constexpr auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

CupsJob cupsJobFor(QPrinter& printer, const QString& title)
{
    CupsJob job;
    job.printerName = printer.printerName().toStdString();
    job.title = title.toStdString();
    job.media = printer.pageLayout().pageSize().key().toStdString();
    job.copies = printer.copyCount();
    job.collate = printer.collateCopies();
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        job.sides = CupsJob::Sides::OneSided;
        break;
    case QPrinter::DuplexAuto:
        // Automatic duplex follows the orientation, so that pages turn like a book's: the side
        // edges of a portrait page are its long ones, those of a landscape page its short ones.
        job.sides = landscape ? CupsJob::Sides::TwoSidedShortEdge : CupsJob::Sides::TwoSidedLongEdge;
        break;
    case QPrinter::DuplexLongSide:
        job.sides = CupsJob::Sides::TwoSidedLongEdge;
        break;
    case QPrinter::DuplexShortSide:
        job.sides = CupsJob::Sides::TwoSidedShortEdge;
        break;
    }
    job.landscape = landscape;
    const QStringList dialogOptions = printer.printEngine()->property(CupsOptionsKey).toStringList();
    // The list alternates name and value. A last name without a value is dropped: five entries
    // give two pairs.
    for (qsizetype i = 0; i + 1 < dialogOptions.size(); i += 2)
        job.dialogOptions.emplace_back(dialogOptions[i].toStdString(), dialogOptions[i + 1].toStdString());
    return job;
}

// The private file is made 0600 (the report holds the document's words); when it replaces a
// file, it takes that file's permissions before the rename.
void keepPermissionsOfReplacedFile(const QString& privateFile, const QString& target)
{
    // For a target that does not exist yet stat() fails, and the private file keeps its own mode.
    // The mask drops the file type, which st_mode also carries.
    struct stat existing {};
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0)
        ::chmod(QFile::encodeName(privateFile).constData(), existing.st_mode & 07777);
}

} // namespace

QtPrintCanvas::QtPrintCanvas(QPrinter& printer, const QFont& reportFont)
    : m_printer(printer), m_reportFont(reportFont), m_font(reportFont)
{
    // A font sized in pixels reports a point size of -1, so the size is taken from the font Qt
    // resolves it to, or 10 if that has none. m_font was copied before this correction and must be
    // copied again.
    if (m_reportFont.pointSizeF() <= 0) {
        const qreal points = QFontInfo(reportFont).pointSizeF();
        m_reportFont.setPointSizeF(points > 0 ? points : 10);
        m_font = m_reportFont;
    }
}

QtPrintCanvas::~QtPrintCanvas()
{
    // Must run while all members exist: m_output is declared after m_painter, so plain member
    // destruction would delete the file under a painter still active.
    abort();
}

void QtPrintCanvas::setSpoolEventHook(SpoolEventHook hook)
{
    s_spoolEventHook = hook;
}

bool QtPrintCanvas::openPrivateOutput()
{
    if (!m_chosenFile.isEmpty()) {
        // Beside the chosen file, so that delivery is a rename on the same file system.
        QString target = m_chosenFile;
        // A rename would replace a symbolic link itself, so a link to an existing file is followed
        // and the file behind it replaced. A dangling link is not followed.
        const QFileInfo info(target);
        if (info.isSymLink() && info.exists())
            target = info.canonicalFilePath();
        m_chosenFile = QFileInfo(target).absoluteFilePath();
        m_output = std::make_unique<QTemporaryFile>(m_chosenFile + QStringLiteral(".XXXXXX"));
    } else {
        m_output = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/vorlane-print-XXXXXX.pdf"));
    }
    if (!m_output->open()) {
        m_error = m_chosenFile.isEmpty()
            ? QStringLiteral("Cannot create a temporary file for printing: %1").arg(m_output->errorString())
            : QStringLiteral("Cannot write \"%1\": %2").arg(nativePath(m_chosenFile), m_output->errorString());
        m_output.reset();
        return false;
    }
    // Qt's print engine opens the file by name.
    m_output->close();
    return true;
}

void QtPrintCanvas::beginDocument(const std::string& title)
{
    // A call during a job leaves that job untouched. Otherwise the old error and page number are
    // cleared before any early return, so a failed start shows page 0 and its own reason.
    if (m_printing)
        return;
    m_error.clear();
    m_page = 0;
    m_chosenFile = m_printer.outputFileName();
    // An empty file name stands for a queue only in the native format; with PDF output there would
    // be nowhere to deliver.
    if (m_chosenFile.isEmpty() && m_printer.outputFormat() != QPrinter::NativeFormat) {
        m_error = QStringLiteral("No printer and no output file was chosen.");
        return;
    }
    if (!openPrivateOutput())
        return;

    const QString documentName = QString::fromUtf8(title);
    m_printer.setDocName(documentName);
    m_printer.setCreator(QStringLiteral("Vorlane"));
    // Set on the engine itself: QPrinter::setOutputFileName() would also switch a queue to
    // plain PDF output and lose its CUPS settings.
    m_printer.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, m_output->fileName());
    if (!m_painter.begin(&m_printer)) {
        // The engine must not keep the name of a private file that is about to be deleted.
        m_printer.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, m_chosenFile);
        m_error = QStringLiteral("Cannot start printing \"%1\".").arg(documentName);
        m_output.reset();
        return;
    }
    m_painter.setPen(Qt::black);
    m_printing = true;
    m_page = 1;
    // Fonts chosen before the painter was active were only remembered in m_font; they take effect
    // here.
    applyFont();
}

int QtPrintCanvas::pageWidth() const
{
    return m_printer.width();
}

int QtPrintCanvas::pageHeight() const
{
    return m_printer.height();
}

void QtPrintCanvas::applyFont()
{
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

QFontMetrics QtPrintCanvas::fontMetrics() const
{
    // Measured for the printer's resolution, not the screen's.
    return QFontMetrics(m_font, &m_printer);
}

void QtPrintCanvas::useReportFont()
{
    m_font = m_reportFont;
    applyFont();
}

void QtPrintCanvas::setFontSize(double points)
{
    // Qt ignores a size of zero or less and would keep the previous one, so such sizes become 1
    // point.
    m_font.setPointSizeF(points > 0 ? points : 1);
    applyFont();
}

// Styles add up on m_font; only useReportFont takes them off again.
void QtPrintCanvas::addFontStyle(FontStyle style)
{
    switch (style) {
    case FontStyle::Bold:
        m_font.setBold(true);
        break;
    case FontStyle::Italic:
        m_font.setItalic(true);
        break;
    case FontStyle::Underline:
        m_font.setUnderline(true);
        break;
    }
    applyFont();
}

void QtPrintCanvas::textOut(int x, int y, std::string_view text)
{
    if (!m_printing || text.empty() || text == " ")
        return;
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // drawText places the baseline, while callers give the top: with y = 100 and an ascent of 12
    // the baseline lies at 112.
    m_painter.drawText(x, y + m_painter.fontMetrics().ascent(), line);
}

int QtPrintCanvas::textWidth(std::string_view text)
{
    return fontMetrics().horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int QtPrintCanvas::textHeight(std::string_view)
{
    // The height of a line of text in the font, as the report's line pitch needs it, whatever
    // the letters.
    return fontMetrics().height();
}

void QtPrintCanvas::drawPicture(std::string_view name, int x, int y, int width, int height)
{
    // An empty routine is treated like an unknown name, because calling an empty std::function
    // throws.
    const auto picture = m_pictures.find(name);
    if (!m_printing || picture == m_pictures.end() || !picture->second)
        return;
    // The routine sets its own pens, brushes and fonts; the report's lines go on in theirs.
    m_painter.save();
    picture->second(m_painter, QRectF(x, y, width, height));
    m_painter.restore();
    applyFont();
}

void QtPrintCanvas::newPage()
{
    if (!m_printing)
        return;
    // On failure the whole job is dropped, and a later endDocument does nothing. m_page still
    // holds the last good page, so a failure after page 3 names page 4.
    if (!m_printer.newPage()) {
        abort();
        m_error = QStringLiteral("The printer could not start page %1.").arg(m_page + 1);
        return;
    }
    ++m_page;
}

// The painter ends first, so that Qt completes the private file under its own name before the
// engine's output name changes back.
void QtPrintCanvas::closePainter()
{
    m_painter.end();
    m_printer.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, m_chosenFile);
}

void QtPrintCanvas::endDocument()
{
    if (!m_printing)
        return;
    m_printing = false;
    // The order matters: closing completes the PDF, deliver() needs the complete file, and the
    // reset deletes whatever is still under the private name.
    closePainter();
    deliver();
    m_output.reset();
}

void QtPrintCanvas::deliver()
{
    const QString privateFile = m_output->fileName();
    if (!m_chosenFile.isEmpty()) {
        keepPermissionsOfReplacedFile(privateFile, m_chosenFile);
        // std::rename replaces an existing file, which QFile::rename refuses to do. If it fails,
        // auto-removal is still on and the private file goes with m_output.
        if (std::rename(QFile::encodeName(privateFile).constData(), QFile::encodeName(m_chosenFile).constData()) != 0) {
            m_error = QStringLiteral("Cannot write \"%1\": %2")
                          .arg(nativePath(m_chosenFile), QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_output->setAutoRemove(false);
        return;
    }
    // cupsPrintFile has sent the file's contents by the time it returns, so endDocument can then
    // delete the private file.
    const std::string problem
        = submitToCups(QFile::encodeName(privateFile).toStdString(), cupsJobFor(m_printer, m_printer.docName()));
    if (!problem.empty())
        m_error = QStringLiteral("Cannot print on \"%1\": %2")
                      .arg(m_printer.printerName(), QString::fromStdString(problem));
}

void QtPrintCanvas::abort()
{
    if (!m_printing)
        return;
    m_printing = false;
    // Nothing has left the process yet: close Qt's engine and delete what it wrote.
    closePainter();
    m_output.reset();
}

void QtPrintCanvas::processEvents()
{
    // A handler run here may abort this very job, so callers have to ask printing() again
    // afterwards.
    QCoreApplication::processEvents();
    if (s_spoolEventHook != nullptr)
        s_spoolEventHook(m_page);
}

} // namespace vorlane::print
