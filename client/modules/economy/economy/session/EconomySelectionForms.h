#pragma once

#include "DataSet.h"
#include "ZVStoredPosForm.h"

#include <QList>

class QLabel;
class QTreeWidget;

namespace qor {

// A dialog that lets the user pick one row of a dataset: a label, the grid "cxGrid1" with its
// columns, "OK" (default), "Cancel" and "Help"; a double click in the grid is OK.
class TEcRowSelectionForm : public TZVStoredPosForm {
    Q_OBJECT

public:
    struct TColumn {
        QString field; // empty: a column bound to no field
        QString caption;
        int width;
    };

    // One grid row per row of the dataset, in its order, the first selected.
    void ShowRows(DataSet& rows);
    // The position (from 0) of the selected row, -1 for none.
    int SelectedRow() const;
    QTreeWidget& Grid() const { return *m_grid; }

protected:
    TEcRowSelectionForm(QWidget* owner, const QString& name, const QString& caption, const QString& label, int helpContext,
                        QList<TColumn> columns);

private:
    QTreeWidget* m_grid;
    QList<TColumn> m_columns;
};

// "Open cash register": the cash registers with their modules.
class TFormOpenCashRegister final : public TEcRowSelectionForm {
    Q_OBJECT

public:
    explicit TFormOpenCashRegister(QWidget* owner = nullptr);
};

// "Select module": the economy modules.
class TFormSelectEcModule final : public TEcRowSelectionForm {
    Q_OBJECT

public:
    explicit TFormSelectEcModule(QWidget* owner = nullptr);
};

// "Select agreement": the agreements of a module.
class TFormSelectEcContract final : public TEcRowSelectionForm {
    Q_OBJECT

public:
    explicit TFormSelectEcContract(QWidget* owner = nullptr);
};

// "Select summationtype": the summation types of a module.
class TFormSelectSummationType final : public TEcRowSelectionForm {
    Q_OBJECT

public:
    explicit TFormSelectSummationType(QWidget* owner = nullptr);
};

// The row at the position of the dataset's view; false when the user cancelled the dialog or
// left no row chosen. One row is taken without the dialog.
template <typename Form>
bool ChooseRow(DataSet& rows)
{
    if (rows.RecordCount() == 1) {
        rows.First();
        return true;
    }
    Form form;
    form.ShowRows(rows);
    if (form.exec() != QDialog::Accepted || form.SelectedRow() < 0)
        return false;
    rows.First();
    rows.MoveBy(form.SelectedRow());
    return true;
}

} // namespace qor
