/*
 * Turns each analysed document into a table row and answers the view's requests for it by role.
 * data() sends the shown and the copied text through cellText(), which differ only in the number
 * format passed in, and sorting through sortKey(), so the order does not depend on how a number is
 * written. Columns below FirstMeasureColumn are fixed; those from there on follow the measure
 * table, and columnMeasure() tells the two apart for text, alignment, sorting and headings. The
 * sort model below reads the keys back and compares them as texts or as numbers.
 */
#include "folder_overview_model.h"

#include <QBrush>
#include <QLocale>
#include <limits>
#include <vector>

#include "analysis/standard/measure_table.h"
#include "analysis/statistics_text.h"
#include "app/platform/byte_strings.h"
#include "app/widgets/table_copy.h"
#include "app/widgets/user_number_format.h"

namespace vorlane::app {

namespace {

// A count grouped as the user's locale groups it, or with no group separator for the plain form.
QString countText(qlonglong count, const NumberFormat& format)
{
    // Only the emptiness of the separator counts here: 12345 becomes "12345" when it is empty, and
    // otherwise gets the grouping of QLocale, not the separator in `format`.
    return format.thousandsSeparator.empty() ? QString::number(count) : QLocale().toString(count);
}

// A score with 2 decimals in the user's locale, or with "." and no group separator for the plain form.
QString scoreText(double score, const NumberFormat& format)
{
    return format.thousandsSeparator.empty() ? QString::number(score, 'f', 2) : QLocale().toString(score, 'f', 2);
}

// The measures shown as columns from FirstMeasureColumn on.
const std::vector<const Measure*>& overviewMeasures()
{
    // Collected once, at the first call. The pointers refer into the table that standardMeasures()
    // gives, so that table must stay in place as long as the program runs.
    static const std::vector<const Measure*> measures = [] {
        std::vector<const Measure*> shown;
        for (const Measure& measure : standardMeasures()) {
            if (!measure.overviewTitle.empty())
                shown.push_back(&measure);
        }
        return shown;
    }();
    return measures;
}

const Measure* columnMeasure(int column)
{
    // FirstMeasureColumn is 10, so column 10 gives index 0 and column 9 gives -1. Fixed columns
    // and those past the last measure end as null, which callers use as the test for a measure
    // column.
    const int index = column - FolderOverviewModel::FirstMeasureColumn;
    return index >= 0 && index < static_cast<int>(overviewMeasures().size())
        ? overviewMeasures()[static_cast<std::size_t>(index)]
        : nullptr;
}

bool isFigureColumn(int column)
{
    // Decides both right alignment and numeric sorting. The range relies on the enum keeping the
    // figure columns together from WordsColumn to GradeLevelColumn.
    const Measure* measure = columnMeasure(column);
    return (column >= FolderOverviewModel::WordsColumn && column <= FolderOverviewModel::GradeLevelColumn)
        || (measure != nullptr && measure->format != MeasureFormat::Text);
}

// The value of a measure column; none without standard figures.
MeasureValue measureCell(const DocumentFigures& figures, int column)
{
    // The measure is dereferenced unchecked, so callers must first make sure that
    // columnMeasure(column) is not null.
    return figures.standard ? measureValue(*columnMeasure(column), *figures.standard) : MeasureValue();
}

double figureOf(const Readability& r, int column)
{
    // Counts widen to double, so all keys of a column have one type. sortKey() handles the measure
    // columns before it calls this, so it never reaches the default.
    switch (column) {
    case FolderOverviewModel::WordsColumn:
        return r.words;
    case FolderOverviewModel::SentencesColumn:
        return r.sentences;
    case FolderOverviewModel::SyllablesColumn:
        return r.syllables;
    case FolderOverviewModel::WordsPerSentenceColumn:
        return r.wordsPerSentence;
    case FolderOverviewModel::SyllablesPerWordColumn:
        return r.syllablesPerWord;
    case FolderOverviewModel::ReadingAgeColumn:
        return r.readingAge;
    case FolderOverviewModel::GradeLevelColumn:
        return r.gradeLevel;
    default:
        return 0;
    }
}

} // namespace

FolderOverviewModel::FolderOverviewModel(QObject* parent) : QAbstractTableModel(parent) {}

void FolderOverviewModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void FolderOverviewModel::append(std::vector<DocumentFigures> rows)
{
    // An empty batch would announce a last row before the first, which beginInsertRows() does not
    // allow. With 5 rows present, a batch of 3 is announced as rows 5 to 7.
    if (rows.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    m_rows.reserve(m_rows.size() + rows.size());
    for (DocumentFigures& figures : rows) {
        // The path must be read before the figures are moved from. Without a slash lastIndexOf()
        // gives -1, so mid(0) keeps the whole path as the name.
        const QString path = pathFromBytes(figures.file);
        m_rows.push_back({std::move(figures), path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)});
    }
    endInsertRows();
}

int FolderOverviewModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int FolderOverviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FirstMeasureColumn + static_cast<int>(overviewMeasures().size());
}

QString FolderOverviewModel::displayText(const Row& row, int column) const
{
    return cellText(row, column, userNumberFormat());
}

QString FolderOverviewModel::cellText(const Row& row, int column, const NumberFormat& format)
{
    const DocumentFigures& figures = row.figures;
    if (column == FileColumn)
        return row.name;
    // A document that failed keeps its name, shows the error in the readability column and leaves
    // the other cells blank, so its unfilled figures never appear as zeros.
    if (!figures.error.empty())
        return column == ReadabilityColumn ? displayString(figures.error) : QString();
    const Readability& r = figures.record;
    switch (column) {
    case KindColumn:
        return QString::fromStdString(figures.kind);
    case WordsColumn:
        return countText(r.words, format);
    case SentencesColumn:
        return countText(r.sentences, format);
    case SyllablesColumn:
        return countText(r.syllables, format);
    case WordsPerSentenceColumn:
        return displayString(formatAmount(r.wordsPerSentence, format));
    case SyllablesPerWordColumn:
        return displayString(formatAmount(r.syllablesPerWord, format));
    case ReadingAgeColumn:
        return displayString(formatWhole(r.readingAge));
    case GradeLevelColumn:
        return displayString(formatWhole(r.gradeLevel));
    case ReadabilityColumn:
        return displayString(r.label);
    default:
        break;
    }
    if (!columnMeasure(column))
        return {};
    // The type held by the value picks the form: a whole count, a score with 2 decimals or text as
    // it is. Anything else leaves the cell blank.
    const MeasureValue value = measureCell(figures, column);
    if (const auto* count = std::get_if<std::int64_t>(&value))
        return countText(*count, format);
    if (const auto* score = std::get_if<double>(&value))
        return scoreText(*score, format);
    if (const auto* text = std::get_if<std::string>(&value))
        return QString::fromStdString(*text);
    return {};
}

QVariant FolderOverviewModel::sortKey(const Row& row, int column) const
{
    // The genre label goes with the reading age: it sorts by it.
    if (!isFigureColumn(column) && column != ReadabilityColumn)
        return displayText(row, column);
    // A row without figures sorts below every number.
    if (!row.figures.error.empty())
        return -std::numeric_limits<double>::infinity();
    // Text measures have already returned their shown text above, so a column that gets here gives
    // a double for each row.
    if (columnMeasure(column)) {
        const MeasureValue value = measureCell(row.figures, column);
        if (const auto* count = std::get_if<std::int64_t>(&value))
            return static_cast<double>(*count);
        if (const auto* score = std::get_if<double>(&value))
            return *score;
        return -std::numeric_limits<double>::infinity(); // no value sorts below every number
    }
    return figureOf(row.figures.record, column == ReadabilityColumn ? ReadingAgeColumn : column);
}

QVariant FolderOverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, column);
    case SortRole:
        return sortKey(row, column);
    case PlainTextRole:
        // The empty separator selects the plain form in countText() and scoreText(): a score of
        // 1234.5 is copied as "1234.50" in any locale.
        return cellText(row, column, NumberFormat{".", ""});
    case Qt::TextAlignmentRole:
        return isFigureColumn(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return row.figures.error.empty() ? QVariant() : QVariant(QBrush(Qt::darkRed));
    case Qt::ToolTipRole:
        // The file column gives the full path even for a failed document; its other cells give the
        // error.
        if (column == FileColumn)
            return pathFromBytes(row.figures.file);
        return row.figures.error.empty() ? QVariant() : QVariant(displayString(row.figures.error));
    default:
        return {};
    }
}

QVariant FolderOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Long titles on two lines, so the figure columns stay narrow.
    static const char* const Titles[FirstMeasureColumn] = {"File", "Kind", "Words", "Sentences", "Syllables",
        "Words per\nsentence", "Syllables\nper word", "Reading\nage", "Grade\nlevel", "Readability"};
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        if (const Measure* measure = columnMeasure(section))
            return QString::fromUtf8(
                measure->overviewTitle.data(), static_cast<qsizetype>(measure->overviewTitle.size()));
        // Titles has entries for the fixed columns only. The range check and the measure test
        // above keep `section` below FirstMeasureColumn here.
        return QString::fromLatin1(Titles[section]);
    }
    if (role == Qt::TextAlignmentRole)
        return isFigureColumn(section) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

FolderOverviewSortModel::FolderOverviewSortModel(QObject* parent)
    : QSortFilterProxyModel(parent), m_order(QLocale().name().toStdString())
{
    // lessThan() fetches its values by this role. Under the default display role figures would
    // compare as text, with "10" before "9".
    setSortRole(FolderOverviewModel::SortRole);
}

bool FolderOverviewSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        return m_order(a.toString().toStdString(), b.toString().toStdString());
    }
    // Values that cannot be ordered, such as a NaN, are less in neither direction and so count as
    // equal.
    return QPartialOrdering::Less == QVariant::compare(a, b);
}

} // namespace vorlane::app
