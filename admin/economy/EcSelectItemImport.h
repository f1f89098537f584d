#pragma once

#include "ZVDialogForms.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace qor {

class DataSet;

// "Select import": the item groups of a main-item file, each with its Selected box (the only
// value changed here, straight into the group's row) and the marks whether the application has
// the group's unit and whether it is active; below, the items of the current group.
class TFormEcSelectItemImport : public TZVFixCaptionForm {
    Q_OBJECT

public:
    explicit TFormEcSelectItemImport(QWidget* owner = nullptr);

    // Shows the groups (Selected, ItemGroupCode, ItemGroupName, Active, Exists) and the items
    // (ExternalCode, Name, Compensation, CompLevel, Ackumulate, Fee, Units, ItemGroupCode) in
    // their orders; both outlive the dialog.
    void Attach(DataSet& groups, DataSet& items);

    DataSet* ADOGroup = nullptr;
    DataSet* ADOItems = nullptr;

    QLabel* LabelImportItems = nullptr;
    QTableWidget* cxGridImportDBTableViewGroup = nullptr;
    QTableWidget* cxGridImportDBTableViewItems = nullptr;
    QPushButton* ButtonImport = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    void ShowGroups();
    // The items of the group of that grid row.
    void ShowItemsOf(int groupRow);
    void StoreSelected(int groupRow);

    bool m_showing = false;
};

} // namespace qor
