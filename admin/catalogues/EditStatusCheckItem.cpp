/*
 * Lets the user pick a default and a remark value for one item of a status-check template and
 * writes both through the status-check facade. The constructor only builds the controls; Prepare
 * fills the two lists and selects the stored values, so it has to run before the dialog is shown.
 * OK runs Confirm, which fetches the setting again, changes it and sends the delta. The blank
 * entry is id 0 in the lists and null in the data.
 */
#include "EditStatusCheckItem.h"

#include "AdminFacades.h"
#include "AdminStatusCheckFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "QorAdminUtils.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminStatusCheckFacade;

namespace {

// The chosen value's id; null for the blank entry or no choice.
QVariant ChosenValue(const QComboBox& list)
{
    // Without a current entry the id is taken as 0, the id of the blank entry, so both cases end
    // as null.
    const int id = list.currentIndex() < 0 ? 0 : list.currentData().toInt();
    return id == 0 ? QVariant() : QVariant(id);
}

// findData gives -1 when no entry carries the value, and index -1 leaves the list without a
// choice, which ChosenValue turns into null on OK.
void Choose(QComboBox& list, const Field& value)
{
    list.setCurrentIndex(list.findData(value.AsInteger()));
}

} // namespace

TZVEditStatusCheckItem::TZVEditStatusCheckItem(const QString& serverName, const QString& ticket, int templateId, int itemId,
                                               QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditStatusCheckItem")), m_serverName(serverName), m_ticket(ticket),
      m_templateId(templateId), m_itemId(itemId)
{
    setWindowTitle(tr("Edit Statuscheck item"));
    LabelItemName = new QLabel(this);
    LabelItemName->setObjectName(QStringLiteral("LabelItemName"));
    cmbDefaultValue = new QComboBox(this);
    cmbDefaultValue->setObjectName(QStringLiteral("cmbDefaultValue"));
    cmbRemarkValue = new QComboBox(this);
    cmbRemarkValue->setObjectName(QStringLiteral("cmbRemarkValue"));
    auto* form = new QFormLayout();
    form->addRow(tr("Status item:"), LabelItemName);
    form->addRow(tr("Defalut value:"), cmbDefaultValue);
    form->addRow(tr("Remark value:"), cmbRemarkValue);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditStatusCheckItem::Confirm);
    resize(340, 160);
}

void TZVEditStatusCheckItem::Prepare()
{
    const TRemoteFacade remote = CoAdminStatusCheck::CreateRemote(m_serverName);
    const FacadeDataSet values = remote.Call(m_ticket, facade::GetItemValues, m_itemId);
    for (QComboBox* list : {cmbDefaultValue, cmbRemarkValue}) {
        list->clear();
        list->addItem(QString(), 0);
        // One data set feeds both lists, so it is rewound for the second pass.
        for (values->First(); !values->Eof(); values->Next())
            list->addItem(values->FieldByName(QStringLiteral("TermName")).AsString(),
                          values->FieldByName(QStringLiteral("ValueID")).AsInteger());
    }
    const FacadeDataSet setting = remote.Call(m_ticket, facade::GetTemplateItemSetting, m_templateId, m_itemId);
    // Without a stored setting the blank entry stays selected, since Qt makes the first item added
    // to an empty list current; the item name then stays empty.
    if (setting->IsEmpty())
        return;
    setting->First();
    Choose(*cmbDefaultValue, setting->FieldByName(QStringLiteral("DefaultValue")));
    Choose(*cmbRemarkValue, setting->FieldByName(QStringLiteral("RemarkValue")));
    LabelItemName->setText(setting->FieldByName(QStringLiteral("ItemNAme")).AsString());
}

void TZVEditStatusCheckItem::Confirm()
{
    try {
        const TRemoteFacade remote = CoAdminStatusCheck::CreateRemote(m_serverName);
        // Fetched again instead of kept from Prepare, so the delta is built on the row as the
        // server holds it now.
        const FacadeDataSet setting = remote.Call(m_ticket, facade::GetTemplateItemSetting, m_templateId, m_itemId);
        setting->First();
        setting->Edit();
        setting->FieldByName(QStringLiteral("DefaultValue")).SetValue(ChosenValue(*cmbDefaultValue));
        setting->FieldByName(QStringLiteral("RemarkValue")).SetValue(ChosenValue(*cmbRemarkValue));
        setting->Post();
        remote.Call(m_ticket, facade::UpdateTemplateItemSettings, FacadeDelta(*setting));
    } catch (const std::exception& failure) {
        // The return skips accept, so the dialog keeps the user's choices for another try.
        ShowFailure(failure);
        return;
    }
    accept();
}

} // namespace qor
