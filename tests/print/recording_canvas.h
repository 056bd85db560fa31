/*
 * Plays both the printer and the progress label for print tests. Drawing calls are appended to
 * public lists, stamped with the page and font in force at that moment, and page and job calls are
 * counted. Calls outside a job are recorded as well as counted, so a test should check that count
 * too.
 */
#pragma once
// A print canvas that records what is drawn where, in round figures: every character is
// `fontSize` units wide (so "MMMMM" is 50 at 10 points) and "M" is `letterHeight` high.

#include <functional>
#include <string>
#include <vector>

#include "print/print_canvas.h"

namespace vorlane::print::testing {

struct DrawnPicture {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string name;
};

struct DrawnText {
    int page = 0;
    int x = 0;
    int y = 0;
    std::string text;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class RecordingCanvas : public PrintCanvas, public PrintProgressLabel {
public:
    // Settings of the fake printer.
    int width = 1000;
    int height = 1200;
    int letterHeight = 20;
    double reportSize = 10;
    // The attempt and its title are still noted, but printing() stays false, as when a printer
    // cannot be started.
    bool failToBegin = false;
    // Runs inside processEvents(), as user-interface events would.
    std::function<void(RecordingCanvas&)> onProcessEvents;

    // What happened.
    std::vector<DrawnText> drawn;
    std::vector<DrawnPicture> pictures;
    std::vector<std::string> progressTexts;
    std::string documentTitle;
    int begins = 0;
    int newPages = 0;
    int ends = 0;
    int aborts = 0;
    int eventRounds = 0;
    int callsWhileNotPrinting = 0; // drawing or page calls outside a job

    void beginDocument(const std::string& title) override
    {
        ++begins;
        documentTitle = title;
        if (failToBegin)
            return;
        m_printing = true;
        m_page = 1;
    }
    bool printing() const override { return m_printing; }
    int pageNumber() const override { return m_page; }
    int pageWidth() const override { return width; }
    int pageHeight() const override { return height; }
    // The only call that clears bold, italic and underline; setFontSize() leaves them as they are.
    void useReportFont() override { m_size = reportSize, m_bold = m_italic = m_underline = false; }
    double reportFontSize() const override { return reportSize; }
    void setFontSize(double points) override { m_size = points; }
    // Styles add up until useReportFont() is called. Anything but bold and italic sets underline.
    void addFontStyle(FontStyle style) override
    {
        (style == FontStyle::Bold ? m_bold : style == FontStyle::Italic ? m_italic : m_underline) = true;
    }
    void textOut(int x, int y, std::string_view text) override
    {
        noteCall();
        drawn.push_back({m_page, x, y, std::string(text), m_size, m_bold, m_italic, m_underline});
    }
    // The size loses its fraction first, so 10.5 points still give 10 units a character. Length is
    // counted in bytes, so a UTF-8 letter of two bytes is twice as wide.
    int textWidth(std::string_view text) override { return static_cast<int>(m_size) * static_cast<int>(text.size()); }
    int textHeight(std::string_view) override { return letterHeight; }
    void drawPicture(std::string_view name, int x, int y, int pictureWidth, int pictureHeight) override
    {
        noteCall();
        pictures.push_back({m_page, x, y, pictureWidth, pictureHeight, std::string(name)});
    }
    void newPage() override
    {
        noteCall();
        ++newPages;
        ++m_page;
    }
    void endDocument() override
    {
        // Must come before the flag is cleared, or a proper end would count as a call outside a
        // job. The page number keeps its last value until the next job begins.
        noteCall();
        ++ends;
        m_printing = false;
    }
    void abort() override
    {
        // An abort without a job is neither counted nor noted as a stray call.
        if (!m_printing)
            return;
        ++aborts;
        m_printing = false;
    }
    void processEvents() override
    {
        ++eventRounds;
        // The callback gets this canvas and may abort the job, so printing() can change during the
        // call.
        if (onProcessEvents)
            onProcessEvents(*this);
    }
    void setProgressText(const std::string& text) override { progressTexts.push_back(text); }

    // Texts drawn other than the blank " " that fills empty slots.
    std::vector<DrawnText> ink() const
    {
        // Returns copies in drawing order and leaves out empty texts as well.
        std::vector<DrawnText> visible;
        for (const DrawnText& item : drawn) {
            if (item.text != " " && !item.text.empty())
                visible.push_back(item);
        }
        return visible;
    }

private:
    // Only counts and does not stop the caller, so the call still takes effect.
    void noteCall()
    {
        if (!m_printing)
            ++callsWhileNotPrinting;
    }

    bool m_printing = false;
    int m_page = 0;
    double m_size = 0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
};

} // namespace vorlane::print::testing
