/*
 * Shows the patient's prescriptions as a tree of groups and runs the commands on them. The
 * constructor builds tool bar, list and columns; InitializeFrame then needs the party and data
 * module to be set, because FillList loads the rows through them. Hidden columns carry each row's
 * id, version, kind and full dosage, and the commands read these back as text instead of keeping a
 * separate model. Signing, deleting and discontinuing go to the facade, post a notice per row and
 * end in Refill, which rebuilds list, preview and buttons.
 */
#include "Presc_OverView.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FormCancelDrug.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "PrescFacade.h"
#include "PrescOverviewRules.h"
#include "PrescPrint.h"
#include "PrescRowTexts.h"
#include "PrescSettings.h"
#include "Presc_Data.h"
#include "PrescriptionOverviewCells.h"
#include "PrescriptionOverviewRules.h"
#include "RegItem.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVCustomcxTreeList.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace qor {

namespace {

using namespace PrescFacade::Fields;
using Column = TfrmPrescOverView::TColumn;

constexpr int kHelpContext = 16001;
constexpr int kExternalImage = 6;

// Passed to ApplyToolBarTag to choose the rule for a button: Discontinue has its own, while New
// copy and Change dosage share one.
enum TButtonTag { tagDiscontinue = 6, tagRowAction = 8 };

// The caption is the untranslated source text. QT_TRANSLATE_NOOP only marks it for translation,
// and FillList translates it with tr() when it adds the group.
struct GroupRow {
    const char* caption;
    // Whether a current group starts expanded. The groups below "Expired" don't use it: FillList
    // passes true for them and false for "Expired" itself.
    bool open;
};
// The current groups, then "Expired" with the ended groups below it.
constexpr GroupRow kPeriodGroups[] = {
    {QT_TRANSLATE_NOOP("TfrmPrescOverView", "Continuous"), true},
    {QT_TRANSLATE_NOOP("TfrmPrescOverView", "When necessary"), true},
    {QT_TRANSLATE_NOOP("TfrmPrescOverView", "Temporary - time limited"), true},
};

// "<note> <date> by <initials>/<text before>"
QString StatusNote(const QString& note, const DataSet& row, const QString& dateField, const QString& byField,
                   const QString& before)
{
    // The older text goes last, so notes can be nested. A comment "Rash" on a discontinued row
    // becomes "Discontinued <date> by <initials>/Rash", with no blank after the slash.
    return note + u' ' + ShortDateOf(row, dateField) + u' ' + QCoreApplication::translate("TfrmPrescOverView", "by") + u' ' +
           InitialsOfUser(row.FieldByName(byField).AsInteger()) + u'/' + before;
}

} // namespace

TfrmPrescOverView::TfrmPrescOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmMedicationOverView(owner, bus, TModuleID::miPresc, colDataRowID, colJournalTypeID)
{
    StartOverview(tr("Prescriptions"), QStringLiteral("btnAvbryt"));
    SetModuleId(TModuleID::miPresc);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    AddOpenButtons();
    m_btnRenNew = AddTextToolButton(toolBar, QStringLiteral("btnRenNew"), tr("New copy..."));
    AddRowButtons({.doseChange = tr("&Change dosage..."),
                   .discontinue = tr("D&iscontinue..."),
                   .graph = tr("Grap&h"),
                   .remove = tr("&Delete")});
    AddSettingsButton(tr("Se&ttings..."));

    PlaceBelowSlideTop(*m_preview);
    QWidget* options = BuildSortAndPrintouts({.descending = QStringLiteral("rdTimeDec"),
                                              .ascending = QStringLiteral("rdTimeInc"),
                                              .printouts = QStringLiteral("cbPrintouts")},
                                             kPrescAllReport, kPrescCurrentReport);
    PlaceOverviewList(*m_list, options, m_preview);
    SetupColumns();
    // The data row id identifies a row across refills, whereas its position changes with sorting
    // and grouping.
    m_list->GetGrid().SetKeyColumn(colDataRowID);

    // Wraps a command so that it does nothing without a focused prescription. Group rows give the
    // id -1 and are therefore ignored too.
    const auto withFocused = [this](auto run) {
        return [this, run] {
            if (FocusedRowID() >= 0)
                run(FocusedRowID());
        };
    };
    ConnectOpenCommands();
    connect(m_btnGraph, &QToolButton::clicked, this,
            withFocused([this](int) { Run(TModuleCommand::mcOverView, TViewState::vsView, -1, QStringLiteral("graph")); }));
    connect(m_btnRenNew, &QToolButton::clicked, this, &TfrmPrescOverView::NewCopy);
    // Discontinue, sign and delete call the facade directly, so they run inside ReportingFailures.
    // NewCopy only fills a list and opens a module, and is connected without it.
    connect(m_btnDiscont, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DiscontinueFocused(); }); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignRows(); }); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteRows(); }); });
}

TfrmPrescOverView::~TfrmPrescOverView() = default;

void TfrmPrescOverView::SetupColumns()
{
    // The columns must exist before GetColumn is used below. The count has to stay one above the
    // last TColumn value: colFullDosage is 17, so it is 18. A new column needs both changed.
    m_list->SetColCount(kColumnCount);
    const std::tuple<int, QString, int> columns[] = {
        {colDate, tr("Date"), 110},    {colName, tr("Medicine name, Strength"), 170},
        {colDosage, tr("Dosage"), 90}, {colFrom, tr("From"), 63},
        {colTo, tr("To"), 63},         {colDiagnose, tr("Diagnose"), 50},
        {colAmount, tr("Amount"), 50}, {colReimbursment, tr("%"), 25},
        {colExternal, QString(), 28},  {colInit, tr("Init"), 26},
        {colSign, tr("Sign"), 28},     {colComment, tr("Status/Comment"), 130},
    };
    for (const auto& [index, caption, width] : columns) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(caption);
        column.SetWidth(width);
    }
    // These columns are storage, not display. SignRows and DiscontinueFocused read the version
    // from them, UpdateButtons the kind, and the discontinue dialog the full dosage, since the
    // visible column holds the short one.
    for (int hidden :
         {int(colVersion), int(colDataRowID), int(colJournalTypeID), int(colOwnedBy), int(colKind), int(colFullDosage)})
        m_list->GetColumn(hidden)->SetVisible(false);
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colExternal)->SetImages(ImageModule2().Common_Images16().Icons());
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    // Amount and reimbursement start hidden and appear only when ApplyColumnSettings finds them
    // switched on.
    m_list->GetColumn(colAmount)->SetVisible(false);
    m_list->GetColumn(colReimbursment)->SetVisible(false);
    m_list->SetOptions(tgoChecked);
}

// Runs on initialization, after user settings are loaded and on each module notice. Without frame
// data or settings it returns early, and the columns keep their present visibility.
void TfrmPrescOverView::ApplyColumnSettings()
{
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->Settings())
        return;
    const TZVPrescSettings settings(PrescSettingsRoot(*frameData->Settings()));
    m_list->GetColumn(colReimbursment)->SetVisible(settings.GetReimbursmentShow());
    m_list->GetColumn(colAmount)->SetVisible(settings.GetAmountShow());
    m_list->FitColumns();
}

TZVPrescData& TfrmPrescOverView::Module() const
{
    return RequireDataModule<TZVPrescData>(*this);
}

// Calls FillList directly and not Refill, which would do nothing while the frame isn't idle. The
// first row is selected before UpdateButtons because the button states depend on the focused row.
void TfrmPrescOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    ApplyColumnSettings();
    FillList();
    m_list->SelectFirstRow();
    UpdateButtons();
    m_list->FitColumns();
}

void TfrmPrescOverView::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    ApplyColumnSettings();
}

// Rebuilds the whole tree from a fresh facade call. The focused id and index are read before
// Clear(), since afterwards there is no row left to take them from.
void TfrmPrescOverView::FillList()
{
    const TZVFrameBusyScope busy(*this);
    const int focusedId = FocusedRowID();
    const int focusedIndex = m_list->GetSelectedIndex();
    const TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    std::unique_ptr<DataSet> rows = FacadeProxy::Call(Module().Session(), PrescFacade::GetPrescriptions, PartyPatientID(),
                                                      Party()->JournalTypeID());
    m_btnGraph->setEnabled(!rows->IsEmpty());
    // The positions in this list and in the ended list follow kPeriodGroups, and the numeric value
    // of the period indexes them below. Reordering kPeriodGroups alone would put rows under the
    // wrong caption.
    QList<TZVTreeListRow*> current;
    for (const GroupRow& group : kPeriodGroups)
        current << AddGroupRow(*m_list, nullptr, tr(group.caption), 0, group.open);
    TZVTreeListRow* expired = AddGroupRow(*m_list, nullptr, tr("Expired"), 0, false);
    QList<TZVTreeListRow*> ended;
    for (const GroupRow& group : kPeriodGroups)
        ended << AddGroupRow(*m_list, expired, tr(group.caption), 0, true);
    // One sort of the whole set is enough: rows are appended to their groups in this order, so
    // each group is sorted by date as well.
    rows->SetSort(SortAscending() ? QStringLiteral("DataDate ASC") : QStringLiteral("DataDate DESC"));
    const QDate today = Today();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const TMedicationGroup place = MedicationGroupOf(*rows, today);
        // A time-limited prescription that ended yesterday is expired with the third period, so it
        // goes to ended[2], the "Temporary - time limited" group below "Expired". Had it ended
        // today, it would go to current[2].
        AddPrescription(*(place.expired ? ended : current)[int(place.period)], *rows);
    }
    m_list->ExpandMarkedRows();
    // The id finds the same prescription again after the rebuild; the old index is handed over as
    // well for when that row is gone.
    ReselectRow(focusedId, focusedIndex);
    // The widths follow the cell contents, so this has to come after the rows are added.
    m_list->WidenColumnsToContent({colFrom, colTo});
    FitDateColumn(colDate);
}

// Writes one prescription as a child of the given group, both the visible cells and the hidden
// ones that the commands read later.
void TfrmPrescOverView::AddPrescription(TZVTreeListRow& group, const DataSet& data)
{
    TZVTreeListRow& row = *group.AddChildRow(QString());
    const int owner = data.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    SetCellText(row, colDate, ShortDateOf(data, kDataDate));
    SetCellText(row, colName, data.FieldByName(kName).AsString() + QStringLiteral(", ") + data.FieldByName(kStrength).AsString());
    SetCellText(row, colDosage, data.FieldByName(kShortDosage).AsString());
    SetCellText(row, colFrom, ShortDateOf(data, kStartDate));
    SetCellText(row, colTo, ShortDateOf(data, kEndDate));
    SetCellText(row, colDiagnose, data.FieldByName(kDiagnoseCode).AsString());
    // The package "100 tablets" with a count of 2 gives "100x2".
    SetCellText(row, colAmount,
                PrescAmountText(data.FieldByName(kPackage).AsString(), data.FieldByName(kPackageNum).AsInteger()));
    SetCellText(row, colReimbursment, data.FieldByName(kReimbursment).AsString());
    if (data.FieldByName(kExternalPrescription).AsBoolean())
        row.GetCell(colExternal)->SetImageIndex(kExternalImage);
    SetCellText(row, colInit, InitialsOfUser(owner));
    SetSignStateCell(row, colSign, data);
    SetCellText(row, colVersion, data.FieldByName(QStringLiteral("Version")).AsString());
    // Starts with the plain comment, and each note is put in front of it. A row that was first
    // dose-changed and then discontinued reads "Discontinued .../Dosage changed .../<comment>", so
    // the discontinuation must be handled second.
    QString status = data.FieldByName(kComment).AsString();
    if (!data.FieldByName(kDoseChangedDate).IsNull()) {
        StrikeOutCell(row, colDosage);
        StrikeOutCell(row, colTo);
        status = StatusNote(tr("Dosage changed"), data, kDoseChangedDate, kDoseChangedBy, status);
    }
    if (!data.FieldByName(kCanceledDate).IsNull())
        status = StatusNote(tr("Discontinued"), data, kCanceledDate, kCanceledBy, status);
    SetCellText(row, colComment, status);
    SetCellText(row, colDataRowID, data.FieldByName(kDataRowID).AsString());
    SetCellText(row, colJournalTypeID, data.FieldByName(QStringLiteral("JournalTypeID")).AsString());
    SetCellText(row, colOwnedBy, QString::number(owner));
    // Uses the same rule that chose the group in FillList, so that the buttons enabled for a row
    // agree with the place where it is listed.
    SetCellText(row, colKind, MedicationGroupOf(data, Today()).expired ? kEndedKind : kCurrentKind);
    SetCellText(row, colFullDosage, data.FieldByName(kDosage).AsString());
    // Rows written under another journal type than the party's present one are listed but
    // disabled.
    row.SetEnabled(data.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
}

// Does nothing while the frame isn't idle; the list then keeps its old rows until a later refill.
void TfrmPrescOverView::Refill()
{
    if (!IsIdle())
        return;
    FillList();
    UpdatePreview();
    UpdateButtons();
}

int TfrmPrescOverView::FocusedRowID() const
{
    return FocusedDataRowID(*m_list, colDataRowID);
}

void TfrmPrescOverView::UpdateButtons()
{
    const TZVTreeListRow* row = FocusedRow();
    const bool hasRows = m_list->GetRowCount() > 0;
    // The order matters: shared buttons first, then the tag rules, and last the check of the kind,
    // which overrides them. An ended prescription thus can't be discontinued or have its dosage
    // changed, while New copy keeps the state its tag gave it.
    const OverviewToolBarState state = FocusedRowToolBarState();
    ApplySharedButtons(state);
    for (auto [button, tag] :
         {std::pair{m_btnDiscont, tagDiscontinue}, std::pair{m_btnRenNew, tagRowAction}, std::pair{m_btnDoseCh, tagRowAction}})
        ApplyToolBarTag(*button, state, tag);
    if (CellText(row, colKind) != kCurrentKind) {
        m_btnDiscont->setEnabled(false);
        m_btnDoseCh->setEnabled(false);
    }
    SetCanCopyLink(hasRows && FocusedRowID() >= 0);
}

void TfrmPrescOverView::UpdatePreview()
{
    const int id = FocusedRowID();
    // A closed preview is cleared without loading anything, which spares a facade call on each
    // change of focus. A negative id means that no prescription is focused.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    Module().LoadPrescriptionPreview(*m_preview, id, TPrescPreviewMode::Preview, -1);
}

void TfrmPrescOverView::SignRows()
{
    const FacadeSession session = Module().Session();
    // Each row is signed by its own call, with the version shown in the list, and announced
    // straight after. The refill has to wait until the loop is over, because it clears the list
    // these row pointers belong to.
    for (const TZVTreeListRow* row : RowsToActOn()) {
        const int id = CellText(row, colDataRowID).toInt();
        FacadeProxy::Call(session, PrescFacade::SignPrescription, id, CellText(row, colVersion).toInt());
        PostDataRowSigned(id);
    }
    Refill();
}

void TfrmPrescOverView::DeleteRows()
{
    const TRowIds ids = ConfirmedRowsToDelete(*m_list, colDataRowID);
    const FacadeSession session = Module().Session();
    // Each row is loaded again before it is deleted, and the deletion is written through
    // SavePrescription, so the list's own version column plays no part here.
    DeleteRowByRow(
        ids,
        [&](int id) {
            std::unique_ptr<DataSet> row = FacadeProxy::Call(session, PrescFacade::GetPrescription, id);
            return DeleteLoadedRow(*row, [&] { FacadeProxy::Call(session, PrescFacade::SavePrescription, *row); });
        },
        [this](int id) { PostDataRowDeleted(id); });
    // No ids means nothing was chosen or the confirmation was declined, so the list needn't be
    // loaded again.
    if (!ids.empty())
        Refill();
}

void TfrmPrescOverView::DiscontinueFocused()
{
    const TZVTreeListRow* row = FocusedRow();
    const int id = FocusedRowID();
    if (id < 0)
        return;
    // Read before the dialog runs: a refill meanwhile replaces the rows.
    const int version = CellText(row, colVersion).toInt();
    TZVFormCancelDrug dialog(this, TCancelDrugEdition::International());
    // The dialog starts from the text of the status column, so an existing comment or dosage note
    // is offered for editing and goes back to the facade with the user's addition.
    dialog.SetComment(CellText(row, colComment).trimmed());
    dialog.SetMedication(CellText(row, colName), CellText(row, colFullDosage), CellText(row, colFrom));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Uses the id and version read before the dialog opened. The row pointer must not be used from
    // here on, as a refill during the dialog may have replaced the row.
    FacadeProxy::Call(Module().Session(), PrescFacade::CancelPrescription, id, version, DiscontinuingUserId(*Party()),
                      Party()->GetDataDate(), dialog.Comment());
    PostDataRowChanged(id);
    PostDataRowAdded();
    Refill();
}

void TfrmPrescOverView::NewCopy()
{
    // A reference to the module's own list, which is how the ids reach the renewal: the command
    // below carries only the word "Renew". It is cleared first so that ids of an earlier renewal
    // don't return.
    QList<int>& renewals = Module().RenewList();
    renewals.clear();
    for (TZVTreeListRow* checked : CheckedDataRows(*m_list, colDataRowID)) {
        // The check marks are removed as the ids are taken, so the same rows aren't renewed again
        // by the next click.
        checked->SetChecked(false);
        renewals.append(CellText(checked, colDataRowID).toInt());
    }
    // The focused row counts only if nothing is checked. On a group row the list stays empty, and
    // the renewal still opens.
    if (renewals.isEmpty() && FocusedRowID() > 0)
        renewals.append(FocusedRowID());
    Run(TModuleCommand::mcNew, TViewState::vsNew, -1, QStringLiteral("Renew"));
}

void TfrmPrescOverView::Print()
{
    if (!CheckedDataRows(*m_list, colDataRowID).isEmpty())
        return;
    std::unique_ptr<DataSet> rows = FacadeProxy::Call(Module().Session(), PrescFacade::GetPrescriptions, PartyPatientID(),
                                                      Party()->JournalTypeID());
    // The rows are read anew and passed on unfiltered. The chosen printout decides whether the
    // ended ones are left out.
    Module().PrintPrescriptions(ChosenPrintout(), *rows, false);
}

void TfrmPrescOverView::DoModuleNotify(int value)
{
    // The value matters only to the base class. The columns are set apart from Refill, so a
    // changed setting takes effect even when the frame isn't idle and the list isn't rebuilt.
    TZVSlideFrame::DoModuleNotify(value);
    ApplyColumnSettings();
    Refill();
}

} // namespace qor
