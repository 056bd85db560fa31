#pragma once
// The folder overview's table: a row per document with its figures, shown in the user's
// number format, and copied (PlainTextRole) with no group separators and a "." decimal point.
// Sorting goes by FolderOverviewModel::SortRole, which gives numbers for the figure columns (so
// 9 sorts before 10) and for the genre label (its reading age), and the shown text for the others.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <vector>

#include "analysis/document_figures.h"
#include "analysis/natural_order.h"
#include "analysis/statistics_text.h"

namespace vorlane::app {

class FolderOverviewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        FileColumn,
        KindColumn,
        WordsColumn,
        SentencesColumn,
        SyllablesColumn,
        WordsPerSentenceColumn,
        SyllablesPerWordColumn,
        ReadingAgeColumn,
        GradeLevelColumn,
        ReadabilityColumn,
        // Then one column per measure of the measure table with an overview title, in the
        // table's order (the standard Flesch Reading Ease and Flesch-Kincaid grade).
        FirstMeasureColumn
    };
    static constexpr int SortRole = Qt::UserRole;

    explicit FolderOverviewModel(QObject* parent = nullptr);

    void clear();
    // Appends the rows in one insertion, so a view redraws once for the lot.
    void append(std::vector<DocumentFigures> rows);
    const DocumentFigures& figures(int row) const { return m_rows[static_cast<std::size_t>(row)].figures; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        DocumentFigures figures;
        QString name; // the file name, without its folder, for display
    };

    QString displayText(const Row& row, int column) const;
    static QString cellText(const Row& row, int column, const NumberFormat& format);
    QVariant sortKey(const Row& row, int column) const;

    std::vector<Row> m_rows;
};

// The table's order: numbers as numbers, texts in natural order (natural_order.h: without regard
// to letter case, runs of digits as numbers, "guide-2" before "guide-10") in the program's
// locale, whatever that is.
class FolderOverviewSortModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit FolderOverviewSortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    NaturalOrder m_order;
};

} // namespace vorlane::app
