#pragma once

#include <QTableWidget>

namespace qor {

class DataSet;

// The medication lines of a lab order or result: medicine, dosage, start and end date, one
// row at least. Down in the last row (Alt+Down aside) appends a row; Tab in the last cell and
// Shift+Tab in the first leave the grid for the given neighbours.
class TLabMedicationGrid : public QTableWidget {
    Q_OBJECT

public:
    TLabMedicationGrid(QWidget* parent, const QStringList& captions);

    // The controls Shift+Tab in the first cell and Tab in the last one move to.
    void SetNeighbours(QWidget* before, QWidget* after);
    void Load(DataSet& medication);
    // False when a row ends before it starts and the user does not go on ("Medication"); the
    // grid then has the focus. A date cell whose text is no date throws, here and in Write.
    bool DatesConfirmed();
    // Every row with a filled cell, with the row's DataRowId and Version (null for a new row).
    void Write(DataSet& medication, const QVariant& dataRowId, const QVariant& version) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString CellText(int row, int column) const;

    QWidget* m_before = nullptr;
    QWidget* m_after = nullptr;
};

} // namespace qor
