/*
 * Shows how hard the current document is to read, from the verdict down to the single figures, and
 * holds the reader's choices of target grade, paragraph rule and language. The constructor builds
 * the sections from top to bottom and then empties them with clear(). showDocument() keeps the
 * document's figures and model, so that a changed target or a copy can be worked out later without
 * the document. Both showDocument() and clear() end in showVerdict(), which in turn calls
 * showTarget(). The figure rows are matched by position, in the order of
 * readabilityPageMeasures().
 */
#include "readability_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/document_analysis.h"
#include "analysis/language/language_table.h"
#include "analysis/standard/language_verdict.h"
#include "analysis/standard/standard_output.h"
#include "app/widgets/wrapping_row.h"
#include "figure_tooltips.h"
#include "language_choice.h"
#include "readability_pictures.h"
#include "ui/link_label.h"

namespace vorlane::app {

namespace {

// The length is passed along because a string_view need not end in a NUL.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Tries the types a value can hold one after the other; a value that is none of them reads "none".
// Scores get two decimals: -0.004 is shown as 0.00, while -0.006 is past the limit and becomes
// -0.01.
QString valueText(const MeasureValue& value, const QLocale& locale)
{
    if (const auto* count = std::get_if<std::int64_t>(&value))
        return locale.toString(static_cast<qlonglong>(*count));
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? QStringLiteral("yes") : QStringLiteral("no");
    // -0.00 would read as a negative grade.
    if (const auto* score = std::get_if<double>(&value))
        return locale.toString(std::abs(*score) < 0.005 ? 0.0 : *score, 'f', 2);
    if (const auto* text = std::get_if<std::string>(&value))
        return QString::fromStdString(*text);
    return QStringLiteral("none");
}

// A figure beside the counts (a count, or an average the page alone shows), or a score with its
// meaning under it.
bool isCountRow(const Measure& measure)
{
    return measure.format == MeasureFormat::Count || !measure.inStandard;
}

// The first letter in capitals, for a clause that starts a sentence on the page.
QString sentenceCase(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QLabel* wrappingLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    // Otherwise QLabel would guess the format, and a text that looks like markup would be rendered
    // instead of shown as it stands.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* heading(const char* name, const QString& caption)
{
    auto* label = new QLabel(caption);
    label->setObjectName(QLatin1String(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A link to one sentence: as much of the sentence as the page's width allows, with "..." where
// it is cut, and the whole sentence in its tooltip.
class SentenceLink : public ui::LinkLabel {
public:
    SentenceLink() : ui::LinkLabel(QString())
    {
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // With the width ignored, the layout alone decides it. If the text's own width counted, a
        // long sentence would widen the page instead of being cut.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setTextFormat(Qt::PlainText);
    }

    void setSentence(const QString& whole)
    {
        // The full sentence is kept because the label's own text is only the cut form; a page that
        // grows wider needs the rest again.
        m_whole = whole;
        setToolTip(whole.isEmpty() ? QString() : wrappedToolTip(whole));
        elide();
    }

    // Room for about eight characters, whatever the sentence, so that the text shown now does not
    // stop the page from getting narrower.
    QSize minimumSizeHint() const override { return {fontMetrics().averageCharWidth() * 8, sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        ui::LinkLabel::resizeEvent(event);
        elide();
    }

private:
    void elide()
    {
        // A link narrower than the frame would give a negative width, so it stops at zero.
        const int room = std::max(0, contentsRect().width() - 6); // the focus frame's room
        setText(fontMetrics().elidedText(m_whole, Qt::ElideRight, room));
    }

    QString m_whole;
};

} // namespace

// The page's rows in table order; a measure without a page control has no row. The widgets, the
// values and the copied text all follow this order. The pointers refer to the table's own entries,
// not to copies.
std::vector<const Measure*> readabilityPageMeasures()
{
    std::vector<const Measure*> measures;
    for (const Measure& measure : standardMeasures()) {
        if (!measure.pageControl.empty())
            measures.push_back(&measure);
    }
    return measures;
}

// Entry i belongs to measure i of readabilityPageMeasures(), and showDocument() puts it into label
// i of m_values.
QStringList readabilityRowValues(const StandardFigures& figures)
{
    const QLocale locale;
    QStringList values;
    for (const Measure* measure : readabilityPageMeasures())
        values << valueText(measureValue(*measure, figures), locale);
    return values;
}

// The order of the create calls is the order of the sections on the page. clear() must come last,
// as it touches widgets from all of them.
ReadabilityPage::ReadabilityPage(QWidget* parent) : QWidget(parent)
{
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbReadability"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the view, which lets the labels wrap and the sentence links
    // cut their text to fit.
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* inside = new QWidget;
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(3);
    createVerdict(column);
    createTargetAndLinks(column);
    createHardestSentences(column);
    m_picturesArea = new QVBoxLayout;
    column->addLayout(m_picturesArea);
    m_pictures = new ReadabilityPictures;
    m_picturesArea->addSpacing(6);
    m_picturesArea->addWidget(m_pictures);
    connect(m_pictures, &ReadabilityPictures::sentenceChosen, this, &ReadabilityPage::sentenceChosen);
    createFigures(column);
    createReadAs(column);
    column->addStretch(1);
    // The scroll area takes ownership of the content widget, which was made without a parent.
    scroll->setWidget(inside);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    clear();
}

ReadabilityPage::~ReadabilityPage() = default;

// Several of these lines exclude each other or may be empty; showVerdict(), showTarget() and
// showDocument() decide which are visible. The note on where the text ends stands above the
// verdict.
void ReadabilityPage::createVerdict(QBoxLayout* layout)
{
    m_verdict = wrappingLabel("lblVerdict");
    QFont large = m_verdict->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    m_verdict->setFont(large);
    m_readers = wrappingLabel("lblVerdictReaders");
    m_spread = wrappingLabel("lblVerdictSpread");
    m_readingEase = wrappingLabel("lblVerdictReadingEase");
    m_notEnglish = wrappingLabel("lblStdNotEnglish");
    m_notEnglish->setText(fromUtf8(notEnglishNote()));
    QFont emphasis = m_notEnglish->font();
    emphasis.setBold(true);
    m_notEnglish->setFont(emphasis);
    m_targetVerdict = wrappingLabel("lblTargetVerdict");
    m_textEndsNote = wrappingLabel("lblReadabilityTextEnds");
    QFont italic = m_textEndsNote->font();
    italic.setItalic(true);
    m_textEndsNote->setFont(italic);
    m_textEndsNote->setVisible(false);
    layout->addWidget(m_textEndsNote);
    for (QLabel* label : {m_verdict, m_notEnglish, m_readers, m_spread, m_readingEase, m_targetVerdict})
        layout->addWidget(label);
    m_verdict->setToolTip(wrappedToolTip(fromUtf8(consensusGradeMeasure().about)));
    m_readingEase->setToolTip(wrappedToolTip(fromUtf8(readingEaseMeasure().about)));
}

// Builds the target's option with its two grades, and the row of links under it. The two handlers
// keep "from" at or below "to" by moving the other end along.
void ReadabilityPage::createTargetAndLinks(QBoxLayout* layout)
{
    m_targetOption = new QCheckBox(QStringLiteral("Target grade:"));
    m_targetOption->setObjectName(QStringLiteral("cbTargetGrade"));
    m_targetOption->setToolTip(wrappedToolTip(QStringLiteral(
        "The school grades your readers are at. The verdict then says whether the text fits them, and how many "
        "sentences are above them.")));
    const auto spin = [](const char* name) {
        auto* box = new QSpinBox;
        box->setObjectName(QLatin1String(name));
        box->setRange(LowestTargetGrade, HighestTargetGrade);
        return box;
    };
    // A handout's usual aim until the user sets one.
    m_targetFrom = spin("seTargetFrom");
    // The starting grades are set before the signals are connected further down, so building the
    // page does not announce a changed target.
    m_targetFrom->setValue(5);
    m_targetTo = spin("seTargetTo");
    m_targetTo->setValue(6);
    auto* from = new QLabel(QStringLiteral("from"));
    from->setBuddy(m_targetFrom);
    auto* to = new QLabel(QStringLiteral("to"));
    to->setBuddy(m_targetTo);
    auto* target = new QHBoxLayout;
    target->setSpacing(6);
    target->addWidget(m_targetOption);
    target->addWidget(from);
    target->addWidget(m_targetFrom);
    target->addWidget(to);
    target->addWidget(m_targetTo);
    target->addStretch(1);
    layout->addSpacing(4);
    layout->addLayout(target);
    connect(m_targetOption, &QCheckBox::toggled, this, &ReadabilityPage::onTargetEdited);
    // Raising "from" to 7 while "to" is 6 sets "to" to 7 as well. That runs the other handler,
    // which finds the ends equal and moves nothing, so the exchange stops there. Each handler
    // reports the edit, so such a change sends targetChanged() twice.
    connect(m_targetFrom, &QSpinBox::valueChanged, this, [this] {
        if (m_targetTo->value() < m_targetFrom->value())
            m_targetTo->setValue(m_targetFrom->value());
        onTargetEdited();
    });
    connect(m_targetTo, &QSpinBox::valueChanged, this, [this] {
        if (m_targetFrom->value() > m_targetTo->value())
            m_targetFrom->setValue(m_targetTo->value());
        onTargetEdited();
    });

    m_showSentencesLink = new ui::LinkLabel(QStringLiteral("Show hard sentences"));
    m_showSentencesLink->setObjectName(QStringLiteral("hbShowSentences"));
    m_showSentencesLink->setEnabled(false);
    // The links go on in a second row where the page is too narrow for all of them.
    m_linksRow = new WrappingRow;
    m_linksRow->setSpacing(16);
    m_linksRow->addWidget(m_showSentencesLink);
    // The stretch has to stay the last item: the main window inserts its Pictures link at count()
    // - 1, just before it.
    m_linksRow->addStretch(1);
    layout->addLayout(m_linksRow);
}

// The links are made once, as many as can ever be shown; showDocument() fills those it needs and
// hides the others.
void ReadabilityPage::createHardestSentences(QBoxLayout* layout)
{
    m_hardestTitle = heading("lblHardestSentences", QStringLiteral("Hardest sentences"));
    layout->addSpacing(6);
    layout->addWidget(m_hardestTitle);
    for (std::size_t i = 0; i < HardestSentencesShown; ++i) {
        auto* link = new SentenceLink;
        link->setObjectName(QStringLiteral("hbHardSentence%1").arg(i + 1));
        // The link remembers only its place in the list. The sentence is looked up on the click,
        // so it is one of the document shown at that moment, and the test covers a list shorter
        // than the row of links.
        connect(link, &ui::LinkLabel::clicked, this, [this, i] {
            if (i < m_hardest.size())
                emit sentenceChosen(m_hardest[i]);
        });
        layout->addWidget(link);
        m_hardestLinks.push_back(link);
    }
}

// Splits the measures into counts and scores, lays out each group in its own grid, and at the end
// merges the labels back into table order, so that the rest of the page can go by row number
// alone.
void ReadabilityPage::createFigures(QBoxLayout* layout)
{
    std::vector<const Measure*> counts;
    std::vector<const Measure*> scores;
    for (const Measure* measure : readabilityPageMeasures())
        (isCountRow(*measure) ? counts : scores).push_back(measure);
    std::vector<QLabel*> countValues;
    std::vector<QLabel*> scoreValues;
    std::vector<std::vector<QWidget*>> countParts;
    std::vector<std::vector<QWidget*>> scoreParts;

    const auto value = [](const Measure& measure) {
        auto* label = new QLabel;
        // The label is named after the table's control name, the same field that gives the measure
        // its row on the page.
        label->setObjectName(fromUtf8(measure.pageControl));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setToolTip(wrappedToolTip(fromUtf8(measure.about)));
        return label;
    };
    const auto caption = [](const Measure& measure) {
        auto* label = new QLabel(fromUtf8(measure.caption));
        label->setToolTip(wrappedToolTip(fromUtf8(measure.about)));
        return label;
    };

    // The counts in two columns, down the first and then the second.
    layout->addSpacing(6);
    layout->addWidget(heading("lblStdCounts", QStringLiteral("Counts")));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(1);
    // Rounded up, so the first column takes the odd one: seven counts give four rows, with four
    // counts in the first column and three in the second. With no counts this is zero, but then
    // the loop that divides by it does not run.
    const std::size_t rows = (counts.size() + 1) / 2;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const int row = static_cast<int>(i % rows);
        // Each pair of caption and value starts three grid columns after the one before, which
        // leaves column 2 as the gap. With four rows, count 5 lands in row 1, columns 3 and 4.
        const int pair = static_cast<int>(i / rows) * 3;
        QLabel* shownCaption = caption(*counts[i]);
        grid->addWidget(shownCaption, row, pair);
        countValues.push_back(value(*counts[i]));
        grid->addWidget(countValues.back(), row, pair + 1);
        // The widgets of a row are kept together so that showLanguageRows() can hide the whole
        // row.
        countParts.push_back({shownCaption, countValues.back()});
    }
    grid->setColumnMinimumWidth(2, 16);
    // The empty column after the second pair takes the spare width, which keeps the values close
    // to their captions.
    grid->setColumnStretch(5, 1);
    layout->addLayout(grid);

    // Each score with its meaning under it, on the page and not only in a tooltip.
    layout->addSpacing(6);
    layout->addWidget(heading("lblStdScores", QStringLiteral("Scores")));
    m_englishOnly = wrappingLabel("lblStdEnglishOnly");
    m_englishOnly->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_englishOnly);
    auto* list = new QGridLayout;
    list->setHorizontalSpacing(10);
    list->setVerticalSpacing(0);
    int row = 0;
    for (const Measure* measure : scores) {
        QLabel* shownCaption = caption(*measure);
        list->addWidget(shownCaption, row, 0);
        scoreValues.push_back(value(*measure));
        list->addWidget(scoreValues.back(), row, 1);
        auto* meaning = new QLabel(fromUtf8(measure->meaning));
        scoreParts.push_back({shownCaption, scoreValues.back(), meaning});
        meaning->setWordWrap(true);
        meaning->setForegroundRole(QPalette::PlaceholderText);
        meaning->setContentsMargins(12, 0, 0, 4);
        // The meaning goes in the grid row below its score and spans all three columns, so a score
        // uses two grid rows and the counter moves on by two.
        list->addWidget(meaning, row + 1, 0, 1, 3);
        row += 2;
    }
    list->setColumnStretch(2, 1);
    layout->addLayout(list);

    // In the table's order, as readabilityRowValues() gives them.
    std::size_t nextCount = 0;
    std::size_t nextScore = 0;
    for (const Measure* measure : readabilityPageMeasures()) {
        const bool isCount = isCountRow(*measure);
        // Must come before the line below, which moves the counters on; the parts and the value
        // would otherwise come from different rows.
        m_rowParts.push_back(isCount ? countParts[nextCount] : scoreParts[nextScore]);
        m_values.push_back(isCount ? countValues[nextCount++] : scoreValues[nextScore++]);
    }
}

// Each paragraph entry carries its rule's number as item data. paragraphRule() and
// setParagraphRule() go by that number, so the captions and their order can change without
// touching them.
void ReadabilityPage::createReadAs(QBoxLayout* layout)
{
    m_paragraphs = new QComboBox;
    m_paragraphs->setObjectName(QStringLiteral("cmbParagraphs"));
    m_paragraphs->addItem(QStringLiteral("Automatic"), static_cast<int>(ParagraphRule::Automatic));
    m_paragraphs->addItem(QStringLiteral("Every line"), static_cast<int>(ParagraphRule::EveryLine));
    m_paragraphs->addItem(QStringLiteral("Blank lines between"), static_cast<int>(ParagraphRule::BlankLines));
    m_paragraphs->setToolTip(wrappedToolTip(QStringLiteral(
        "How the measures on this page read the text's paragraphs, where a sentence may end without a full stop.\n"
        "Automatic: hard-wrapped prose is read by its blank lines, other texts by their lines.\n"
        "Every line: lists, poems, subtitles, a sentence or paragraph per line.\n"
        "Blank lines between: prose whose lines break inside its sentences.")));
    auto* caption = new QLabel(QStringLiteral("Paragraphs:"));
    caption->setBuddy(m_paragraphs);
    auto* choice = new QHBoxLayout;
    choice->addWidget(caption);
    choice->addWidget(m_paragraphs);
    choice->addStretch(1);
    // On a line of its own: beside the paragraphs it would widen the page past a small window.
    m_language = newLanguageChoice();
    auto* languageCaption = new QLabel(QStringLiteral("Language:"));
    languageCaption->setBuddy(m_language);
    auto* languageChoice = new QHBoxLayout;
    languageChoice->addWidget(languageCaption);
    languageChoice->addWidget(m_language);
    languageChoice->addStretch(1);
    m_readAs = wrappingLabel("lblReadAs");
    m_readAsLanguage = wrappingLabel("lblReadAsLanguage");
    m_readAsLayout = new QVBoxLayout;
    m_readAsLayout->setSpacing(2);
    m_readAsLayout->addLayout(choice);
    m_readAsLayout->addLayout(languageChoice);
    m_readAsLayout->addWidget(m_readAs);
    m_readAsLayout->addWidget(m_readAsLanguage);
    layout->addSpacing(8);
    layout->addLayout(m_readAsLayout);
    // activated() is sent for a choice by the user, not for an index set by code, so showing a
    // stored setting does not come back as a change.
    connect(m_paragraphs, &QComboBox::activated, this, [this] { emit paragraphRuleChanged(); });
    connect(m_language, &QComboBox::activated, this, [this] { emit languageChanged(); });
}

// Hides the rows of measures not made for the language and names the left-out English scores in a
// note. Only visibility changes; the rows keep their places and values, so row numbers stay valid.
void ReadabilityPage::showLanguageRows(std::string_view code)
{
    const std::vector<const Measure*> measures = readabilityPageMeasures();
    for (std::size_t row = 0; row < measures.size(); ++row) {
        const bool shown = madeForLanguage(*measures[row], code);
        for (QWidget* part : m_rowParts[row])
            part->setVisible(shown);
    }
    QStringList left;
    for (const Measure* measure : measures) {
        // Only scores made for English alone are named; a count hidden for the language goes
        // without mention.
        if (measure->languages == "en" && measure->format == MeasureFormat::Score)
            left << fromUtf8(measure->caption);
    }
    const bool english = code == "en";
    m_englishOnly->setText(english
            ? QString()
            : QStringLiteral("%1 are made for English, and not shown for a text read in %2.")
                  .arg(left.join(QStringLiteral(", ")), QString::fromStdString(englishLanguageName(code))));
    m_englishOnly->setVisible(!english);
}

// Fills the page from the document, or empties it when there are no figures or no text. The
// figures and model are stored before the verdict is shown, because showVerdict() and showTarget()
// read the stored ones.
void ReadabilityPage::showDocument(const DocumentAnalysis& document)
{
    // A text may end at a NUL before its first word: the note stands on an empty page too.
    const auto showTextEnds = [this, &document] {
        m_textEndsNote->setText(
            document.textEndsAt ? QString::fromStdString(textEndsAtNote(*document.textEndsAt)) : QString());
        m_textEndsNote->setVisible(document.textEndsAt.has_value());
    };
    if (!document.standard || !document.hasText) {
        // clear() also hides the note on where the text ends, so the note has to be set after it.
        clear();
        showTextEnds();
        return;
    }
    showTextEnds();
    m_figures = document.standard;
    m_model = document.standardModel;
    const QStringList values = readabilityRowValues(*m_figures);
    for (std::size_t row = 0; row < m_values.size(); ++row)
        m_values[row]->setText(values.value(static_cast<qsizetype>(row)));

    // Emptied first, so that without a model no sentence numbers of the previous document remain.
    m_hardest.clear();
    if (m_model)
        m_hardest = hardestSentences(m_model->sentences, HardestSentencesShown);
    for (std::size_t i = 0; i < m_hardestLinks.size(); ++i) {
        // The cast holds because createHardestSentences() puts nothing but SentenceLink objects
        // into this list.
        auto* link = static_cast<SentenceLink*>(m_hardestLinks[i]);
        QString line;
        // With two sentences found, the first two links get a grade and a text; the others get an
        // empty line and are hidden.
        if (i < m_hardest.size()) {
            const StandardSentence& sentence = m_model->sentences[m_hardest[i]];
            // Both texts go in with a single arg() call, so a "%1" or "%2" inside the sentence
            // itself is left as it is.
            line = QStringLiteral("%1  %2").arg(QString::fromStdString(gradeText(sentence.grade)),
                QString::fromStdString(sentenceOnOneLine(document.text, sentence)));
        }
        link->setSentence(line);
        link->setVisible(!line.isEmpty());
    }
    m_hardestTitle->setVisible(!m_hardest.empty());
    m_pictures->showDocument(document);
    m_readAs->setText(QString::fromStdString(readAsLine(*m_figures, document.options.paragraphRule)));
    m_readAsLanguage->setText(QString::fromStdString(languageReadLine(m_figures->language)));
    m_readAsLanguage->show();
    showLanguageRows(m_figures->language.code);
    showVerdict();
}

// Returns the page to the state without a document. The figures are dropped first, as
// showVerdict() at the end picks its text by whether there are any.
void ReadabilityPage::clear()
{
    m_figures.reset();
    m_model.reset();
    m_hardest.clear();
    for (QLabel* value : m_values)
        value->clear();
    for (ui::LinkLabel* link : m_hardestLinks) {
        static_cast<SentenceLink*>(link)->setSentence(QString());
        link->hide();
    }
    m_hardestTitle->hide();
    m_pictures->clear();
    m_readAs->clear();
    m_textEndsNote->clear();
    m_textEndsNote->hide();
    m_readAsLanguage->clear();
    m_readAsLanguage->hide();
    // Without a document the rows are those of an English text, with blank values and no note
    // about left-out scores.
    showLanguageRows("en");
    showVerdict();
}

// Shows either the verdict with its lines or, when the verdict carries a note, that note in their
// place. Without figures a default Verdict is used, and the headline asks for a document instead.
void ReadabilityPage::showVerdict()
{
    const Verdict verdict = m_figures ? verdictOf(*m_figures) : Verdict{};
    const bool notEnglish = !verdict.note.empty();
    m_notEnglish->setText(fromUtf8(verdict.note));
    if (!m_figures)
        m_verdict->setText(QStringLiteral("Choose a document to see how hard it is to read."));
    else if (!verdict.grade && !verdict.score)
        m_verdict->setText(QStringLiteral("This document has no sentence to measure."));
    else
        m_verdict->setText(QString::fromStdString(verdict.headline));
    m_verdict->setVisible(!notEnglish);
    m_notEnglish->setVisible(notEnglish);
    m_readers->setText(sentenceCase(QString::fromStdString(verdict.readers)));
    // The full stop is added only to a text that is there. A lone "." would not be empty, and the
    // loop below would show it as a line.
    m_spread->setText(sentenceCase(QString::fromStdString(verdict.spread)) + (verdict.spread.empty() ? "" : "."));
    m_readingEase->setText(QString::fromStdString(verdict.readingEase));
    for (QLabel* line : {m_readers, m_spread, m_readingEase})
        line->setVisible(!notEnglish && !line->text().isEmpty());
    showTarget();
}

// Works out the target line from the stored figures and the present grades, without changing
// either. It runs after each new verdict and each edit of the target.
void ReadabilityPage::showTarget()
{
    const std::optional<GradeRange> range = target();
    m_targetFrom->setEnabled(range.has_value());
    m_targetTo->setEnabled(range.has_value());
    const std::optional<double> grade = m_figures ? consensusGrade(*m_figures) : std::nullopt;
    // The grade is empty when there are no figures, so the last test is reached only with figures
    // to read.
    if (!range || !grade || !m_figures->mostlyEnglish) {
        m_targetVerdict->hide();
        return;
    }
    QString text = sentenceCase(QString::fromStdString(targetText(*grade, *range)));
    // The number of sentences above the target needs the model; without one the line has only its
    // first part. The full stop is added after whichever part comes last.
    if (m_model)
        text += QStringLiteral("; ") + QString::fromStdString(sentencesAboveText(m_model->sentences, *range));
    m_targetVerdict->setText(text + QLatin1Char('.'));
    m_targetVerdict->show();
}

void ReadabilityPage::onTargetEdited()
{
    showTarget();
    emit targetChanged();
}

// Unticked means no target, although the two boxes keep their grades for the next time it is
// ticked.
std::optional<GradeRange> ReadabilityPage::target() const
{
    if (!m_targetOption->isChecked())
        return std::nullopt;
    return GradeRange{m_targetFrom->value(), m_targetTo->value()};
}

// Shows a target set by code without sending targetChanged(). The handlers that move the other end
// along are silent too, so the caller has to pass "from" no higher than "to".
void ReadabilityPage::setTarget(std::optional<GradeRange> target)
{
    {
        const QSignalBlocker quietOption(m_targetOption);
        const QSignalBlocker quietFrom(m_targetFrom);
        const QSignalBlocker quietTo(m_targetTo);
        m_targetOption->setChecked(target.has_value());
        if (target) {
            m_targetFrom->setValue(target->from);
            m_targetTo->setValue(target->to);
        }
    }
    // The blocked handlers would have refreshed the line and enabled the grade boxes, so that is
    // done here by hand.
    showTarget();
}

ParagraphRule ReadabilityPage::paragraphRule() const
{
    return static_cast<ParagraphRule>(m_paragraphs->currentData().toInt());
}

std::string ReadabilityPage::language() const
{
    return chosenLanguage(*m_language);
}

void ReadabilityPage::setLanguage(std::string_view setting)
{
    showLanguageSetting(*m_language, setting);
}

void ReadabilityPage::setParagraphRule(ParagraphRule rule)
{
    const QSignalBlocker quiet(m_paragraphs);
    m_paragraphs->setCurrentIndex(m_paragraphs->findData(static_cast<int>(rule)));
}

// Gives the file name, the verdict, the target line if shown, and then a caption and value per
// measure with a tab between them, which a spreadsheet splits into columns. Without figures the
// result is empty.
QString ReadabilityPage::copyText(const QString& file) const
{
    if (!m_figures)
        return {};
    QString text = file + QLatin1Char('\n');
    const Verdict verdict = verdictOf(*m_figures);
    if (const std::string line = vorlane::verdictLine(verdict); !line.empty())
        text += QString::fromStdString(line) + QLatin1Char('\n');
    // isHidden() asks about the label itself. isVisible() would also be false while the page as a
    // whole is out of sight, and the copy would lose the line.
    if (!m_targetVerdict->isHidden())
        text += m_targetVerdict->text() + QLatin1Char('\n');
    for (const Measure* measure : readabilityPageMeasures()) {
        // The same test as in showLanguageRows(), so the copy leaves out the rows the page hides.
        if (!madeForLanguage(*measure, m_figures->language.code))
            continue;
        text += fromUtf8(measure->caption) + QLatin1Char('\t')
            + QString::fromStdString(lineText(measureValue(*measure, *m_figures))) + QLatin1Char('\n');
    }
    return text;
}

// The order follows the page from top to bottom. It is read from the link row at the time of the
// call, so links added later need a new call.
QList<QWidget*> ReadabilityPage::tabOrder() const
{
    QList<QWidget*> order = {m_targetOption, m_targetFrom, m_targetTo};
    // The links of the row, those added to it included.
    for (int i = 0; i < m_linksRow->count(); ++i) {
        // The stretch at the end of the row is an item without a widget and is passed over.
        if (QWidget* link = m_linksRow->itemAt(i)->widget())
            order.append(link);
    }
    // Hidden links are listed too; Qt skips them when the focus moves, and they have their place
    // once a document fills them.
    for (ui::LinkLabel* link : m_hardestLinks)
        order.append(link);
    order += m_pictures->tabOrder();
    order.append(m_paragraphs);
    order.append(m_language);
    return order;
}

} // namespace vorlane::app
