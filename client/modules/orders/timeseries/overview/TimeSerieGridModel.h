#pragma once

#include "TimeSerieGridData.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

namespace qor {

// The grid as a table: row 0 the column dates, column 0 the row names, value cells with their
// marks; hints as tool tips.
class TTimeSerieGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TTimeSerieGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows the grid (kept, not owned) in the column mode; nullptr shows nothing.
    void SetGrid(const TTimeSerieGridData* grid, TZVTimeSerieSettings::TColMode mode);
    // The party's casebook type: values of others are drawn grey.
    void SetJournalTypeId(int journalTypeId) { m_journalTypeId = journalTypeId; }
    const TTimeSerieGridData* Grid() const { return m_grid; }
    int JournalTypeId() const { return m_journalTypeId; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display: the header texts, row names and value texts ("*" before a pathological value,
    // three blanks before a cell of several values); tool tip: the hint.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString DateText(int col) const;

    const TTimeSerieGridData* m_grid = nullptr;
    TZVTimeSerieSettings::TColMode m_mode = TZVTimeSerieSettings::cmDate;
    int m_journalTypeId = 0;
};

// Draws the cells of a TTimeSerieGridModel in the colours of the colour schema.
class TTimeSerieGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void PaintValue(QPainter& painter, const QStyleOptionViewItem& option, const TTSItemRec& value, int journalTypeId) const;
};

} // namespace qor
