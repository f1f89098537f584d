/*
 * Runs the part of a lab result editor that lies around its groups and lines: start, head, saving
 * and signing. InitializeFrame fills the lists, then loads a stored result, takes over an order's
 * data or starts empty; the derived editor supplies the rest through virtual methods. The
 * recordsets fetched at the start stay in m_result, and StoreResult writes the head and the groups
 * back into that same set before it goes to the facade. The row id and version read on loading are
 * the keys for saving and signing. AddHeadRows has to run before InitializeFrame, which uses the
 * lists it creates.
 */
#include "LabResultEditFrame.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ExamCodes.h"
#include "FacadeProxy.h"
#include "ModuleParamCommand.h"
#include "ZVAutoCorrection.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;

// Command parameter with the id of the order a new result answers; InitializeFrame ignores it when
// a stored result is edited.
const QString kOrderParam = QStringLiteral("DataRowId");

QString TextOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

QStringList NamesOf(const INameValuePtr& codes)
{
    QStringList names;
    codes->AddNamesTo(names);
    return names;
}

// Stores an empty value as null, so a cleared LID or status does not remain as empty text.
void SetOrClear(DataSet& row, const QString& field, const QString& value)
{
    if (value.isEmpty())
        row.FieldByName(field).Clear();
    else
        row.FieldByName(field).SetAsString(value);
}

// An absent value leaves the field untouched, while a present but empty one overwrites it with
// empty text.
void SetGiven(DataSet& row, const QString& field, const std::optional<QString>& value)
{
    if (value)
        row.FieldByName(field).SetAsString(*value);
}

// The place of a result set being saved.
struct TResultSaveTarget {
    // Chooses between appending and editing, and whether the group and line rows get null keys.
    bool isNew = true;
    // Together with version, the key of the stored result; neither is used while isNew is true.
    int dataRowId = -1;
    int version = -1;
    int orderId = -1; // a new result answering that order
};

// Appends the new result row for the party (with the order it answers) or edits the stored one,
// enters the entry and the signer (the care provider when signing, else none) and posts it.
void WriteResultHead(DataSet& result, const TResultSaveTarget& target, const TZVParty& party, int unitId,
                     const TResultHeadEntry& entry, bool sign)
{
    if (target.isNew) {
        AppendNewRow(result, party, unitId);
        if (target.orderId >= 0)
            result.FieldByName(kOrderDataRowID).SetAsInteger(target.orderId);
    } else {
        // Edit works on the current row, so the cursor is put on the result row first.
        result.First();
        result.Edit();
    }
    // An unsigned save also removes a signer stored earlier.
    if (sign)
        result.FieldByName(QStringLiteral("SignedBy")).SetAsInteger(party.CareLiable().DataID());
    else
        result.FieldByName(QStringLiteral("SignedBy")).Clear();
    if (entry.referredBy)
        result.FieldByName(kReferredBy).SetAsInteger(*entry.referredBy);
    if (entry.stripChange)
        WriteStripChange(result, *entry.stripChange);
    SetGiven(result, kAnamnesis, entry.anamnesis);
    SetGiven(result, kObserversComment, entry.observersComment);
    result.FieldByName(kComment).SetAsString(entry.comment);
    // Codes are trimmed before the test for empty, so a status of blanks ends up as null. The
    // priority below has no such case and is written even when empty.
    SetOrClear(result, kStatus, entry.statusCode.trimmed());
    result.FieldByName(kPriority).SetAsString(entry.priorityCode.trimmed());
    SetOrClear(result, kLID, entry.lid.trimmed());
    result.Post();
    // A new version even when only the lines changed.
    result.MarkModified();
}

// Replaces the set's groups and lines by the editor's, gives a new result the laboratory of the
// unit's list and saves the set; answers the DataRowID. Facade errors pass.
int SaveResultSet(const FacadeSession& session, LabFacade::ResultSet& set, const TResultGroups& groups,
                  const TResultSaveTarget& target, DataSet& labs, int addressId)
{
    // The names follow the order of the set's recordsets, which is also the order SaveResult takes
    // them in.
    auto& [result, groupRows, lineRows, labAddress, medication, copyTo] = set;
    // WriteGroups appends, so the loaded rows must go first: a result with three lines saved
    // unchanged would otherwise carry six.
    EmptyRows(*groupRows);
    EmptyRows(*lineRows);
    WriteGroups(groups, *groupRows, *lineRows, target.isNew ? QVariant() : QVariant(target.dataRowId),
                target.isNew ? QVariant() : QVariant(target.version));
    // An edited result keeps the laboratory address it was loaded with.
    if (target.isNew)
        CopyLabAddress(labs, addressId, *labAddress);
    return FacadeProxy::Call(session, LabFacade::SaveResult, *result, *groupRows, *lineRows, *labAddress, *medication, *copyTo);
}

} // namespace

TLabResultEditFrame::TLabResultEditFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TLabEditFrame(owner, bus, tr("New lab result"), {tr("No labs"), tr("No analysis-register")})
{
    (new QVBoxLayout(BackPanel()))->addWidget(m_strip);
}

// The laboratory list comes from the base frame and is only placed here; the other four editors
// are created here.
void TLabResultEditFrame::AddHeadRows(QFormLayout& head, QWidget* parent)
{
    m_edtLID = Named(new QLineEdit(parent), QStringLiteral("edtLID"));
    m_memComment = Named(new QPlainTextEdit(parent), QStringLiteral("memComment"));
    m_memComment->setMaximumHeight(60);
    AutoCorrection().Attach(m_memComment);
    m_cmbStatus = Named(new QComboBox(parent), QStringLiteral("cmbStatus"));
    m_cmbPriority = Named(new QComboBox(parent), QStringLiteral("cmbPriority"));
    AddLabelledRow(head, tr("Laboratory:"), m_cmbLab);
    AddLabelledRow(head, tr("LID:"), m_edtLID);
    AddLabelledRow(head, tr("Comment:"), m_memComment);
    AddLabelledRow(head, tr("Status:"), m_cmbStatus);
    AddLabelledRow(head, tr("Priority:"), m_cmbPriority);
    // textChanged and currentIndexChanged also fire when the program sets a value. The idle test
    // keeps loading from marking the frame as changed.
    const auto changed = [this] {
        if (IsIdle())
            MarkModified();
    };
    connect(m_edtLID, &QLineEdit::textEdited, this, changed);
    connect(m_memComment, &QPlainTextEdit::textChanged, this, changed);
    for (QComboBox* list : {m_cmbStatus, m_cmbPriority})
        connect(list, &QComboBox::currentIndexChanged, this, changed);
}

void TLabResultEditFrame::InitializeFrame()
{
    TLabEditFrame::InitializeFrame();
    TZVModuleParamCommand command(Params());
    const QString order = command.ParamList().GetParam(kOrderParam).trimmed();
    // A new result with the parameter "57" gets order id 57; without the parameter, or when
    // editing, the id is -1 and no order is linked.
    m_orderId = ViewState() == TViewState::vsNew && !order.isEmpty() ? order.toInt() : -1;
    {
        // The lists must be filled before a result or order is shown, because setCurrentText on a
        // list that is not editable selects an existing item and ignores unknown text.
        const TZVFrameBusyScope busy(*this);
        m_cmbStatus->addItems(NamesOf(CoExamCodes::GetReplyStatusCodes()));
        m_cmbPriority->addItems(NamesOf(CoExamCodes::GetPriorityCodes()));
        m_cmbPriority->setCurrentIndex(0);
        FillLists();
    }
    if (ViewState() == TViewState::vsEdit) {
        SetCaption(tr("Edit lab result"));
        LoadResult(command.DataRowID());
    } else {
        // StoreResult writes into the recordsets of m_result, so a new result needs its empty set
        // before anything can be saved.
        m_result = FacadeProxy::Call(Session(), lab::NewResult);
        if (m_orderId >= 0)
            LoadFromOrder(m_orderId);
        else
            StartWithoutOrder();
    }
    UpdateToolBar();
}

void TLabResultEditFrame::LoadResult(int dataRowId)
{
    const TZVFrameBusyScope busy(*this);
    m_result = FacadeProxy::Call(Session(), lab::GetResult, dataRowId);
    auto& [result, groups, lines, labAddress, medication, copyTo] = m_result;
    // With no such result the frame closes, and the row id and version keep their -1.
    if (result->IsEmpty()) {
        CloseFrame();
        return;
    }
    result->First();
    m_dataRowId = dataRowId;
    m_version = result->FieldByName(kVersion).AsInteger();
    ShowStrip(*result);
    ShowLaboratory(*labAddress);
    m_edtLID->setText(TextOf(*result, kLID));
    // The row holds codes and the list shows names; HeadEntry makes the opposite conversion when
    // saving.
    m_cmbPriority->setCurrentText(CoExamCodes::GetPriorityCodes()->FindName(TextOf(*result, kPriority).trimmed()));
    m_cmbStatus->setCurrentText(CoExamCodes::GetReplyStatusCodes()->FindName(TextOf(*result, kStatus).trimmed()));
    m_memComment->setPlainText(TextOf(*result, kComment));
    ShowResult();
}

void TLabResultEditFrame::LoadFromOrder(int orderId)
{
    {
        const TZVFrameBusyScope busy(*this);
        lab::OrderSet set = FacadeProxy::Call(Session(), lab::GetOrder, orderId);
        // Position 0 of the order set is the order's own row, and position 3 is its laboratory
        // address.
        DataSet& order = *std::get<0>(set);
        if (order.IsEmpty()) {
            CloseFrame();
            return;
        }
        order.First();
        ShowLaboratory(*std::get<3>(set));
        m_cmbPriority->setCurrentText(CoExamCodes::GetPriorityCodes()->FindName(TextOf(order, kPriority).trimmed()));
        m_memComment->setPlainText(TextOf(order, kComment));
        ShowOrder(set);
    }
    // Marked once idle, so that an untouched result from an order can be saved at once.
    MarkModified();
}

// Selects the stored laboratory if the list has it. Otherwise its name becomes an extra item, the
// list is locked and the address id is kept for StoreResult. Without an address row the id is -1.
void TLabResultEditFrame::ShowLaboratory(DataSet& labAddress)
{
    labAddress.First();
    const int addressId = labAddress.IsEmpty() ? -1 : labAddress.FieldByName(kAddressID).AsInteger();
    if (FillLabs(addressId, false)) {
        ShowEntry(*CurrentEntry());
        return;
    }
    m_cmbLab->addItem(TextOf(labAddress, kName));
    m_cmbLab->setEnabled(false);
    m_addressId = addressId;
    ShowLabByName();
}

// Leaves referrer, anamnesis and observer's comment absent, so unless the caller fills them in,
// WriteResultHead keeps what the row has.
TResultHeadEntry TLabResultEditFrame::HeadEntry() const
{
    TResultHeadEntry entry;
    entry.comment = m_memComment->toPlainText();
    entry.statusCode = CoExamCodes::GetReplyStatusCodes()->GetValue(m_cmbStatus->currentText());
    entry.priorityCode = CoExamCodes::GetPriorityCodes()->GetValue(m_cmbPriority->currentText());
    entry.lid = m_edtLID->text();
    entry.stripChange = StripChangeOf(*m_strip);
    return entry;
}

void TLabResultEditFrame::StoreResult(const TResultHeadEntry& entry, const TResultGroups& groups)
{
    // Taken before the save, because m_dataRowId is overwritten by the answer; isNew then still
    // tells which announcement is due.
    const TResultSaveTarget target{ViewState() == TViewState::vsNew, m_dataRowId, m_version, m_orderId};
    WriteResultHead(*std::get<0>(m_result), target, *Party(), Session().unitId, entry, m_signRequested);
    m_dataRowId = SaveResultSet(Session(), m_result, groups, target, *m_labs, m_addressId);
    if (target.isNew)
        PostDataRowAdded();
    else
        PostDataRowChanged(m_dataRowId);
    // Reached after a successful save; an error passed on by the facade leaves the frame marked as
    // changed and the row unannounced.
    ClearModified();
}

// The inner step holds sign by reference, so it must not run after the caller's object is gone.
// The signing is announced once the facade call has returned without an error.
void TLabResultEditFrame::SignWith(const LabFacade::Op<void(int dataRowId, int version)>& sign)
{
    SignAndClose([this, &sign] {
        FacadeProxy::Call(Session(), sign, m_dataRowId, m_version);
        PostDataRowSigned(m_dataRowId);
    });
}

} // namespace qor
