/*
 * Lists the entries waiting for a signature and signs the focused one, the checked ones or a whole
 * casebook group. The base worklist frame does the loading and calls the overrides here to fetch
 * entries, apply the extra filters and fill their lists. The "Sign" choice selects the facade
 * list, and m_builtForSignFor holds the choice the filter lists were built for. Signing takes rows
 * out of the tree without a reload and then goes through AfterSigning, which brings focus, buttons
 * and preview up to date and posts a module notification.
 */
#include "Attestation_OverView.h"

#include "AttestationFacade.h"
#include "ControlHelpers.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FieldLabel.h"
#include "MessageDialogs.h"
#include "ZVFrameData.h"
#include "ZVPerson.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AttestationFacade;
using namespace AttestationFacade::Fields;

// Positions in cmbSignFor and also in kLists of FetchEntries; the three must keep the same order.
enum TSignFor { sfOwn = 0, sfContrasign = 1, sfOthers = 2 };
// Positions in cmbCreatedBy, followed by the scope texts in CreatedByChanged as well.
enum TCreatedBy { cbAll = 0, cbMe = 1, cbOther = 2 };

// The hourglass while the rows are signed.
class TWaitCursor {
public:
    // Qt stacks override cursors, so each one set needs one restore; the destructor gives it when
    // a signing call throws too.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace

TfrmAttestationOverView::TfrmAttestationOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TEntryWorklistFrame({.caption = tr("Attestations"),
                           .helpContext = kHelpContext,
                           .moduleId = TModuleID::miAttestation,
                           .personCaption = tr("Created by"),
                           .personField = kCreatedBy,
                           .openRunsDefaultMacro = true},
                          owner, bus)
{
    m_btnSign = AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnSignAll = AddTextToolButton(*ToolBar(), QStringLiteral("btnSignAll"), tr("Sign &all"));
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignSelected(); }); });
    connect(m_btnSignAll, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignAll(); }); });
    SetMessageFlags(kBusAcceptOtherSigned | kBusAcceptOtherChanged | kBusDeliverWhilePartyInactive);
    BuildOwnOptions();
}

void TfrmAttestationOverView::BuildOwnOptions()
{
    QWidget* panel = OptionsPanel();
    AddLeadingOption(new QLabel(tr("Sign"), panel));
    m_cmbSignFor = Named(new QComboBox(panel), QStringLiteral("cmbSignFor"));
    m_cmbSignFor->addItems({tr("Sign my own"), tr("Contrasign for"), tr("Sign for others")});
    AddLeadingOption(m_cmbSignFor);
    // Qt emits activated for the user's choices only, so the setCurrentIndex calls in
    // InitializeFrame and ListFilled start no reload.
    connect(m_cmbSignFor, &QComboBox::activated, this, [this] { ReportingFailures([this] { SignForChanged(); }); });

    // The label is handed back only where ApplySignForState has to enable and disable it along
    // with its combo box.
    const auto addList = [&](const QString& caption, const char* name, QLabel** label = nullptr) {
        auto* combo = Named(new QComboBox(panel), QString::fromLatin1(name));
        auto* text = NewFieldLabel(caption, *combo);
        AddTrailingOption(text);
        AddTrailingOption(combo);
        if (label)
            *label = text;
        return combo;
    };
    m_cmbSignForName = addList(tr("Sign for:"), "cmbSignForName", &m_lblSignForName);
    m_cmbCreatedBy = addList(tr("Created by:"), "cmbCreatedBy");
    m_cmbCreatedBy->addItems({tr("All"), tr("Me"), tr("Other")});
    m_cmbInfoType = addList(tr("Module/Type of info"), "cmbInfoType");
    // "All" must stay at index 0: the filters recognise it by position, not by its data.
    m_cmbSignForName->addItem(tr("All"), 0);
    m_cmbInfoType->addItem(tr("All"), 0);
    connect(m_cmbCreatedBy, &QComboBox::activated, this, [this] { ReportingFailures([this] { CreatedByChanged(); }); });
    for (QComboBox* combo : {m_cmbSignForName, m_cmbInfoType})
        connect(combo, &QComboBox::activated, this, [this] { ReportingFailures([this] { Reload(); }); });
}

void TfrmAttestationOverView::InitializeFrame()
{
    m_cmbSignFor->setCurrentIndex(sfOwn);
    m_cmbCreatedBy->setCurrentIndex(cbAll);
    // Matches no position of the combo box, so the next load builds the filter lists even if the
    // "Sign" choice is unchanged.
    m_builtForSignFor = -1;
    // Sets the enabled states before the base class starts, since the filters read them.
    ApplySignForState();
    TEntryWorklistFrame::InitializeFrame();
}

void TfrmAttestationOverView::RefreshData()
{
    // A refresh starts the filter lists over, which drops modules and owners that no longer have
    // entries and puts both filters back to "All".
    m_builtForSignFor = -1;
    TEntryWorklistFrame::RefreshData();
}

std::unique_ptr<DataSet> TfrmAttestationOverView::FetchAccess()
{
    const FacadeSession session = SessionFrameData().Facade();
    return FacadeProxy::Call(session, GetJournalTypeAccess, session.unitId);
}

// Empties the two filter lists and returns true when the "Sign" choice is not the one they were
// built for. A reload after a change of filter keeps them, as clearing them would lose what the
// user just chose.
bool TfrmAttestationOverView::BeginsRebuild()
{
    if (m_cmbSignFor->currentIndex() == m_builtForSignFor)
        return false;
    m_cmbSignForName->clear();
    m_cmbSignForName->addItem(tr("All"), 0);
    m_cmbInfoType->clear();
    m_cmbInfoType->addItem(tr("All"), 0);
    m_builtForSignFor = m_cmbSignFor->currentIndex();
    return true;
}

std::unique_ptr<DataSet> TfrmAttestationOverView::FetchEntries()
{
    static constexpr FacadeOp<FacadeDataSet()> kLists[] = {GetOwnUnsigned, GetToContrasign, GetToSignForOthers};
    // The clamp turns a combo box without a selection, -1, into the user's own list.
    return FacadeProxy::Call(SessionFrameData().Facade(), kLists[std::clamp(m_cmbSignFor->currentIndex(), 0, 2)]);
}

int TfrmAttestationOverView::LoginDataId() const
{
    return FrameData() ? FrameData()->LoginUser().DataID() : -1;
}

// Entries name their owner by data ID, while cmbSignForName carries user IDs, so one must be
// converted before they are compared.
int TfrmAttestationOverView::UserIdOfDataId(int userDataId) const
{
    return FrameData() ? FrameData()->GetUserByDataID(userDataId).ID() : -1;
}

// A disabled combo box may still show an earlier choice, so it does not count as a filter.
// PassesOwnFilters applies the same rule, and the two must change together.
bool TfrmAttestationOverView::HasOwnFilters() const
{
    return m_cmbInfoType->currentIndex() > 0 || (m_cmbCreatedBy->isEnabled() && m_cmbCreatedBy->currentIndex() > 0) ||
           (m_cmbSignForName->isEnabled() && m_cmbSignForName->currentIndex() > 0);
}

bool TfrmAttestationOverView::PassesOwnFilters(const Record& record) const
{
    if (m_cmbInfoType->currentIndex() > 0 && record[kModuleID].AsInteger() != m_cmbInfoType->currentData().toInt())
        return false;
    if (m_cmbCreatedBy->isEnabled() && m_cmbCreatedBy->currentIndex() > 0) {
        const bool byMe = record[kCreatedBy].AsInteger() == LoginDataId();
        // With "Me" chosen an entry by the user passes, as true equals true; with "Other" the same
        // entry gives true against false and is left out.
        if (byMe != (m_cmbCreatedBy->currentIndex() == cbMe))
            return false;
    }
    return !m_cmbSignForName->isEnabled() || m_cmbSignForName->currentIndex() <= 0 ||
           UserIdOfDataId(record[kOwnedBy].AsInteger()) == m_cmbSignForName->currentData().toInt();
}

// Makes the module of the entry a filter choice on each call, but its owner only while the lists
// are rebuilt.
void TfrmAttestationOverView::EntryAdded(DataSet& entry, bool rebuild)
{
    const int moduleId = entry.FieldByName(kModuleID).AsInteger();
    AddItemOnce(*m_cmbInfoType, ModuleCaption(moduleId), moduleId);
    if (rebuild && FrameData()) {
        const TZVPerson& owner = FrameData()->GetUserByDataID(entry.FieldByName(kOwnedBy).AsInteger());
        AddItemOnce(*m_cmbSignForName, owner.Name(), owner.ID());
    }
}

void TfrmAttestationOverView::ListFilled(bool rebuild)
{
    if (rebuild) {
        m_cmbSignForName->setCurrentIndex(0);
        m_cmbInfoType->setCurrentIndex(0);
        SortAfterFirst(*m_cmbJournalSelect);
    }
    // A load that keeps the lists can still meet a module new to them.
    SortAfterFirst(*m_cmbInfoType);
}

// Exactly one of the two person filters is on: the user's own entries are narrowed by who created
// them, the others by whom they are signed for.
void TfrmAttestationOverView::ApplySignForState()
{
    const bool forOthers = m_cmbSignFor->currentIndex() != sfOwn;
    m_cmbSignForName->setEnabled(forOthers);
    m_lblSignForName->setEnabled(forOthers);
    m_cmbCreatedBy->setEnabled(!forOthers);
}

void TfrmAttestationOverView::SignForChanged()
{
    ApplySignForState();
    Reload();
}

void TfrmAttestationOverView::CreatedByChanged()
{
    static const char* const kScopes[] = {nullptr, "Records created by me", "Records created by others"};
    QString caption = QStringLiteral(" ") + tr("Attestations");
    // The first scope is null, so "All" leaves the plain caption; "Me" gives "
    // Attestations-Records created by me" before translation.
    if (const char* scope = kScopes[std::clamp(m_cmbCreatedBy->currentIndex(), 0, 2)])
        caption += u'-' + tr(scope);
    SetCaptionBarText(caption);
    Reload();
}

void TfrmAttestationOverView::UpdateOwnButtons(const TZVTreeListRow* focused)
{
    const bool entry = IsEntryRow(focused);
    m_btnSign->setEnabled(entry);
    // A group row without a casebook type in its cell cannot be signed as a whole; SignAll makes
    // the same test again.
    m_btnSignAll->setEnabled(!entry && focused && focused->GetIsGroup() && !Cell(focused, colJournalTypeID).isEmpty());
}

// The version comes from the list, so the call names the one the user sees there.
void TfrmAttestationOverView::Sign(const TZVTreeListRow& row)
{
    FacadeProxy::Call(SessionFrameData().Facade(), SignDataRow, Cell(&row, colDataRowID).toInt(), Cell(&row, colVersion).toInt());
}

// Checked rows go first: if there are any, the focused row is signed only when it is checked too.
void TfrmAttestationOverView::SignSelected()
{
    TZVTreeList& list = *List();
    const bool signChecked = list.GetCheckedCount() > 0;
    if (signChecked) {
        const TWaitCursor wait;
        list.BeginUpdate();
        // Ends the update on an exception as well, and before the cursor is restored, since locals
        // are destroyed in reverse order.
        const auto endUpdate = qScopeGuard([&list] { list.EndUpdate(); });
        // Runs from the last row up, because a removal shifts only the rows below, which are done.
        for (int index = list.GetRowCount() - 1; index >= 0; --index) {
            // A removal can take emptied groups along. With group 0 and its only entry 1, removing
            // 1 leaves no rows, and index 0 is then past the end.
            if (index >= list.GetRowCount())
                continue;
            const TZVTreeListRow* row = list.GetRow(index);
            if (!row->GetChecked() || !IsEntryRow(row))
                continue;
            Sign(*row);
            RemoveWithEmptiedAncestors(index);
        }
    }
    // After checked rows the first remaining row gets the focus, or none when the list has become
    // empty.
    TZVTreeListRow* focus = list.GetRowCount() > 0 ? list.GetRow(0) : nullptr;
    if (TZVTreeListRow* row = Focused(); !signChecked && IsEntryRow(row)) {
        // The row to focus stays in the list: it is outside the rows removed with this one.
        focus = RowAfterRemoving(row);
        // Signed before it is removed, so a call that throws leaves the entry in the list.
        Sign(*row);
        RemoveWithEmptiedAncestors(row->GetAbsoluteIndex());
    }
    AfterSigning(focus);
}

void TfrmAttestationOverView::SignAll()
{
    TZVTreeList& list = *List();
    TZVTreeListRow* group = Focused();
    if (!group || !group->GetIsGroup() || Cell(group, colJournalTypeID).isEmpty())
        return;
    // Looked up while the group still has its place in the tree.
    TZVTreeListRow* focus = RowAfterRemoving(group);
    try {
        // The cursor and the update guard live inside the try block, so both are undone before the
        // catch block runs AfterSigning.
        const TWaitCursor wait;
        list.BeginUpdate();
        const auto endUpdate = qScopeGuard([&list] { list.EndUpdate(); });
        const int first = group->GetAbsoluteIndex();
        // The children follow their group: for a group at 4 with three children the rows 7, 6 and
        // 5 are handled. Nothing is removed in the loop, so the indexes stay valid.
        for (int index = first + group->GetChildCount(); index > first; --index) {
            const TZVTreeListRow* row = list.GetRow(index);
            if (row && row->GetEnabled() && IsEntryRow(row))
                Sign(*row);
        }
        RemoveWithEmptiedAncestors(first);
    } catch (...) {
        // The group stays; the list still ends its update and follows the rows signed so far.
        AfterSigning(group);
        throw;
    }
    AfterSigning(focus);
}

// The focus is set first, since the buttons depend on the focused row. The row may be null, when
// the list is empty.
void TfrmAttestationOverView::AfterSigning(TZVTreeListRow* focus)
{
    FocusRow(focus);
    List()->setFocus();
    UpdateToolBar();
    ShowPreview();
    PostModuleNotify(-1);
}

void TfrmAttestationOverView::DoDataRowSigned(TModuleID senderModuleID, int dataRowID)
{
    TEntryWorklistFrame::DoDataRowSigned(senderModuleID, dataRowID);
    const int index = List()->FindRow(colDataRowID, QString::number(dataRowID));
    // The signed row may not be listed, for instance because a filter leaves it out; then there is
    // nothing to remove.
    if (index >= 0)
        RemoveWithEmptiedAncestors(index);
    UpdateToolBar();
}

void TfrmAttestationOverView::OnIntSrvPartyChanged(int journalTypeID)
{
    TEntryWorklistFrame::OnIntSrvPartyChanged(journalTypeID);
    RefillPatients();
}

void TfrmAttestationOverView::DoWorkForChanged(const TZVParty* party)
{
    TEntryWorklistFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

} // namespace qor
