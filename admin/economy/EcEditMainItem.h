#pragma once

#include "AdminFacades.h"
#include "DataSetTypes.h"
#include "ZVDialogForms.h"

#include <QMetaObject>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace qor {

class Record;

// "Edit main items": the main items of one application, shown by specialty (an economy unit,
// whose filter value they carry) and reimbursement level, edited and deleted in place, exported
// to a main-item file, and imported through OnImport. The dialog saves nothing itself: after OK
// its caller stores ADOItems.
class TFormEcEditMainItem : public TZVFixCaptionForm {
    Q_OBJECT

public:
    explicit TFormEcEditMainItem(QWidget* owner = nullptr);
    ~TFormEcEditMainItem() override;

    // Set before LoadItems.
    std::optional<TRemoteFacade> Facade;
    int EcModuleID = 0;
    QString Ticket;
    std::function<void()> OnImport;

    // Reads the application's economy units and main items again, lists the active units after
    // "All" with the first of them chosen, and shows the items that pass the filters.
    void LoadItems();
    // Whether the row's level is one of the checked levels (1, 2 or 3) and, with a specialty
    // that has a filter value, the row carries that value.
    bool ADOItemsFilterRecord(const Record& row) const;
    void cxComboBoxSpecialtyPropertiesEditValueChanged();
    void CheckBoxShowLevel1Click();
    void ButtonImportClick();
    void ButtonExportClick();
    // The caption of the filter-value column.
    void SetFilterCaption(const QString& caption);

    FacadeDataSet ADOEcUnit;
    FacadeDataSet ADOItems;

    QLabel* LabelSpecialty = nullptr;
    QComboBox* cxComboBoxSpecialty = nullptr;
    QLabel* LabelShowLevel = nullptr;
    QCheckBox* CheckBoxShowLevel1 = nullptr;
    QCheckBox* CheckBoxShowLevel2 = nullptr;
    QCheckBox* CheckBoxShowLevel3 = nullptr;
    QLabel* LabelItems = nullptr;
    QTableWidget* cxGridItems = nullptr;
    QCheckBox* CheckBoxUpdateArticleNames = nullptr;
    QPushButton* ButtonImport = nullptr;
    QPushButton* ButtonExport = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    // The economy unit of the chosen specialty, current in ADOEcUnit; false for "All", none or
    // a unit no more listed.
    bool LocateChosenUnit() const;
    // The grid's rows: the items that pass the filters, in their order.
    void ShowItems();
    // A typed cell into its item; a cell that is no value of its column shows the stored one again.
    void StoreCell(int row, int column);
    // The focused row's item removed from the list.
    void DeleteFocusedItem();

    // The chosen unit's filter value; none: every value passes.
    std::optional<QString> m_filterValue;
    QMetaObject::Connection m_specialtyChanged;
    bool m_showing = false;
};

} // namespace qor
