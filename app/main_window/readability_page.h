#pragma once
// The main window's "Readability" page, the one it opens on: how hard the document is to read,
// on words and sentences as a reader sees them (the standard text model).
//
// From the top:
// - where the text ends at a NUL byte, a note that the rest of the file is not measured;
// - the verdict (verdict.h): the consensus grade and its readers, the grade formulas' spread,
//   Flesch Reading Ease with its word, and against the user's target when one is set; for a
//   text whose words are mostly not English, a note in its place;
// - the target ("Target grade: from A to B") and the links: "Show hard sentences" and the
//   others a document's views add beside it (linksRow());
// - the three hardest sentences, each a link that opens the sentence view on it;
// - small pictures of the document's sentences (readability_pictures.h), in picturesArea();
// - the standard counts and the seven scores, each with its caption and its one-line meaning;
// - one line on how the text was read (readAsLayout(): the paragraph rule, and the language's
//   line: "Read as German (detected)."), with the choices of the paragraph rule and the
//   language (language_choice.h).
// The scores shown are those made for the language the text was read in (LIX for every one); for
// another language than English a line says that the English formulas are left out.
// Every figure's caption, meaning, tooltip and objectName comes from the measure table.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/standard/measure_table.h"
#include "analysis/standard/verdict.h"
#include "analysis/text_options.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace vorlane {
struct DocumentAnalysis;
}

namespace vorlane::ui {
class LinkLabel;
}

namespace vorlane::app {

class ReadabilityPictures;

// The measures the page lists, in the table's order: those with a page control.
std::vector<const Measure*> readabilityPageMeasures();

// The value of each of those measures for `figures` as the page shows it: counts with the
// user's group separator, scores with 2 decimals and the user's decimal point, "none" without
// a value.
QStringList readabilityRowValues(const StandardFigures& figures);

// The three hardest sentences the page links to.
inline constexpr std::size_t HardestSentencesShown = 3;

class ReadabilityPage : public QWidget {
    Q_OBJECT

public:
    explicit ReadabilityPage(QWidget* parent = nullptr);
    ~ReadabilityPage() override;

    // Shows the analysed `document` (its standard figures and model); empties the page for
    // a document without standard figures.
    void showDocument(const DocumentAnalysis& document);
    // Empties the page: no document is shown.
    void clear();

    // The user's target grade; none when "Target grade:" is off.
    std::optional<GradeRange> target() const;
    void setTarget(std::optional<GradeRange> target);
    // The paragraph rule chosen on the page.
    ParagraphRule paragraphRule() const;
    void setParagraphRule(ParagraphRule rule);
    // The language chosen on the page: AutomaticLanguage or a language's code.
    std::string language() const;
    void setLanguage(std::string_view setting);

    // What Ctrl+C and "Copy figures" copy of this page: `file`, then the verdict (and the
    // target), then one line per figure, its caption, a tab and its value as vorlane-scan's
    // lines write it; "" without figures.
    QString copyText(const QString& file) const;

    ui::LinkLabel* showSentencesLink() const { return m_showSentencesLink; }
    // The row the document's view links stand in, "Show hard sentences" first: a link added
    // here (insertWidget(count() - 1, link), before the row's closing stretch) comes after the
    // others, on the page and in the Tab order.
    QBoxLayout* linksRow() const { return m_linksRow; }
    // Where small pictures of the document go, between the hardest sentences and the figures.
    QBoxLayout* picturesArea() const { return m_picturesArea; }
    // The line on how the text was read; a line added here shows under it.
    QBoxLayout* readAsLayout() const { return m_readAsLayout; }
    // The page's controls in their Tab order, for the window's chain (made once the window's
    // pages are made).
    QList<QWidget*> tabOrder() const;

signals:
    // The user set, changed or cleared the target.
    void targetChanged();
    // The user chose another paragraph rule.
    void paragraphRuleChanged();
    // The user chose another language.
    void languageChanged();
    // The user asked for the sentence view at the model's sentence `index`.
    void sentenceChosen(std::size_t index);

private:
    void createVerdict(QBoxLayout* layout);
    void createTargetAndLinks(QBoxLayout* layout);
    void createHardestSentences(QBoxLayout* layout);
    void createFigures(QBoxLayout* layout);
    void createReadAs(QBoxLayout* layout);
    void showVerdict();
    void showTarget();
    void onTargetEdited();
    void showLanguageRows(std::string_view code);

    std::optional<StandardFigures> m_figures;
    // The sentences of the document's model, for the target's count; empty without one.
    std::shared_ptr<const StandardText> m_model;
    std::vector<std::size_t> m_hardest; // indices into m_model's sentences

    QLabel* m_verdict = nullptr; // the headline, or the page's note
    QLabel* m_readers = nullptr;
    QLabel* m_spread = nullptr;
    QLabel* m_readingEase = nullptr;
    QLabel* m_notEnglish = nullptr;
    QLabel* m_targetVerdict = nullptr;
    QLabel* m_textEndsNote = nullptr; // the text ends at a NUL byte: the rest is not measured
    QCheckBox* m_targetOption = nullptr;
    QSpinBox* m_targetFrom = nullptr;
    QSpinBox* m_targetTo = nullptr;
    QBoxLayout* m_linksRow = nullptr;
    ui::LinkLabel* m_showSentencesLink = nullptr;
    QLabel* m_hardestTitle = nullptr;
    std::vector<ui::LinkLabel*> m_hardestLinks;
    QBoxLayout* m_picturesArea = nullptr;
    ReadabilityPictures* m_pictures = nullptr; // in m_picturesArea
    std::vector<QLabel*> m_values;             // one per readabilityPageMeasures()
    // Per readabilityPageMeasures(): its caption, value and meaning, shown for the languages
    // it is made for.
    std::vector<std::vector<QWidget*>> m_rowParts;
    QLabel* m_englishOnly = nullptr;
    QComboBox* m_language = nullptr;
    QLabel* m_readAsLanguage = nullptr;
    QLabel* m_readAs = nullptr;
    QComboBox* m_paragraphs = nullptr;
    QBoxLayout* m_readAsLayout = nullptr;
};

} // namespace vorlane::app
