#pragma once

#include "ZVStoredPosForm.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;

// "Edit patient fee categories": the patient's fee category rows (EcItemName, Data, ValidTo, New,
// CreatedByName, Created) with their number or text, valid-to date and "Issued here" edited in
// place. A row's edit is posted when another row is entered and, for the current row, on OK;
// Cancel drops the current row's pending edit.
class TFormEditPatientRebate final : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 113050;
    enum TColumn { colName = 0, colData, colValidTo, colNew, colCreatedBy, colCreated };

    TFormEditPatientRebate(DataSet& rebates, QWidget* owner = nullptr);

    QTreeWidget& Grid() const { return *m_grid; }

private:
    void Fill();
    // The grid row's values into its dataset row, posted.
    void PostRow(const QTreeWidgetItem* row);
    void Confirm();

    DataSet& m_rebates;
    QTreeWidget* m_grid;
};

} // namespace qor
