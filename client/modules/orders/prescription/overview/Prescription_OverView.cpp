/*
 * Builds the prescription overview, a tree of current and expired medications by period with a
 * forms group whose lines are fetched separately. The base class drives it: FillMedications
 * supplies the groups and rows, LoadFormLines the form lines once that group opens, and further
 * overrides delete, discontinue and preview the chosen rows. Cell texts are the shared state,
 * since columns such as id, journal type, version, sort order and kind are read back by the base
 * class and UpdateButtons. The data module is looked up through Module at each use, not stored.
 */
#include "Prescription_OverView.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "CopyPrescList.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FormCancelDrug.h"
#include "FormPrComm.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "PrescSVFacade.h"
#include "PrescriptionOverviewCells.h"
#include "PrescriptionOverviewRules.h"
#include "PrescriptionPreviews.h"
#include "PrescriptionPrint.h"
#include "Prescription_Data.h"
#include "RegItem.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;
using Column = TfrmPrescriptionOverView::TColumn;

constexpr int kExternalImage = 6;
constexpr int kApoDosImage = 0;

// Tags under which the tool bar state holds these buttons. New form/Copy and Change dosage share
// one tag, so they are switched alike until UpdateButtons narrows them by row kind.
enum TButtonTag { tagDiscontinue = 6, tagRowAction = 8 };

// The group rows in display order: caption, level, and whether they open after filling.
struct GroupRow {
    const char* caption;
    int level;
    bool open;
};
// FillMedications finds groups by their position here, so the order is tied to TMedicationPeriod
// and the two index constants below: 0 to 2 are the current periods, 3 is Expired, 4 to 6 are its
// subgroups and 7 is the forms group. Moving or inserting an entry means changing all of these
// together.
constexpr GroupRow kGroups[] = {
    {QT_TRANSLATE_NOOP("TfrmPrescriptionOverView", "Continuous"), 0, true},
    {QT_TRANSLATE_NOOP("TfrmPrescriptionOverView", "When necessary"), 0, true},
    {QT_TRANSLATE_NOOP("TfrmPrescriptionOverView", "Temporary - time limited"), 0, true},
    {QT_TRANSLATE_NOOP("TfrmPrescriptionOverView", "Expired"), 0, false},
    {QT_TRANSLATE_NOOP("TfrmPrescriptionOverView", "Continuous"), 1, false},
    {QT_TRANSLATE_NOOP("TfrmPrescriptionOverView", "When necessary"), 1, false},
    {QT_TRANSLATE_NOOP("TfrmPrescriptionOverView", "Temporary - time limited"), 1, false},
    {QT_TRANSLATE_NOOP("TfrmPrescriptionOverView", "Prescription forms"), 0, false},
};
constexpr int kExpiredGroupsStart = 4;
constexpr int kFormsGroupIndex = 7;

} // namespace

// Creates the widgets first and connects them last, because the connections refer to buttons that
// AddFormButtons and AddTextToolButton make. The patient info handler asks for the data module
// only when clicked.
TfrmPrescriptionOverView::TfrmPrescriptionOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmMedicationFormsOverView(owner, bus, TModuleID::miPrescription,
                                  {.id = colDataRowID,
                                   .journalType = colJournalTypeID,
                                   .kind = colKind,
                                   .version = colVersion,
                                   .sortOrder = colSortOrder,
                                   .date = colDate,
                                   .name = colName,
                                   .dosage = colFullDosage,
                                   .from = colFrom,
                                   .comment = colComment}),
      m_apoDos(Named(new QLabel(this), QStringLiteral("pnlApoDos")))
{
    StartOverview(tr("Prescriptions (SV)"), QStringLiteral("btnCancel"));
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    AddFormButtons(
        {.doseChange = tr("Change dosage"), .discontinue = tr("Discontinue..."), .graph = tr("Graph"), .remove = tr("Delete")});
    QToolButton* btnPatInfo = AddTextToolButton(toolBar, QStringLiteral("btnPatInfo"), tr("Patient info..."));
    AddSettingsButton(tr("Settings..."));
    m_apoDos->setPixmap(ImageModule2().Prescription_EditImages12().Icons().value(kApoDosImage).pixmap(12, 12));
    m_apoDos->setToolTip(tr("Apodos"));
    // Stays hidden until InitializeFrame lets the data module set the mark.
    m_apoDos->setVisible(false);
    // The tool bar shows or hides its own widgets through their actions, so the mark sits in a holder.
    auto* apoDosHolder = new QWidget(&toolBar);
    auto* apoDosLayout = new QHBoxLayout(apoDosHolder);
    apoDosLayout->setContentsMargins(0, 0, 0, 0);
    m_apoDos->setParent(apoDosHolder);
    apoDosLayout->addWidget(m_apoDos);
    toolBar.addWidget(apoDosHolder);

    PlaceBelowSlideTop(*m_preview);
    QWidget* options = BuildSortAndPrintouts({.descending = QStringLiteral("rdTimeDec"),
                                              .ascending = QStringLiteral("rdTimeInc"),
                                              .printouts = QStringLiteral("cbPrintouts")},
                                             kAllPrescriptionsReport, kCurrentPrescriptionsReport);
    PlaceOverviewList(*m_list, options, m_preview);
    SetupColumns();
    // The DataRowID column is the grid's key; AddMedication and LoadFormLines both fill it.
    m_list->GetGrid().SetKeyColumn(colDataRowID);

    ConnectFormCommands(TZVPrescriptionData::GraphCommandText());
    connect(btnPatInfo, &QToolButton::clicked, this, [this] { Module().EditPatientInfo(); });
    m_list->SetOnContextPopup([this] { UpdateButtons(); });
}

TfrmPrescriptionOverView::~TfrmPrescriptionOverView() = default;

void TfrmPrescriptionOverView::SetupColumns()
{
    m_list->SetColCount(kColumnCount);
    const std::tuple<int, QString, int> columns[] = {
        {colDate, tr("Date"), 110},
        {colName, tr("Medicine name"), 200},
        {colDosage, tr("Dosage/Amount"), 65},
        {colFrom, tr("From"), 65},
        {colTo, tr("To"), 65},
        {colExternal, QString(), 22},
        {colInit, tr("Init"), 30},
        {colSign, tr("Sign"), 30},
        {colVersion, QString(), 30},
        {colComment, tr("Status/Comment"), 130},
    };
    for (const auto& [index, caption, width] : columns) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(caption);
        column.SetWidth(width);
    }
    // All columns from colDataRowID up to the count are hidden, so a new visible column belongs
    // before colDataRowID in TColumn.
    for (int hidden = colDataRowID; hidden < kColumnCount; ++hidden)
        m_list->GetColumn(hidden)->SetVisible(false);
    // The version is kept in the row for the base class to read, not for display.
    m_list->GetColumn(colVersion)->SetVisible(false);
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colExternal)->SetImages(ImageModule2().Common_Images16().Icons());
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
}

TZVPrescriptionData& TfrmPrescriptionOverView::Module() const
{
    return RequireDataModule<TZVPrescriptionData>(*this);
}

void TfrmPrescriptionOverView::InitializeFrame()
{
    // The base class goes first. The mark is updated here and not in the constructor because that
    // needs the frame's data module.
    TfrmMedicationFormsOverView::InitializeFrame();
    Module().UpdateApoDosIndicator(*m_apoDos);
}

// Adds all eight group rows even when there are no medications, since rows are placed by group
// index and the base class needs the forms group returned.
TZVTreeListRow& TfrmPrescriptionOverView::FillMedications()
{
    std::unique_ptr<DataSet> rows = FacadeProxy::Call(Module().Session(), PrescSVFacade::GetMedications, PartyPatientID(),
                                                      Party()->JournalTypeID());
    // Graph depends on whether any medication was fetched, not on which row is focused.
    m_btnGraph->setEnabled(!rows->IsEmpty());
    QList<TZVTreeListRow*> groups;
    // A level 1 group goes under groups[3], Expired, which therefore has to be added before it.
    // The list size before appending serves as the group's number, 0 to 7.
    for (const GroupRow& group : kGroups)
        groups << AddGroupRow(*m_list, group.level == 0 ? nullptr : groups[kExpiredGroupsStart - 1], tr(group.caption),
                              int(groups.size()), group.open);
    rows->SetSort(SortAscending() ? QStringLiteral("DataDate ASC") : QStringLiteral("DataDate DESC"));
    const QDate today = Today();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const TMedicationGroup group = MedicationGroupOf(*rows, today);
        // An expired temporary medication goes to index 4 + 2 = 6, a current one taken when
        // necessary to 0 + 1 = 1.
        AddMedication(*groups[(group.expired ? kExpiredGroupsStart : 0) + int(group.period)], *rows);
    }
    return *groups[kFormsGroupIndex];
}

// Writes the plain cells first and the marks after them, because MarkNote puts its note in front
// of the text already in the comment cell.
void TfrmPrescriptionOverView::AddMedication(TZVTreeListRow& group, const DataSet& data)
{
    TZVTreeListRow& row = *group.AddChildRow(QString());
    const int owner = data.FieldByName(kOwnedBy).AsInteger();
    SetCellText(row, colDate, ShortDateOf(data, kDataDate));
    SetCellText(row, colDataRowID, data.FieldByName(kDataRowID).AsString());
    SetCellText(row, colJournalTypeID, data.FieldByName(kJournalTypeID).AsString());
    SetCellText(row, colOwnedBy, QString::number(owner));
    SetCellText(row, colName, data.FieldByName(kName).AsString() + u' ' + data.FieldByName(kStrength).AsString());
    SetCellText(row, colDosage, data.FieldByName(kShortDosage).AsString());
    SetCellText(row, colFrom, ShortDateOf(data, kStartDate));
    SetCellText(row, colTo, ShortDateOf(data, kEndDate));
    SetCellText(row, colComment, data.FieldByName(kComment).AsString());
    // The discontinue dialog reads the full dosage from this column, while the Dosage/Amount
    // column shows the short one.
    SetCellText(row, colFullDosage, data.FieldByName(kDosage).AsString());
    // Form lines hold their sort order here; -1 marks a row that is not a line of a form.
    SetCellText(row, colSortOrder, QStringLiteral("-1"));
    SetCellText(row, colInit, InitialsOfUser(owner));
    SetCellText(row, colVersion, data.FieldByName(kVersion).AsString());
    // UpdateButtons reads this kind to keep expired rows from being discontinued or given a new
    // dosage.
    SetCellText(row, colKind, MedicationGroupOf(data, Today()).expired ? kExpiredKind : kCurrentKind);
    if (data.FieldByName(kExternalPrescription).AsBoolean())
        row.GetCell(colExternal)->SetImageIndex(kExternalImage);
    // The dosage and the end date are struck out because the dose change replaced them.
    if (!data.FieldByName(kDoseChangedDate).IsNull()) {
        StrikeOutCell(row, colDosage);
        StrikeOutCell(row, colTo);
        SetCellText(row, colComment,
                    MarkNote(tr("Dosage changed"), data, kDoseChangedDate, kDoseChangedBy, CellText(&row, colComment)));
    }
    // Runs after the dose change, so a row with both reads "Discontinued <date> by <initials>/
    // Dosage changed <date> by <initials>/ <comment>".
    if (!data.FieldByName(kCanceledDate).IsNull())
        SetCellText(row, colComment, MarkNote(tr("Discontinued"), data, kCanceledDate, kCanceledBy, CellText(&row, colComment)));
    SetSignStateCell(row, colSign, data);
    // Rows of a journal type other than the party's stay listed but disabled.
    row.SetEnabled(data.FieldByName(kJournalTypeID).AsInteger() == Party()->JournalTypeID());
}

// Fetches the lines and their articles in one call and adds a row per drug line. Date, initials,
// version and sign state belong to the whole form and stand only on its first line.
void TfrmPrescriptionOverView::LoadFormLines(TZVTreeListRow& group)
{
    const TZVTreeListUpdate update(*m_list);
    auto [lines, articles] = FacadeProxy::Call(Module().Session(), PrescSVFacade::GetPrescriptionLines, PartyPatientID(),
                                               Party()->JournalTypeID(), 0);
    // DataRowID in the sort keeps the lines of one form together when several forms share a date;
    // the previousForm test below depends on that.
    lines->SetSort(SortAscending() ? QStringLiteral("DataDate ASC, DataRowID DESC, SortOrder")
                                   : QStringLiteral("DataDate DESC, DataRowID DESC, SortOrder"));
    int previousForm = -1;
    for (lines->First(); !lines->Eof(); lines->Next()) {
        const DataSet& line = *lines;
        TZVTreeListRow& row = *group.AddChildRow(QString());
        const int dataRowId = line.FieldByName(kDataRowID).AsInteger();
        const int owner = line.FieldByName(kOwnedBy).AsInteger();
        SetCellText(row, colKind, kFormLineKind);
        SetCellText(row, colDataRowID, QString::number(dataRowId));
        SetCellText(row, colJournalTypeID, line.FieldByName(kJournalTypeID).AsString());
        SetCellText(row, colOwnedBy, QString::number(owner));
        SetCellText(row, colDosage, line.FieldByName(kShortDosage).AsString());
        SetCellText(row, colComment, line.FieldByName(kComment).AsString());
        SetCellText(row, colFullDosage, line.FieldByName(kDosage).AsString());
        SetCellText(row, colFrom, tr("Iteration: ") + line.FieldByName(kIteration).AsString());
        SetCellText(row, colSortOrder, line.FieldByName(kSortOrder).AsString());
        // For lines of forms 52, 52 and 51, the first and third rows get these cells; the second
        // leaves them blank and so reads as part of the form above it.
        if (dataRowId != previousForm) {
            SetCellText(row, colInit, InitialsOfUser(owner));
            SetCellText(row, colDate, ShortDateOf(line, kDataDate));
            SetCellText(row, colVersion, line.FieldByName(kVersion).AsString());
            SetSignStateCell(row, colSign, line);
            previousForm = dataRowId;
        }
        QString name = line.FieldByName(kName).AsString() + u' ' + line.FieldByName(kStrength).AsString();
        // The articles cover all lines, so the scan restarts for each one. The sort order must
        // match as well, because lines of the same form share the id.
        for (articles->First(); !articles->Eof(); articles->Next()) {
            if (articles->FieldByName(kDataRowID).AsInteger() != dataRowId ||
                articles->FieldByName(kVersion).AsInteger() != line.FieldByName(kVersion).AsInteger() ||
                articles->FieldByName(kSortOrder).AsInteger() != line.FieldByName(kSortOrder).AsInteger())
                continue;
            const QString package = articles->FieldByName(kPackage).AsString();
            const int quantity = articles->FieldByName(kQuantity).AsInteger();
            // Quantity 1 of package 100 gives ", 100" and quantity 3 gives ", 3x100"; with an
            // empty package the count is kept, as in ", 1x".
            name += QStringLiteral(", ") +
                    (quantity < 2 && !package.isEmpty() ? package : QString::number(quantity) + u'x' + package);
        }
        SetCellText(row, colName, name);
        row.SetEnabled(line.FieldByName(kJournalTypeID).AsInteger() == Party()->JournalTypeID());
    }
    // Widths follow the cell contents, so they are fitted only after all lines are in.
    m_list->WidenColumnsToContent({colDosage, colFrom, colTo});
    FitDateColumn(colDate);
}

void TfrmPrescriptionOverView::UpdateButtons()
{
    const TZVTreeListRow* row = FocusedRow();
    const bool hasRows = m_list->GetRowCount() > 0;
    const OverviewToolBarState state = FocusedRowToolBarState();
    ApplySharedButtons(state);
    ApplyToolBarTag(*m_btnDiscont, state, tagDiscontinue);
    ApplyToolBarTag(*m_btnNewForm, state, tagRowAction);
    ApplyToolBarTag(*m_btnDoseCh, state, tagRowAction);
    const QString kind = CellText(row, colKind);
    // Must come after the tags, which may have enabled these buttons: an expired medication or a
    // form line can neither be discontinued nor have its dosage changed.
    if (kind == kExpiredKind || kind == kFormLineKind) {
        m_btnDiscont->setEnabled(false);
        m_btnDoseCh->setEnabled(false);
    }
    // SelectedRowID answers -1 for a group row or no focus, so there is no link to copy then.
    SetCanCopyLink(hasRows && SelectedRowID() > 0);
}

void TfrmPrescriptionOverView::LoadPreview(int dataRowId)
{
    TPrescriptionPreviews(Module().Session(), Module().OrgImageIndex()).LoadPreview(*m_preview, dataRowId, -1);
}

// The id may belong to a medication or to a prescription form, so the server is asked which before
// anything is loaded. Either way the record is loaded, marked deleted and saved; when nothing was
// loaded the answer is false.
bool TfrmPrescriptionOverView::DeleteDataRow(const FacadeSession& session, int id)
{
    if (FacadeProxy::Call(session, PrescSVFacade::IsMedication, id)) {
        std::unique_ptr<DataSet> medication = FacadeProxy::Call(session, PrescSVFacade::GetMedication, id);
        return DeleteLoadedRow(*medication, [&] { FacadeProxy::Call(session, PrescSVFacade::SaveMedication, *medication); });
    }
    auto [prescription, drugs, articles] = FacadeProxy::Call(session, PrescSVFacade::GetPrescription, id);
    // The drugs and articles go back with the marked prescription because SavePrescription takes
    // the three sets together. The init-captures give the lambda named references, since
    // structured bindings cannot be captured directly before C++20.
    return DeleteLoadedRow(*prescription, [&, &prescription = prescription, &drugs = drugs, &articles = articles] {
        FacadeProxy::Call(session, PrescSVFacade::SavePrescription, *prescription, *drugs, *articles);
    });
}

void TfrmPrescriptionOverView::Discontinue(const FacadeSession& session, int dataRowId, int version, int careLiable,
                                           const QDateTime& dataDate, const QString& comment)
{
    FacadeProxy::Call(session, PrescSVFacade::DiscontinueMedication, dataRowId, version, careLiable, dataDate, comment);
}

void TfrmPrescriptionOverView::Print()
{
    // Fetches the medications again instead of reading the list, and sorts them newest first
    // whatever order the options have chosen.
    std::unique_ptr<DataSet> rows = FacadeProxy::Call(Module().Session(), PrescSVFacade::GetMedications, PartyPatientID(),
                                                      Party()->JournalTypeID());
    rows->SetSort(QStringLiteral("DataDate DESC"));
    // The comment dialog is passed as a callback, so it opens only if PrintPrescriptions calls it.
    PrintPrescriptions(*Party(), ChosenPrintout(), *rows, [this] { return AskPrintoutComment(this); });
}

// Reacts to saved patient settings alone. They are loaded again before the mark is updated, so
// that it follows the new values.
void TfrmPrescriptionOverView::DoModuleNotify(int value)
{
    if (value != TZVPrescriptionData::kPatientSettingsSaved)
        return;
    Module().LoadPatientSettings(true);
    Module().UpdateApoDosIndicator(*m_apoDos);
}

void TfrmPrescriptionOverView::DoStyleChanged(TModuleID moduleID)
{
    // The medication base classes do not override this, so the call goes straight to
    // TZVSlideFrame; the preview is loaded again once that has handled the new style.
    TZVSlideFrame::DoStyleChanged(moduleID);
    ReloadPreview();
}

} // namespace qor
