/*
 * Shows a patient's economy data in three drop-downs and a text field and writes the edits back as
 * one row. Loading fills the drop-downs first and then selects the patient's values in them, all
 * under a busy scope so that the change signals don't mark the page modified. The loaded row
 * doubles as the sign that the page is loaded: activation loads only without it, and saving or
 * cancelling drops it. The card's calls and the dialog's OK share one check before anything is
 * stored.
 */
#include "EconomyDk_PatientAttributes.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "EDkClientFacade.h"
#include "EDkDataSetCombo.h"
#include "EconomyDk.h"
#include "EconomyDk_Data.h"
#include "MessageDialogs.h"
#include "PartyServices.h"
#include "ZVParty.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

QString DescriptionOf(const TTypedADODataSet& rows)
{
    return rows.Rows().FieldByName(QStringLiteral("Description")).AsString();
}

// The one-character code of a combo's selected group; none without a selection.
QChar SelectedCode(TDataSetCombo& combo, const char* codeField)
{
    // SelectedRow is null without a selection. Both that and an empty field end as a null QChar,
    // while a field "A" gives 'A'.
    const TTypedADODataSet* row = combo.SelectedRow();
    const QString code = row ? row->Rows().FieldByName(QString::fromLatin1(codeField)).AsString() : QString();
    return code.isEmpty() ? QChar() : code.front();
}

void SelectCode(TDataSetCombo& combo, const char* codeField, QChar code)
{
    // A null code matches no row, so a patient without a stored group gets no selection rather
    // than the first group in the list.
    combo.SelectFirst([&](const TTypedADODataSet& rows) {
        return !code.isNull() && rows.Rows().FieldByName(QString::fromLatin1(codeField)).AsString() == QString(code);
    });
}

// The input fault shown as an error; the control takes the focus.
bool InputError(const QString& text, QWidget& control)
{
    ShowMessageDlg(text, MsgDlgType::mtError, mbOK);
    control.setFocus();
    return false;
}

} // namespace

TfrmEconomyDkPatientAttributes::TfrmEconomyDkPatientAttributes(TZVEconomyDkData& module, QWidget* owner)
    : TZVPatientPropertyFrame(owner), m_module(module),
      m_patientGroup(Named(new TDataSetCombo(this), QStringLiteral("cbxPatientGroup"))),
      m_healthInsuranceGroup(Named(new TDataSetCombo(this), QStringLiteral("cbxHealthInsuranceGroup"))),
      m_agreement(Named(new TDataSetCombo(this), QStringLiteral("cbxAgreement"))),
      m_billStatisticValue(Named(new QLineEdit(this), QStringLiteral("edtBillStatisticValue")))
{
    SetPageCount(1);
    // The field takes no more than the full size, which leaves CheckPage only the shorter texts to
    // refuse.
    m_billStatisticValue->setMaxLength(EDkClientFacade::kStatisticValueSize);
    auto* form = new QFormLayout;
    form->addRow(tr("Patientgroup"), m_patientGroup);
    form->addRow(tr("Healthinsurancegroup"), m_healthInsuranceGroup);
    form->addRow(tr("Agreement"), m_agreement);
    form->addRow(tr("Bill statistic value"), m_billStatisticValue);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    // Only the agreement may be left empty, so it alone gets the filter that lets the Delete key
    // clear it.
    m_agreement->installEventFilter(this);
    // Connected to SetDirty, which tells the user's changes from those of a load by whether the
    // frame is idle.
    for (TDataSetCombo* combo : {m_patientGroup, m_healthInsuranceGroup, m_agreement})
        connect(combo, &QComboBox::currentIndexChanged, this, &TfrmEconomyDkPatientAttributes::SetDirty);
    connect(m_billStatisticValue, &QLineEdit::textChanged, this, &TfrmEconomyDkPatientAttributes::SetDirty);
}

TfrmEconomyDkPatientAttributes::~TfrmEconomyDkPatientAttributes() = default;

QString TfrmEconomyDkPatientAttributes::GetPageCaption(int pageIndex) const
{
    return pageIndex == 0 ? tr("Economy (Dk)") : QString();
}

void TfrmEconomyDkPatientAttributes::ActivatePage()
{
    // Coming back to a loaded page must not load again, as that would overwrite input not yet
    // saved.
    if (!m_patientData)
        LoadPatientData(PatientID());
    TZVPatientPropertyFrame::ActivatePage();
}

void TfrmEconomyDkPatientAttributes::RefreshPage()
{
    TZVPatientPropertyFrame::RefreshPage();
    LoadPatientData(m_patientId);
    // The reload has replaced the input with the stored values, so nothing is left to save.
    SetModified(false);
}

bool TfrmEconomyDkPatientAttributes::ValidatePage()
{
    // An untouched page passes unchecked; otherwise a patient who has no groups yet would fail
    // here without any edit. Once something is changed, even the statistic value alone, both
    // groups are required.
    return !Modified() || CheckPage();
}

void TfrmEconomyDkPatientAttributes::SavePage()
{
    // ValidatePage belongs before this call: the loaded row is dropped below whatever
    // StorePatientData returns.
    if (Modified())
        StorePatientData();
    FreePatientData();
}

void TfrmEconomyDkPatientAttributes::CancelPage()
{
    FreePatientData();
}

void TfrmEconomyDkPatientAttributes::LoadPatientData(int patientId)
{
    // Filling and selecting change the combos' current index; while the scope lasts SetDirty
    // ignores those signals.
    const TZVFrameBusyScope busy(*this);
    TEconomyDk& economy = m_module.GetEconomyDk();
    m_patientGroup->Fill(economy.GetPatientGroups(), DescriptionOf);
    m_healthInsuranceGroup->Fill(economy.GetHealthInsuranceGroups(), DescriptionOf);
    // Without a party or its frame data the agreements are asked for user 0.
    const IFrameDataServices* frameData = m_module.Party() ? m_module.Party()->FrameData() : nullptr;
    FillAgreementCombo(*m_agreement, economy.GetUserAgreements(frameData ? frameData->LoginUser().ID() : 0));
    // Kept for RefreshPage, which loads the same patient again, and for WritePatientData, which
    // puts it in the row.
    m_patientId = patientId;
    m_patientData = economy.GetPatientData(patientId);
    // Has to follow the fills, since a value can only be selected among rows already in its
    // drop-down.
    ShowPatientData();
}

void TfrmEconomyDkPatientAttributes::ShowPatientData()
{
    const TZVFrameBusyScope busy(*this);
    m_patientData->Rows().First();
    SelectCode(*m_patientGroup, "PatientGroup", m_patientData->Get(TPatientData::PatientGroup));
    SelectCode(*m_healthInsuranceGroup, "HealthInsuranceGroup", m_patientData->Get(TPatientData::HealthInsuranceGroup));
    SelectAgreement(*m_agreement, m_patientData->Get(TPatientData::AgreementID));
    m_billStatisticValue->setText(m_patientData->Get(TPatientData::BillStatisticValue));
}

bool TfrmEconomyDkPatientAttributes::CheckPage()
{
    // The checks stop at the first fault, so one message is shown per call, and the statistic
    // value is looked at only when both groups are chosen.
    if (!m_patientGroup->SelectedRow())
        return InputError(tr("You must choose a ") + tr("PatientGroup"), *m_patientGroup);
    if (!m_healthInsuranceGroup->SelectedRow())
        return InputError(tr("You must choose a ") + tr("HealtInsuranceGroup"), *m_healthInsuranceGroup);
    // With a size of 6, "" and "ABC123" pass while "ABC12" is refused.
    const qsizetype size = m_billStatisticValue->text().size();
    if (size != 0 && size != EDkClientFacade::kStatisticValueSize)
        return InputError(tr("Statistic value must be empty or 6 characters"), *m_billStatisticValue);
    return true;
}

void TfrmEconomyDkPatientAttributes::WritePatientData()
{
    DataSet& rows = m_patientData->Rows();
    rows.First();
    rows.Edit();
    m_patientData->Set(TPatientData::PatientID, m_patientId);
    m_patientData->Set(TPatientData::PatientGroup, SelectedCode(*m_patientGroup, "PatientGroup"));
    m_patientData->Set(TPatientData::HealthInsuranceGroup, SelectedCode(*m_healthInsuranceGroup, "HealthInsuranceGroup"));
    const TAgreements* agreement = SelectedAgreement(*m_agreement);
    // 0 stands for no agreement; after such a save the stored data has no agreement value.
    m_patientData->Set(TPatientData::AgreementID, agreement ? agreement->Get(TAgreements::AgreementID) : 0);
    m_patientData->Set(TPatientData::BillStatisticValue, m_billStatisticValue->text());
    rows.Post();
    // The row goes whole, also when the edits gave it back its stored values.
    rows.MarkModified();
}

bool TfrmEconomyDkPatientAttributes::StorePatientData()
{
    // Checked here too, because the dialog calls this without ValidatePage.
    if (!CheckPage())
        return false;
    WritePatientData();
    m_module.GetEconomyDk().SavePatientData(*m_patientData);
    // Reset only after the save, so that a save that throws leaves the page modified and its input
    // still to be stored.
    SetModified(false);
    return true;
}

void TfrmEconomyDkPatientAttributes::FreePatientData()
{
    for (TDataSetCombo* combo : {m_patientGroup, m_healthInsuranceGroup, m_agreement})
        combo->ClearRows();
    // Without the row the next ActivatePage loads afresh. WritePatientData and ShowPatientData
    // need it, so neither may run until then.
    m_patientData.reset();
}

void TfrmEconomyDkPatientAttributes::SetDirty()
{
    // The frame is busy while a load sets the controls; only changes made while it is idle count
    // as edits.
    if (!IsIdle())
        return;
    SetModified(true);
    NotifyModified();
}

bool TfrmEconomyDkPatientAttributes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_agreement && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Index -1 raises the same change signal as a choice in the list, so clearing a selected
        // agreement marks the page modified.
        m_agreement->setCurrentIndex(-1);
        // The key is used up here and doesn't reach the combo.
        return true;
    }
    return TZVPatientPropertyFrame::eventFilter(watched, event);
}

} // namespace qor::economydk
