#include "report_printer.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "analysis/text_search.h"

namespace vorlane::print {

namespace {

// Only one job at a time: the user interface runs between pages, so the print command can be
// chosen again while a job spools.
bool s_jobRunning = false;

// The pitch is capped so that the slot arithmetic (a few pitches past the page height) cannot
// overflow an int, whatever font size and spacing factor arrive.
constexpr int MaxLineHeight = 1 << 24;

constexpr std::string_view Blank = " ";

// A picture's height in per cent of its width where its line gives none that can be used.
constexpr int DefaultPictureHeight = 50;
constexpr int MaxPictureHeight = 400;

// The slots a page's header takes: page 1's and the later pages'.
constexpr int FirstPageHeaderSlots = 8;
constexpr int LaterPageHeaderSlots = 7;

// A bold marked line: a heading of the report.
bool isHeading(std::string_view line)
{
    const std::size_t bar = line.find('|');
    return bar != std::string_view::npos && line.substr(0, bar).find("<b/>") != std::string_view::npos;
}

class ReportJob {
public:
    ReportJob(PrintCanvas& canvas, PrintProgressLabel& progress, const std::string& title, bool pageNumbers)
        : m_canvas(canvas), m_progress(progress), m_title(title), m_pageNumbers(pageNumbers)
    {
    }

    void run(std::vector<std::string>& lines, float lineSpacing);

private:
    int lastSlot() const { return m_layout.slotsPerPage - 4; }
    void drawBlank(int y) { m_canvas.textOut(m_layout.margin, y, Blank); }
    void drawCentred(int y, std::string_view text);
    void printFirstPageHeader();
    void printLaterPageHeader();
    // False when the job has stopped meanwhile (a picture's page break was cancelled).
    bool printLine(std::string& line);
    void printColumns(const std::string& content);
    bool printPicture(const std::string& content);
    // A picture line's name and size in device units, and the slots it takes.
    struct PictureSize {
        std::string name;
        int width = 1;
        int height = 1;
        int lines = 1;
    };
    PictureSize pictureSize(std::string_view content) const;
    // The slots the picture of a picture line takes; 0 for another line.
    int pictureLinesOf(std::string_view line) const;
    // Starts the next page unless `lines` more slots fit on this one, or it holds no line yet;
    // false when the job has stopped meanwhile.
    bool makeRoom(int lines);
    void printPageNumber();
    bool startNextPage();

    PrintCanvas& m_canvas;
    PrintProgressLabel& m_progress;
    const std::string& m_title;
    const bool m_pageNumbers;
    ReportLayout m_layout;
    int m_y = 0;                            // top edge of the current slot
    int m_slot = 0;                         // slots used on the current page
    int m_bodyStart = FirstPageHeaderSlots; // the current page's first slot under its header
};

void ReportJob::run(std::vector<std::string>& lines, float lineSpacing)
{
    m_canvas.beginDocument(m_title);
    if (!m_canvas.printing())
        return;
    m_canvas.useReportFont();
    m_layout = computeReportLayout(m_canvas, lineSpacing);
    m_progress.setProgressText("Printing page 1...");
    // Lets the progress dialog appear before page 1 is drawn.
    m_canvas.processEvents();
    if (!m_canvas.printing())
        return;
    printFirstPageHeader();

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!m_canvas.printing())
            return;
        // A heading goes with the picture under it to the next page.
        if (const int picture = i + 1 < lines.size() ? pictureLinesOf(lines[i + 1]) : 0;
            picture > 0 && isHeading(lines[i]) && !makeRoom(1 + picture))
            return;
        if (!printLine(lines[i]))
            return;
        m_y += m_layout.lineHeight;
        ++m_slot;
        // The test follows the line, so a page whose last slot is filled still breaks and the
        // job ends with a page that holds only its header and number.
        if (m_slot > lastSlot() && !startNextPage())
            return;
    }

    // The page number goes where it stands on a full page of the same kind.
    if (m_slot <= lastSlot()) {
        m_y += (lastSlot() + 1 - m_slot) * m_layout.lineHeight;
        m_slot = lastSlot() + 1;
    }
    if (m_pageNumbers)
        printPageNumber();
    m_canvas.endDocument();
}

void ReportJob::drawCentred(int y, std::string_view text)
{
    // Half a margin left of the page's centre.
    const int x = (m_canvas.pageWidth() - m_canvas.textWidth(text) - m_layout.margin) / 2;
    m_canvas.textOut(x, y, text);
}

void ReportJob::printFirstPageHeader()
{
    const int pitch = m_layout.lineHeight;
    m_y = 0;
    m_slot = 0;
    for (int i = 0; i < 2; ++i) {
        drawBlank(m_y);
        ++m_slot;
        m_y += pitch;
    }
    m_canvas.setFontSize(m_canvas.reportFontSize() + 6);
    drawCentred(2 * pitch, m_title);
    m_canvas.useReportFont();
    // The enlarged title is counted as two slots but advances by one.
    m_slot += 2;
    m_y += pitch;
    for (int i = 0; i < 4; ++i) {
        drawBlank(m_y);
        ++m_slot;
        m_y += pitch;
    }
}

void ReportJob::printLaterPageHeader()
{
    const int pitch = m_layout.lineHeight;
    drawBlank(0);
    drawBlank(pitch);
    drawCentred(2 * pitch, m_title);
    for (int slot = 3; slot <= 6; ++slot)
        drawBlank(slot * pitch);
    m_slot = LaterPageHeaderSlots;
    m_y = LaterPageHeaderSlots * pitch;
    m_bodyStart = LaterPageHeaderSlots;
}

bool ReportJob::printLine(std::string& line)
{
    const std::size_t bar = line.find('|');
    if (bar == std::string::npos) {
        m_canvas.textOut(m_layout.margin, m_y, line);
        return true;
    }
    const std::string_view prefix(line.data(), bar);
    if (prefix.find("<b/>") != std::string_view::npos)
        m_canvas.addFontStyle(FontStyle::Bold);
    if (prefix.find("<i/>") != std::string_view::npos)
        m_canvas.addFontStyle(FontStyle::Italic);
    if (prefix.find("<u/>") != std::string_view::npos)
        m_canvas.addFontStyle(FontStyle::Underline);
    const bool columns = prefix.find("<columns/>") != std::string_view::npos;
    const bool picture = prefix.find("<picture/>") != std::string_view::npos;
    line.erase(0, bar + 1);

    bool printing = true;
    if (picture)
        printing = printPicture(line);
    else if (columns)
        printColumns(line);
    else
        m_canvas.textOut(m_layout.margin, m_y, line);
    m_canvas.useReportFont();
    return printing;
}

ReportJob::PictureSize ReportJob::pictureSize(std::string_view content) const
{
    PictureSize size;
    std::string heightText;
    splitAt(content, "\t", size.name, heightText);
    if (size.name.empty() && heightText.empty())
        size.name = content;
    int percent = 0;
    const char* end = heightText.data() + heightText.size();
    if (std::from_chars(heightText.data(), end, percent).ptr != end || percent < 1 || percent > MaxPictureHeight)
        percent = DefaultPictureHeight;

    // As wide as the text; as tall as its share of that, but no taller than the lines of a page,
    // so that it fits whole on the next page.
    const int pitch = m_layout.lineHeight;
    size.width = std::max(1, m_canvas.pageWidth() - 2 * m_layout.margin);
    const int pageLines = std::max(1, lastSlot() + 1 - FirstPageHeaderSlots);
    const long long tall = static_cast<long long>(size.width) * percent / 100;
    size.height = static_cast<int>(std::clamp<long long>(tall, 1, static_cast<long long>(pageLines) * pitch));
    size.lines = (size.height + pitch - 1) / pitch;
    return size;
}

int ReportJob::pictureLinesOf(std::string_view line) const
{
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos || line.substr(0, bar).find("<picture/>") == std::string_view::npos)
        return 0;
    return pictureSize(line.substr(bar + 1)).lines;
}

bool ReportJob::makeRoom(int lines)
{
    if (m_slot + lines <= lastSlot() + 1 || m_slot <= m_bodyStart)
        return true;
    // The page's number stays where it stands on a full page.
    m_y += (lastSlot() + 1 - m_slot) * m_layout.lineHeight;
    m_slot = lastSlot() + 1;
    return startNextPage();
}

bool ReportJob::printPicture(const std::string& content)
{
    const PictureSize size = pictureSize(content);
    if (!makeRoom(size.lines))
        return false;
    m_canvas.drawPicture(size.name, m_layout.margin, m_y, size.width, size.height);
    // The line's own slot follows in the caller.
    m_y += (size.lines - 1) * m_layout.lineHeight;
    m_slot += size.lines - 1;
    return true;
}

void ReportJob::printColumns(const std::string& content)
{
    // Cells that a malformed line lacks (fewer than two tabs) are empty; the content before
    // the first tab, or all of it, stays in the first cell.
    std::string first = content;
    std::string rest;
    splitAt(content, "\t", first, rest);
    std::string second = rest;
    std::string third;
    splitAt(rest, "\t", second, third);
    m_canvas.textOut(m_layout.column1, m_y, first);
    m_canvas.textOut(m_layout.column2, m_y, second);
    m_canvas.textOut(m_layout.column3, m_y, third);
}

void ReportJob::printPageNumber()
{
    drawBlank(m_y);
    m_y += m_layout.lineHeight;
    drawBlank(m_y);
    m_y += m_layout.lineHeight;
    drawCentred(m_y, "Page " + std::to_string(m_canvas.pageNumber()));
}

// Ends the page and opens the next; false when the job has been cancelled meanwhile.
bool ReportJob::startNextPage()
{
    if (m_pageNumbers)
        printPageNumber();
    m_canvas.newPage();
    if (!m_canvas.printing())
        return false;
    m_progress.setProgressText("Printing page " + std::to_string(m_canvas.pageNumber()) + "+...");
    m_canvas.processEvents();
    if (!m_canvas.printing())
        return false;
    printLaterPageHeader();
    return true;
}

} // namespace

ReportLayout computeReportLayout(PrintCanvas& canvas, float lineSpacing)
{
    ReportLayout layout;
    const int evenHeight = canvas.textHeight("M") / 2 * 2;
    const float pitch = static_cast<float>(evenHeight) * lineSpacing;
    // A pitch under one unit (a font under two dots, a tiny or invalid factor) would put every
    // line on the same spot and divide by zero below; it becomes 1.
    if (pitch >= static_cast<float>(MaxLineHeight))
        layout.lineHeight = MaxLineHeight;
    else if (pitch >= 1.0f)
        layout.lineHeight = static_cast<int>(pitch);
    layout.slotsPerPage = canvas.pageHeight() / layout.lineHeight;
    layout.margin = canvas.textWidth("MMMMM");
    layout.columnGap = (canvas.pageWidth() - 5 * layout.margin) / 3;
    layout.column1 = layout.margin;
    layout.column2 = 2 * layout.margin + layout.columnGap;
    layout.column3 = 3 * layout.margin + 2 * layout.columnGap;
    return layout;
}

void printReport(PrintCanvas& canvas, PrintProgressLabel& progress, const std::string& title,
    std::vector<std::string>& lines, bool pageNumbers, float lineSpacing)
{
    if (s_jobRunning)
        return;
    s_jobRunning = true;
    struct ClearRunning {
        ~ClearRunning() { s_jobRunning = false; }
    } clearRunning;
    ReportJob(canvas, progress, title, pageNumbers).run(lines, lineSpacing);
}

bool reportPrintingInProgress()
{
    return s_jobRunning;
}

} // namespace vorlane::print
