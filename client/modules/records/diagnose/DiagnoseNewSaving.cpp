// The diagnosis editor's data side: loading a stored diagnosis, copying handed-over ones,
// writing the chosen list as diagnosis rows, signing and the bus posts.
#include "DataSet.h"
#include "DataSetField.h"
#include "DiagnoseFacade.h"
#include "DiagnoseRowTexts.h"
#include "Diagnose_Data.h"
#include "Diagnose_New.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleMessage.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeListRow.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qor {

namespace {

using namespace DiagnoseFacade;
using namespace DiagnoseFacade::Fields;

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// The complement rule of the register item; "N" unless exactly one item is found.
QString ItemRule(const FacadeSession& session, int diaItemId)
{
    const std::unique_ptr<DataSet> item = FacadeProxy::Call(session, GetDiagnoseItem, diaItemId);
    if (item->RecordCount() != 1)
        return kComplementOptional;
    item->First();
    return Text(*item, kForceLink);
}

} // namespace

void TfrmDiagnoseNew::LoadDiagnoseRow(int dataRowID)
{
    m_dataRowID = dataRowID;
    const FacadeSession session = Module().Session();
    auto [diagnose, complements] = FacadeProxy::Call(session, GetDiagnose, dataRowID);
    m_newDia = std::move(diagnose);
    m_newCompDia = std::move(complements);
    m_newDia->First();
    if (m_newDia->IsEmpty())
        return;
    const int itemId = m_newDia->FieldByName(kDiaItemId).AsInteger();
    const QString rule = ItemRule(session, itemId);
    TZVFrameBusyScope busy(*this);
    m_strip->LoadFromRow(*m_newDia);
    const bool edit = ViewState() == TViewState::vsEdit;
    const bool chronic = edit && m_newDia->FieldByName(kChronicDia).AsBoolean();
    TZVTreeListRow* row = m_chosen->AddDiagnose({.name = Text(*m_newDia, kName),
                                                 .code = Text(*m_newDia, kCode),
                                                 .comment = Text(*m_newDia, kComment),
                                                 .listId = Text(*m_newDia, kDiaListId),
                                                 .chronicYear = edit ? Text(*m_newDia, kChronicYear) : QString(),
                                                 .chronic = chronic,
                                                 .main = edit && m_newDia->FieldByName(kMainDia).AsBoolean(),
                                                 .secondary = edit && m_newDia->FieldByName(kSecDia).AsBoolean(),
                                                 .forceLink = rule,
                                                 .itemId = itemId,
                                                 .regAsVisit = !chronic});
    for (m_newCompDia->First(); !m_newCompDia->Eof(); m_newCompDia->Next())
        m_chosen->AddComplement(*row, {.name = Text(*m_newCompDia, kName),
                                       .code = Text(*m_newCompDia, kCode),
                                       .listId = Text(*m_newDia, kDiaListId),
                                       .itemId = itemId,
                                       .regAsVisit = false});
    m_chosen->Focus(row);
    ShowRegisterName(m_newDia->FieldByName(kDiaListId).AsInteger());
    ShowChosenDetails();
    EnableDetails(true);
    if (edit && chronic) {
        m_cbxVisit->setChecked(false);
        for (QWidget* control : std::initializer_list<QWidget*>{m_cbxVisit, m_cbxMain, m_cbxSecondary})
            control->hide();
        m_cbxChronic->setEnabled(false);
    } else if (edit) {
        m_cbxVisit->setEnabled(false);
        for (QWidget* control : std::initializer_list<QWidget*>{m_cbxChronic, m_edtmSince, m_lblSince})
            control->hide();
    }
    m_chosen->ExpandAll();
}

void TfrmDiagnoseNew::CopyPendingDiagnoses()
{
    QList<int>& pending = Module().CopyDataRowIDs();
    if (ViewState() == TViewState::vsEdit || pending.isEmpty())
        return;
    const FacadeSession session = Module().Session();
    for (int id : std::as_const(pending)) {
        const auto [diagnose, complements] = FacadeProxy::Call(session, GetDiagnose, id);
        diagnose->First();
        const int registerId = diagnose->RecordCount() == 1 ? diagnose->FieldByName(kDiaListId).AsInteger() : 0;
        if (m_cbDiagnoseLists->findData(registerId) >= 0) {
            LoadDiagnoseRow(id);
            MarkModified();
        } else {
            MessageDlgWithCaption(QString(),
                                  tr("Diagnosis-register not available") + QStringLiteral("\r\n") + tr("for diagnosis: ") +
                                      (diagnose->IsEmpty() ? QString() : Text(*diagnose, kName)),
                                  MsgDlgType::mtInformation, mbOK, mbOK, 0);
        }
    }
    pending.clear();
    m_btnRemove->setEnabled(!m_chosen->IsEmpty());
}

bool TfrmDiagnoseNew::ConfirmBirthYear()
{
    const QString year = m_edtmSince->text().trimmed();
    const TZVPatient& patient = Party()->Patient();
    if (year.isEmpty() || patient.BirthDateText().isEmpty() || year.toInt() >= patient.BirthDate().date().year())
        return true;
    if (MessageDlgWithCaption(tr("Chronic since"),
                              tr("Chronic since is earlier than birthdate.") + QStringLiteral("\r\n") +
                                  tr("Do You wish to continue?"),
                              MsgDlgType::mtWarning, mbYes | mbNo, mbNo, 0) == mrYes)
        return true;
    m_edtmSince->setFocus();
    return false;
}

bool TfrmDiagnoseNew::ValidateChosen()
{
    for (TZVTreeListRow* row : m_chosen->Diagnoses()) {
        const TChosenDiagnose values = TDiagnoseChosenList::Read(*row);
        QString error;
        if (values.name.trimmed().isEmpty())
            error = tr("Diagnosis name must not be empty.");
        else if ((values.forceLink == kComplementAny || values.forceLink == kComplementLinked) && row->GetChildCount() == 0)
            error = tr("The diagnosis \"%1\" must be complemented with another diagnosis").arg(values.name);
        if (!error.isEmpty()) {
            MessageDlgWithCaption(QString(), error, MsgDlgType::mtError, mbOK, mbOK, 0);
            return false;
        }
    }
    return true;
}

bool TfrmDiagnoseNew::Save()
{
    edtmSinceExit();
    if (!ConfirmBirthYear() || m_chosen->IsEmpty() || !ValidateChosen())
        return false;
    TZVNoteEditFrame::Save();
    const bool isNew = ViewState() == TViewState::vsNew;
    std::optional<ModuleMessage::TXMLQorModuleMessage> document;
    std::optional<ModuleMessage::TXMLDiagnoseList> entries;
    if (isNew) {
        document = Party()->NewMessageDocument();
        document->Header().SetSigned(m_signOnSave);
        entries = document->Module().Diagnose();
    }
    StoreDetails();
    for (TZVTreeListRow* row : m_chosen->Diagnoses()) {
        const TChosenDiagnose values = TDiagnoseChosenList::Read(*row);
        if (values.chronic)
            SaveChosenDiagnose(*row, true, entries ? &*entries : nullptr);
        if (values.regAsVisit)
            SaveChosenDiagnose(*row, false, entries ? &*entries : nullptr);
    }
    if (isNew) {
        Events().PostNewWithData(document->OwnerDocument().ToString());
    } else {
        PostDataRowChanged(m_dataRowID);
        m_newDia->First();
        if (DiagnoseRowTexts::IsDiscontinued(*m_newDia))
            PostDataRowChanged(m_newDia->FieldByName(kCancelDataRowID).AsInteger());
    }
    ClearModified();
    return true;
}

void TfrmDiagnoseNew::SaveChosenDiagnose(TZVTreeListRow& diagnose, bool asChronic, ModuleMessage::TXMLDiagnoseList* list)
{
    const bool isNew = ViewState() == TViewState::vsNew;
    const FacadeSession session = Module().Session();
    const TZVParty& party = *Party();
    if (isNew) {
        auto [row, complements] = FacadeProxy::Call(session, GetNewDiagnose);
        m_newDia = std::move(row);
        m_newCompDia = std::move(complements);
        m_newDia->Append();
        m_newDia->FieldByName(QStringLiteral("PatientID")).SetAsInteger(party.Patient().ID());
        m_newDia->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(party.JournalTypeID());
        m_newDia->FieldByName(QStringLiteral("UnitID")).SetAsInteger(session.unitId);
        m_newDia->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(party.CareLiable().DataID());
        m_newDia->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(party.GetDataDate());
        m_newDia->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
        m_newDia->FieldByName(QStringLiteral("Private")).SetAsBoolean(party.NewRowsPrivate());
    } else {
        m_newDia->First();
        m_newDia->Edit();
        if (m_strip->IsChanged()) {
            m_newDia->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_strip->GetCareLiableID());
            m_newDia->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(m_strip->GetDataDate());
            m_newDia->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(m_strip->UseTime());
        }
    }
    Field& signedBy = m_newDia->FieldByName(QStringLiteral("SignedBy"));
    if (m_signOnSave)
        signedBy.SetAsInteger(party.CareLiable().DataID());
    else
        signedBy.Clear();
    const TChosenDiagnose values = TDiagnoseChosenList::Read(diagnose);
    m_newDia->FieldByName(kCode).SetAsString(values.code);
    m_newDia->FieldByName(kName).SetAsString(values.name);
    if (values.listId.isEmpty())
        m_newDia->FieldByName(kDiaListId).Clear();
    else
        m_newDia->FieldByName(kDiaListId).SetAsInteger(values.listId.toInt());
    const bool writtenChronic = values.chronic && asChronic;
    m_newDia->FieldByName(kChronicYear).SetAsString(writtenChronic ? values.chronicYear : QString());
    m_newDia->FieldByName(kChronicDia).SetAsBoolean(writtenChronic);
    m_newDia->FieldByName(kMainDia).SetAsBoolean(!writtenChronic && values.main);
    m_newDia->FieldByName(kSecDia).SetAsBoolean(!writtenChronic && values.secondary);
    m_newDia->FieldByName(kComment).SetAsString(values.comment);
    if (values.itemId > 0)
        m_newDia->FieldByName(kDiaItemId).SetAsInteger(values.itemId);
    m_newDia->Post();
    if (!isNew)
        for (m_newCompDia->Last(); !m_newCompDia->IsEmpty(); m_newCompDia->Last())
            m_newCompDia->Delete();
    for (int i = 0; i < diagnose.GetChildCount(); ++i) {
        const TChosenDiagnose complement = TDiagnoseChosenList::Read(*diagnose.GetChild(i));
        m_newCompDia->Append();
        m_newCompDia->FieldByName(kCode).SetAsString(complement.code);
        m_newCompDia->FieldByName(kName).SetAsString(complement.name);
        m_newCompDia->Post();
    }
    if (list) {
        ModuleMessage::TXMLDiagnose entry = list->Add();
        entry.SetName(values.name);
        entry.SetCode(values.code);
        entry.SetChronicDiagnose(writtenChronic);
        entry.SetChronicYear(writtenChronic ? values.chronicYear : QString());
        if (!writtenChronic && values.main)
            entry.SetDiagnoseType(QStringLiteral("M"));
        else if (!writtenChronic && values.secondary)
            entry.SetDiagnoseType(QStringLiteral("S"));
        entry.SetContactDiagnose(!asChronic);
        entry.SetComment(values.comment);
    }
    FacadeProxy::Call(session, SaveDiagnose, *m_newDia, *m_newCompDia);
}

void TfrmDiagnoseNew::SignStoredDiagnose()
{
    m_newDia->First();
    FacadeProxy::Call(Module().Session(), SignDiagnose, m_dataRowID,
                      m_newDia->FieldByName(QStringLiteral("Version")).AsInteger());
    PostDataRowSigned(m_dataRowID);
}

void TfrmDiagnoseNew::btnSignClick()
{
    m_signOnSave = true;
    if (ViewState() == TViewState::vsNew || IsModified())
        Save();
    else
        SignStoredDiagnose();
    CloseFrame();
}

void TfrmDiagnoseNew::btnSaveClick()
{
    if (Save())
        CloseFrame();
}

} // namespace qor
