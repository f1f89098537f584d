#pragma once

#include "ZVStoredPosForm.h"

#include <QList>

class QLabel;
class QTreeWidget;

namespace qor {

class DataSet;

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
    TEcRowSelectionForm(QWidget* owner, const QString& name, const QString& caption, const QString& label,
                        int helpContext, QList<TColumn> columns);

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

} // namespace qor
