/*
 * Edits a patient's talon data on one property page: patient groups, payer, insurer, territory and
 * E form. Code tables supply the texts shown, and loading and saving translate between those texts
 * and the stored codes. Widget signals mark the page as modified, and m_loading silences them
 * while the page is being filled. Saving happens only for a modified page and ends with a message
 * to the talon module.
 */
#include "Talon_PatientAttributes.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "TalonCodes.h"
#include "TalonLvFacade.h"
#include "Talon_Data.h"
#include "Talon_Edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace TalonLvFacade;
using namespace TalonLvFacade::Fields;

// Adding to an emptied combo box makes Qt select the first entry, so each filled combo starts at
// index 0 and emits a change signal on the way.
void Fill(QComboBox& combo, const INameValuePtr& table)
{
    QStringList names;
    table->AddNamesTo(names);
    combo.clear();
    combo.addItems(names);
}

// An empty or unknown code ends at the first entry, because findText gives -1 for a text that is
// not there and max lifts it to 0. Codes are trimmed, so padding in the stored value does not
// matter.
void ChooseName(QComboBox& combo, const INameValuePtr& table, const QString& code)
{
    const QString text = code.trimmed().isEmpty() ? QString() : table->FindName(code.trimmed());
    combo.setCurrentIndex(std::max(0, combo.findText(text)));
}

} // namespace

TfrmTalonPatientAttributes::TfrmTalonPatientAttributes(QWidget* owner, TZVBusDispatcher& bus)
    : TZVPatientPropertyFrame(owner, bus), m_groups(Named(new QListWidget(this), QStringLiteral("CheckListPatientGroup"))),
      m_payer(Named(new QComboBox(this), QStringLiteral("ComboPayer"))),
      m_insurance(Named(new QComboBox(this), QStringLiteral("ComboInsurance"))),
      m_territory(Named(new QComboBox(this), QStringLiteral("ComboTerritory"))),
      m_eForm(Named(new QComboBox(this), QStringLiteral("ComboEForm")))
{
    SetPageCount(1);
    auto* general = Named(new QGroupBox(tr("General information"), this), QStringLiteral("GroupGeneral"));
    auto* generalForm = new QFormLayout(general);
    generalForm->addRow(tr("Paying party:"), m_payer);
    generalForm->addRow(tr("Insurance coding:"), m_insurance);
    generalForm->addRow(tr("Territory code:"), m_territory);
    auto* foreigner = Named(new QGroupBox(tr("Foreigner"), this), QStringLiteral("GroupForeigner"));
    auto* foreignerForm = new QFormLayout(foreigner);
    foreignerForm->addRow(tr("E form:"), m_eForm);
    foreignerForm->addRow(Named(new QCheckBox(tr("European health insurance"), foreigner), QStringLiteral("CheckEHIC")));
    foreignerForm->addRow(Named(new QCheckBox(tr("Certificate that replaces european health insurance"), foreigner),
                                QStringLiteral("CheckEHICCertificate")));
    // The group is hidden, but its E form combo is still filled, loaded and saved, so a stored
    // value survives a save.
    foreigner->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Patient groups:"), this));
    layout->addWidget(m_groups);
    layout->addWidget(general);
    layout->addWidget(foreigner);
    layout->addStretch();
    // These signals also come when code changes the widgets, which is why MarkChanged has to look
    // at m_loading.
    connect(m_groups, &QListWidget::itemChanged, this, &TfrmTalonPatientAttributes::MarkChanged);
    for (QComboBox* combo : {m_insurance, m_territory, m_eForm})
        connect(combo, &QComboBox::currentIndexChanged, this, &TfrmTalonPatientAttributes::MarkChanged);
    // The insurance combo follows the payer even during loading; only MarkChanged is held back
    // then.
    connect(m_payer, &QComboBox::currentIndexChanged, this, [this] {
        UpdateInsuranceEnabled();
        MarkChanged();
    });
    OpenInsurersOnInsurerChoice(*m_payer, *m_insurance);
}

QString TfrmTalonPatientAttributes::GetPageCaption(int pageIndex) const
{
    return pageIndex == 0 ? tr("Talon") : QString();
}

void TfrmTalonPatientAttributes::ActivatePage()
{
    // Loads only the first time, so returning to the page keeps what the user has changed.
    if (!Loaded()) {
        LoadTalonInfo();
        UpdateInsuranceEnabled();
    }
    TZVPatientPropertyFrame::ActivatePage();
}

void TfrmTalonPatientAttributes::RefreshPage()
{
    TZVPatientPropertyFrame::RefreshPage();
    LoadTalonInfo();
    UpdateInsuranceEnabled();
    // Has to be last: UpdateInsuranceEnabled runs after m_loading is reset, and if it clears the
    // insurer the page is marked as modified.
    SetModified(false);
}

void TfrmTalonPatientAttributes::LoadTalonInfo()
{
    // Restores the flag on each way out, including the early return for a patient without a record
    // and an exception from the facade.
    const QScopedValueRollback idle(m_loading, true);
    Fill(*m_payer, TalonPayers);
    Fill(*m_insurance, TalonInsurers);
    Fill(*m_territory, TalonTerritories);
    Fill(*m_eForm, TalonEForms);
    QStringList names;
    TalonPatientGroups->AddNamesTo(names);
    // The codes run parallel to the list: the entry at a given index belongs to that row. Loading
    // and saving both rely on this, so the list must not be sorted or filtered on its own.
    m_groupCodes.clear();
    TalonPatientGroups->AddValuesTo(m_groupCodes);
    m_groups->clear();
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, m_groups);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setToolTip(name);
    }
    const FacadeDataSet info = FacadeProxy::Call(TalonModuleOf(*this).Session(), GetPatientTalonInfo, PatientID());
    // A patient without a record keeps the defaults just set: first entry in each combo and no
    // group checked.
    if (info->IsEmpty())
        return;
    info->First();
    // The E form is stored as its displayed text, not as a code, so it is looked up directly.
    m_eForm->setCurrentIndex(std::max(0, m_eForm->findText(info->FieldByName(kAtvkCode).AsString())));
    ChooseName(*m_payer, TalonPayers, info->FieldByName(kPayerCode).AsString());
    ChooseName(*m_insurance, TalonInsurers, info->FieldByName(kInsurerCode).AsString());
    ChooseName(*m_territory, TalonTerritories, info->FieldByName(kDistrictCode).AsString());
    // SaveTalonInfo ends the text with a separator. "A, C, " gives A and C here, and
    // SkipEmptyParts drops the empty piece at the end.
    const QStringList stored = info->FieldByName(kPatientGroup).AsString().split(QStringLiteral(", "), Qt::SkipEmptyParts);
    for (int row = 0; row < m_groups->count(); ++row)
        if (stored.contains(m_groupCodes.value(row).trimmed()))
            m_groups->item(row)->setCheckState(Qt::Checked);
}

void TfrmTalonPatientAttributes::UpdateInsuranceEnabled()
{
    // The constant is a position in the payer combo, so it depends on the order of the names in
    // TalonPayers.
    const bool insurer = m_payer->currentIndex() == kTalonInsurerPayerIndex;
    m_insurance->setEnabled(insurer);
    // Otherwise an insurer chosen earlier would be saved along with a payer it does not belong to.
    if (!insurer)
        m_insurance->setCurrentIndex(0);
}

void TfrmTalonPatientAttributes::MarkChanged()
{
    if (m_loading)
        return;
    SetModified(true);
    NotifyModified();
}

void TfrmTalonPatientAttributes::SavePage()
{
    if (Modified())
        SaveTalonInfo();
}

void TfrmTalonPatientAttributes::SaveTalonInfo()
{
    const FacadeSession session = TalonModuleOf(*this).Session();
    // The record is fetched again, so that the save edits the patient's existing row when there is
    // exactly one and otherwise appends a new one.
    const FacadeDataSet info = FacadeProxy::Call(session, GetPatientTalonInfo, PatientID());
    if (info->RecordCount() == 1) {
        info->First();
        info->Edit();
    } else {
        info->Append();
    }
    QString groups;
    for (int row = 0; row < m_groups->count(); ++row)
        if (m_groups->item(row)->checkState() == Qt::Checked)
            groups += m_groupCodes.value(row).trimmed() + QStringLiteral(", ");
    info->FieldByName(kPatientID).SetAsInteger(PatientID());
    info->FieldByName(kAtvkCode).SetAsString(m_eForm->currentText());
    // GetValue turns the shown name back into its code, the reverse of ChooseName.
    info->FieldByName(kPayerCode).SetAsString(TalonPayers->GetValue(m_payer->currentText()));
    info->FieldByName(kInsurerCode).SetAsString(TalonInsurers->GetValue(m_insurance->currentText()));
    info->FieldByName(kDistrictCode).SetAsString(TalonTerritories->GetValue(m_territory->currentText()));
    info->FieldByName(kPatientGroup).SetAsString(groups);
    info->Post();
    info->MarkModified();
    FacadeProxy::Call(session, SavePatientTalonInfo, *info);
    // Reached only when the facade call did not throw; after a failure the page stays modified and
    // can be saved again.
    SetModified(false);
    PostModuleMessage(TZVTalonData::kPatientInfoSavedNotify);
}

} // namespace qor
