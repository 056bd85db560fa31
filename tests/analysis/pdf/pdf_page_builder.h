#pragma once
// Pages of words for the layout tests, set as a simple typesetter would: each character half
// an em wide, a quarter of an em between words, boxes one em tall around the baseline.

#include <sstream>
#include <string>

#include "analysis/pdf/pdf_content.h"

namespace vorlane::pdf::testing {

class PageBuilder {
public:
    explicit PageBuilder(int number, double width = 612, double height = 792)
    {
        m_page.number = number;
        m_page.width = width;
        m_page.height = height;
    }

    // The words of `text` from `left` on the baseline `baseline`, in points.
    PageBuilder& line(double left, double baseline, const std::string& text, double size = 10)
    {
        std::istringstream words(text);
        std::string w;
        double x = left;
        while (words >> w) {
            PdfWord word;
            word.left = x;
            word.right = x + 0.5 * size * static_cast<double>(w.size());
            word.top = baseline - 0.75 * size;
            word.bottom = baseline + 0.25 * size;
            word.fontSize = size;
            word.spaceAfter = true;
            word.text = w;
            m_page.words.push_back(word);
            x = word.right + 0.25 * size;
        }
        return *this;
    }

    // `lines` one below the other from `baseline` on, `pitch` apart.
    PageBuilder& lines(
        double left, double baseline, std::initializer_list<std::string> texts, double pitch = 12, double size = 10)
    {
        for (const std::string& text : texts) {
            line(left, baseline, text, size);
            baseline += pitch;
        }
        return *this;
    }

    // A footnote mark: small and raised, right after the last word.
    PageBuilder& mark(const std::string& text, double size = 10)
    {
        const PdfWord last = m_page.words.back();
        m_page.words.back().spaceAfter = false;
        PdfWord mark;
        mark.left = last.right;
        mark.right = last.right + 0.3 * size;
        mark.fontSize = 0.7 * size;
        mark.top = last.top - 0.3 * size;
        mark.bottom = mark.top + 0.7 * size;
        mark.spaceAfter = true;
        mark.text = text;
        m_page.words.push_back(mark);
        return *this;
    }

    PdfPage page() const { return m_page; }

private:
    PdfPage m_page;
};

} // namespace vorlane::pdf::testing
