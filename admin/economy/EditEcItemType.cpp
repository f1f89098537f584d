#include "EditEcItemType.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcAdminCoClass.h"
#include "EcAdminFacade.h"
#include "EcRecordCommands.h"
#include "QorAdminUtils.h"
#include "ValueChoices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

using namespace EcAdminFacade::Fields;

namespace {

constexpr int kNormalType = 0;
constexpr int kSubmenuSingleChoice = 1;
constexpr int kSubmenuMultiSelect = 2;

} // namespace

TZVEditItemType::TZVEditItemType(bool submenuOnly, QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditItemType"))
{
    setWindowTitle(tr("Edit item type"));
    DBEditItemType = new QLineEdit(this);
    DBEditItemType->setObjectName(QStringLiteral("DBEditItemType"));
    DBEditItemType->setMaxLength(100);
    ComboBoxType = NewValueChoice(this, QStringLiteral("ComboBoxType"));
    if (!submenuOnly)
        ComboBoxType->addItem(tr("Normal"), kNormalType);
    ComboBoxType->addItem(tr("Submenu single choice"), kSubmenuSingleChoice);
    ComboBoxType->addItem(tr("Submenu multi select"), kSubmenuMultiSelect);
    cxDBSpinEditOrder = new QSpinBox(this);
    cxDBSpinEditOrder->setObjectName(QStringLiteral("cxDBSpinEditOrder"));
    cxDBSpinEditOrder->setRange(0, 9999);
    cxDBCheckBoxActive = new QCheckBox(tr("Active"), this);
    cxDBCheckBoxActive->setObjectName(QStringLiteral("cxDBCheckBoxActive"));

    auto* fields = new QFormLayout();
    fields->addRow(tr("Name/Description:"), DBEditItemType);
    fields->addRow(tr("Type:"), ComboBoxType);
    fields->addRow(tr("Order:"), cxDBSpinEditOrder);
    fields->addRow(QString(), cxDBCheckBoxActive);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("btnOK"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TZVEditItemType::LoadRow(DataSet& row)
{
    DBEditItemType->setText(row.FieldByName(kName).AsString());
    cxDBSpinEditOrder->setValue(row.FieldByName(kSortOrder).AsInteger());
    cxDBCheckBoxActive->setChecked(row.FieldByName(kActive).AsBoolean());
    const int type = row.FieldByName(kType).AsInteger();
    ComboBoxType->setCurrentIndex(0);
    if (type > kNormalType)
        SelectValue(*ComboBoxType, type);
}

void TZVEditItemType::StoreRow(DataSet& row) const
{
    row.FieldByName(kName).SetAsString(DBEditItemType->text());
    row.FieldByName(kSortOrder).SetAsInteger(cxDBSpinEditOrder->value());
    row.FieldByName(kActive).SetAsBoolean(cxDBCheckBoxActive->isChecked());
    StoreChoice(row.FieldByName(kType), *ComboBoxType, false);
}

bool EditEcItemType(int& ecItemTypeId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId,
                    bool submenuOnly)
{
    try {
        TZVEditItemType dialog(submenuOnly, QApplication::activeWindow());
        return EditAndSaveRecord(dialog, CoEcAdmin::CreateRemote(serverName), ticket,
                                 {EcAdminFacade::GetNewEcItemType, EcAdminFacade::GetEcItemType,
                                  EcAdminFacade::SaveEcItemType},
                                 ecItemTypeId, isNew, ecModuleId, QObject::tr("Item type not found!"));
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
