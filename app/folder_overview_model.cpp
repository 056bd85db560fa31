/*
 * Stores the analysed documents as rows and turns them into what a Qt view asks for. Rows enter in
 * batches through append() and leave together through clear(), both of which tell attached views
 * about the change. data() is the way out: by role it hands over the text from displayText(), the
 * sort value from sortKey(), or alignment, colour and tooltip. Nothing formatted is stored but the
 * file name, so texts are made anew for each request.
 */
#include "folder_overview_model.h"

#include <QBrush>
#include <QFile>
#include <QLocale>

#include <limits>
#include <optional>

#include "analysis/display_text.h"
#include "analysis/statistics_text.h"
#include "user_number_format.h"

namespace vorlane::app {

namespace {

QString fromBytes(const std::string& bytes)
{
    return QString::fromStdString(displayUtf8(bytes));
}

// Columns accepted here are right-aligned and sorted as numbers. A figure column added to the enum
// outside the span from WordsColumn to GradeLevelColumn must be named here as well, or it would be
// treated as text.
bool isFigureColumn(int column)
{
    return (column >= FolderOverviewModel::WordsColumn && column <= FolderOverviewModel::GradeLevelColumn)
        || column == FolderOverviewModel::ReadingEaseColumn || column == FolderOverviewModel::FleschKincaidColumn;
}

// The standard score of a standard column; none without standard figures or a value.
std::optional<double> standardScore(const DocumentFigures& figures, int column)
{
    if (!figures.standard)
        return std::nullopt;
    // Either score can itself be empty, so callers must check the result even when standard
    // figures exist.
    return column == FolderOverviewModel::ReadingEaseColumn ? figures.standard->scores.fleschReadingEase
                                                            : figures.standard->scores.fleschKincaidGrade;
}

// Covers the columns taken from the record; sortKey() deals with the two standard scores before it
// calls this.
double figureOf(const TReadibility& r, int column)
{
    switch (column) {
    case FolderOverviewModel::WordsColumn: return r.Words;
    case FolderOverviewModel::SentencesColumn: return r.Sentences;
    case FolderOverviewModel::SyllablesColumn: return r.Syllables;
    case FolderOverviewModel::WordsPerSentenceColumn: return r.WordsPerSentence;
    case FolderOverviewModel::SyllablesPerWordColumn: return r.SyllablesPerWord;
    case FolderOverviewModel::ReadingAgeColumn: return r.ReadingAge;
    case FolderOverviewModel::GradeLevelColumn: return r.GradeLevel;
    default: return 0;
    }
}

} // namespace

FolderOverviewModel::FolderOverviewModel(QObject* parent) : QAbstractTableModel(parent) {}

void FolderOverviewModel::clear()
{
    // The rows must change between the begin and end calls, since views and proxy models drop
    // their indexes and read the row count again on a reset.
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

// Takes the rows by value so that their figures can be moved into the table instead of copied.
void FolderOverviewModel::append(std::vector<DocumentFigures> rows)
{
    if (rows.empty())
        return;
    const int first = rowCount();
    // Announced before m_rows grows, with both ends inclusive: 5 rows added to 10 are rows 10 to
    // 14.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    m_rows.reserve(m_rows.size() + rows.size());
    for (DocumentFigures& figures : rows) {
        // The path must be taken from `figures` before it is moved from below.
        const QString path = QFile::decodeName(QByteArray::fromStdString(figures.file));
        // Keeps what follows the last slash: "docs/a.htm" has it at 4, so mid(5) gives "a.htm".
        m_rows.push_back({std::move(figures), path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)});
    }
    endInsertRows();
}

int FolderOverviewModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows; a cell passed as parent has none, as Qt expects of a
    // table.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int FolderOverviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString FolderOverviewModel::displayText(const Row& row, int column) const
{
    const DocumentFigures& figures = row.figures;
    if (column == FileColumn)
        return row.name;
    // Returns before the record is read, so a failed document never shows its figures as if they
    // were results.
    if (!figures.error.empty())
        return column == ReadabilityColumn ? fromBytes(figures.error) : QString();
    const TReadibility& r = figures.record;
    // A default QLocale follows the application's default locale, which sets the digit grouping of
    // the counts and the decimal point of the scores.
    const QLocale locale;
    switch (column) {
    case KindColumn: return QString::fromStdString(figures.kind);
    case WordsColumn: return locale.toString(r.Words);
    case SentencesColumn: return locale.toString(r.Sentences);
    case SyllablesColumn: return locale.toString(r.Syllables);
    case WordsPerSentenceColumn: return fromBytes(formatAmount(r.WordsPerSentence, userNumberFormat()));
    case SyllablesPerWordColumn: return fromBytes(formatAmount(r.SyllablesPerWord, userNumberFormat()));
    case ReadingAgeColumn: return fromBytes(formatWhole(r.ReadingAge));
    case GradeLevelColumn: return fromBytes(formatWhole(r.GradeLevel));
    case ReadabilityColumn: return fromBytes(r.ReadabilityLabel);
    case ReadingEaseColumn:
    case FleschKincaidColumn: {
        const std::optional<double> score = standardScore(figures, column);
        // Two decimals are kept even when they are zeros: 8.5 shows as "8.50" where the locale
        // uses a point.
        return score ? locale.toString(*score, 'f', 2) : QString();
    }
    default: return {};
    }
}

QVariant FolderOverviewModel::sortKey(const Row& row, int column) const
{
    // File, kind and readability sort by their shown text; for a failed document the readability
    // key is thus its error message.
    if (!isFigureColumn(column))
        return displayText(row, column);
    // A row without figures sorts below every number.
    if (!row.figures.error.empty())
        return -std::numeric_limits<double>::infinity();
    // These scores are optional, so a document without one gets the same lowest key as a failed
    // document.
    if (column == ReadingEaseColumn || column == FleschKincaidColumn)
        return standardScore(row.figures, column).value_or(-std::numeric_limits<double>::infinity());
    return figureOf(row.figures.record, column);
}

QVariant FolderOverviewModel::data(const QModelIndex& index, int role) const
{
    // Rejects the invalid index and rows past the end before m_rows is indexed, which does no
    // range check of its own.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return displayText(row, column);
    case SortRole: return sortKey(row, column);
    case Qt::TextAlignmentRole:
        return isFigureColumn(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // An empty QVariant leaves the view its normal text colour; dark red marks each cell of a
        // failed row.
        return row.figures.error.empty() ? QVariant() : QVariant(QBrush(Qt::darkRed));
    case Qt::ToolTipRole:
        if (column == FileColumn)
            return QFile::decodeName(QByteArray::fromStdString(row.figures.file));
        return row.figures.error.empty() ? QVariant() : QVariant(fromBytes(row.figures.error));
    default: return {};
    }
}

QVariant FolderOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Long titles on two lines, so the figure columns stay narrow.
    static const char* const Titles[ColumnCount] = {"File", "Kind", "Words", "Sentences", "Syllables",
                                                     "Words per\nsentence", "Syllables\nper word", "Reading\nage",
                                                     "Grade\nlevel", "Readability", "Reading\nEase",
                                                     "Flesch-Kincaid\ngrade"};
    // Row headers and sections out of range go to the base class, which also keeps the index into
    // Titles within its bounds.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(Titles[section]);
    // Uses the same test as the cells, so each title lines up with the column under it.
    if (role == Qt::TextAlignmentRole)
        return isFigureColumn(section) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

} // namespace vorlane::app
