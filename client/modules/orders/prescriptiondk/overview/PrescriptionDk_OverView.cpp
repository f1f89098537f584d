/*
 * Fills a tree list with one patient's prescriptions and prescription forms and keeps its buttons
 * in step with the focused row. The constructor lays out tool bar, preview and columns;
 * FillMedications then queries the server, builds a fixed set of groups and places each
 * prescription in one of them. It returns the forms group, which LoadFormLines fills later, when
 * that group is opened. Hidden cells carry the identity, version and kind of a row, and
 * UpdateButtons and MayDiscontinue decide from the kind cell without going back to the data. The
 * registration function at the end stores the factories that create this view and the mini panel.
 */
#include "PrescriptionDk_OverView.h"

#include "ControlHelpers.h"
#include "CopyPrescList.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FormCancelDrug.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "PrescDkFacade.h"
#include "PrescriptionOverviewCells.h"
#include "PrescSVFacade.h"
#include "PrescriptionDkFrames.h"
#include "PrescriptionDkPrint.h"
#include "PrescriptionDk_Data.h"
#include "PrescriptionDk_Mini.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace qor {

namespace {

using namespace PrescDkFacade::Fields;
using Column = TfrmPrescriptionDkOverView::TColumn;

// Days added to the start date to fill the Consumed column. Neither the dosage nor the package
// size enters into it.
constexpr int kConsumedDays = 10;
constexpr int kHelpContext = 27001;

// PrescriptionDk_OverviewImages.
constexpr int kDoseDispenseImage = 0;
// These values are positions in the image list, so they must change together with the order of its
// pictures. Position 0 is a real picture, which is why "no picture" has to be -1.
constexpr int kExternalImage = 1;
constexpr int kPrintedFormImage = 2;
constexpr int kSentFormImage = 3;

// The delivery picture of a form: printed "P", sent "E", else none.
int DeliveryImage(const QString& deliveryType)
{
    // The comparison is case-sensitive, so a lower-case "p" falls through to no picture.
    if (deliveryType == u"P")
        return kPrintedFormImage;
    if (deliveryType == u"E")
        return kSentFormImage;
    return -1;
}

// Passed to ApplyToolBarTag for the discontinue and dose change buttons.
enum TButtonTag { tagEdit = 2 };

// The group rows in display order: caption, level, band colour index, and whether they open
// after filling.
struct GroupRow {
    // Holds the untranslated source text. QT_TRANSLATE_NOOP only marks it for translation and
    // FillMedications passes it to tr(), so the context named in the table must stay the class
    // name.
    const char* caption;
    int level;
    int band;
    bool open;
};
// FillMedications computes positions in this table, so the order is part of the logic: continuous
// comes directly before temporary in both pairs, and the level 1 rows come after "Expired", their
// parent.
constexpr GroupRow kGroups[] = {
    {QT_TRANSLATE_NOOP("TfrmPrescriptionDkOverView", "Continuous"), 0, 0, true},
    {QT_TRANSLATE_NOOP("TfrmPrescriptionDkOverView", "Temporary - time limited"), 0, 2, true},
    {QT_TRANSLATE_NOOP("TfrmPrescriptionDkOverView", "Expired"), 0, 3, false},
    {QT_TRANSLATE_NOOP("TfrmPrescriptionDkOverView", "Continuous"), 1, 4, false},
    {QT_TRANSLATE_NOOP("TfrmPrescriptionDkOverView", "Temporary - time limited"), 1, 6, false},
    {QT_TRANSLATE_NOOP("TfrmPrescriptionDkOverView", "Prescription forms"), 0, 7, false},
};
// Positions in kGroups, to be changed together with the table: the parent of the ended groups, the
// first ended group, and the group for the forms.
constexpr int kExpiredGroup = 2;
constexpr int kEndedGroupsStart = 3;
constexpr int kFormsGroupIndex = 5;

// One line: CR removed, LF a blank.
QString SingleLine(const QString& text)
{
    // Removing CR first makes a CRLF pair one blank instead of two: "a\r\nb" becomes "a b". A CR
    // on its own disappears without leaving a blank.
    QString line = text;
    return line.remove(u'\r').replace(u'\n', u' ');
}

// Either date ends a prescription, and only its presence counts: it is not compared with today,
// and the end date is not looked at.
bool IsEnded(const DataSet& row)
{
    return !row.FieldByName(kCanceledDate).IsNull() || !row.FieldByName(kDoseChangedDate).IsNull();
}

} // namespace

// The column map tells the shared base class where this list keeps the values it works with. The
// start date serves both as the date and as the from value, so both name colFrom.
TfrmPrescriptionDkOverView::TfrmPrescriptionDkOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmMedicationFormsOverView(owner, bus, TModuleID::miPrescriptionDk,
                                  {.id = colDataRowID,
                                   .journalType = colJournalTypeID,
                                   .kind = colKind,
                                   .version = colVersion,
                                   .sortOrder = colSortOrder,
                                   .date = colFrom,
                                   .name = colName,
                                   .dosage = colDosage,
                                   .from = colFrom,
                                   .comment = colComment})
{
    StartOverview(tr("Prescriptions (DK)"), QStringLiteral("btnCancel"));
    SetModuleId(TModuleID::miPrescriptionDk);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    AddFormButtons(
        {.doseChange = tr("Change dosage"), .discontinue = tr("Discontinue..."), .graph = tr("Graph"), .remove = tr("Delete")});
    QToolButton* btnPatInfo = AddTextToolButton(*ToolBar(), QStringLiteral("btnPatInfo"), tr("Patient info..."));
    // The button starts hidden but is connected below all the same, so showing it is enough to
    // make it work.
    ShowOnToolBar(btnPatInfo, false);
    AddSettingsButton(tr("Settings..."));

    PlaceBelowSlideTop(*m_preview);
    QWidget* options = BuildSortAndPrintouts({.descending = QStringLiteral("rdoDescending"),
                                              .ascending = QStringLiteral("rdoAscending"),
                                              .printouts = QStringLiteral("cbxPrints"),
                                              .printoutsFirst = true},
                                             kAllPrescriptionsDkReport, kCurrentPrescriptionsDkReport);
    PlaceOverviewList(*m_list, options, m_preview);
    SetupColumns();
    // The id is not unique among form lines: a form with two drugs gives two rows with the same
    // id, told apart by colSortOrder.
    m_list->GetGrid().SetKeyColumn(colDataRowID);

    ConnectFormCommands(TZVPrescriptionDkData::GraphCommandText());
    // The module is looked up at the click, not here, because the frame is constructed without
    // being given one.
    connect(btnPatInfo, &QToolButton::clicked, this,
            [this] { ReportingFailures([this] { Module().ShowPatientInfoDialog(ToolBar()); }); });
}

TfrmPrescriptionDkOverView::~TfrmPrescriptionDkOverView() = default;

void TfrmPrescriptionDkOverView::SetupColumns()
{
    // The count comes first because the columns are then addressed by index. The eleven captioned
    // below and the six hidden ones make up all seventeen.
    m_list->SetColCount(kColumnCount);
    const std::tuple<int, QString, int> columns[] = {
        {colFrom, tr("From"), 106},
        {colTo, tr("To"), 62},
        {colName, tr("Medicine name"), 150},
        {colDosage, tr("Dosage"), 145},
        {colConsumed, tr("Consumed"), 62},
        {colIndication, tr("Indication"), 100},
        {colDelivery, QString(), 22},
        {colDoseDispense, QString(), 34},
        {colInit, tr("Init"), 30},
        {colSign, tr("Sign"), 30},
        {colComment, tr("Status/Comment"), 130},
    };
    // Each entry names its own column index, so the order of the table has no effect on the
    // display.
    for (const auto& [index, caption, width] : columns) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(caption);
        column.SetWidth(width);
    }
    // These columns hold what the code needs to know about a row, not what the user reads, so
    // hiding them must not turn into removing them.
    for (int hidden :
         {int(colVersion), int(colDataRowID), int(colJournalTypeID), int(colOwnedBy), int(colKind), int(colSortOrder)})
        m_list->GetColumn(hidden)->SetVisible(false);
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    // Both picture columns draw from the same image list, so an index means the same picture in
    // either of them.
    for (int pictured : {int(colDelivery), int(colDoseDispense)})
        m_list->GetColumn(pictured)->SetImages(ImageModule2().PrescriptionDk_OverviewImages().Icons());
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
}

TZVPrescriptionDkData& TfrmPrescriptionDkOverView::Module() const
{
    return RequireDataModule<TZVPrescriptionDkData>(*this);
}

// Runs a new query at each call and hands the result to the caller. Print therefore works on the
// server's current rows, not on those the list was last filled with.
std::unique_ptr<DataSet> TfrmPrescriptionDkOverView::Prescriptions() const
{
    return FacadeProxy::Call(Module().Session(), PrescDkFacade::GetPrescriptions, PartyPatientID(), Party()->JournalTypeID());
}

// The groups are created even when the patient has no prescriptions, so there is a forms group to
// return in that case too.
TZVTreeListRow& TfrmPrescriptionDkOverView::FillMedications()
{
    FacadeDataSet rows = Prescriptions();
    m_btnGraph->setEnabled(!rows->IsEmpty());
    QList<TZVTreeListRow*> groups;
    // The list of groups grows as the table is walked. A level 1 entry reads
    // groups[kExpiredGroup], which must already be there by then.
    for (const GroupRow& group : kGroups)
        groups << AddGroupRow(*m_list, group.level == 0 ? nullptr : groups[kExpiredGroup], tr(group.caption), group.band,
                              group.open);
    // Rows are appended in reading order, so sorting before the loop is what orders the rows
    // inside each group.
    rows->SetSort(SortAscending() ? QStringLiteral("DataDate ASC") : QStringLiteral("DataDate DESC"));
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // Status 0 is continuous; any other value counts as time limited.
        const int period = rows->FieldByName(kPrescStatus).AsInteger() == 0 ? 0 : 1;
        // Picks the group by arithmetic on kGroups: a current row with status 0 gives 0 + 0, the
        // first group, and an ended row with status 1 gives 3 + 1 = 4, the temporary group under
        // "Expired".
        AddPrescription(*groups[(IsEnded(*rows) ? kEndedGroupsStart : 0) + period], *rows);
    }
    return *groups[kFormsGroupIndex];
}

void TfrmPrescriptionDkOverView::AddPrescription(TZVTreeListRow& group, const DataSet& data)
{
    TZVTreeListRow& row = *group.AddChildRow(QString());
    const int owner = data.FieldByName(kOwnedBy).AsInteger();
    SetCellText(row, colFrom, ShortDateOf(data, kStartDate));
    SetCellText(row, colTo, ShortDateOf(data, kEndDate));
    SetCellText(row, colName, data.FieldByName(kName).AsString() + u' ' + data.FieldByName(kStrength).AsString());
    SetCellText(row, colDosage, data.FieldByName(kDosage).AsString());
    // Without a start date the cell stays empty, as there is nothing to count from. A start on 10
    // January 2026 shows 20 January 2026.
    if (!data.FieldByName(kStartDate).IsNull())
        SetCellText(row, colConsumed, DateToShortStr(data.FieldByName(kStartDate).AsDateTime().date().addDays(kConsumedDays)));
    SetCellText(row, colIndication, data.FieldByName(kIndication).AsString());
    SetCellText(row, colInit, InitialsOfUser(owner));
    SetCellText(row, colVersion, data.FieldByName(kVersion).AsString());
    SetCellText(row, colComment, data.FieldByName(kComment).AsString());
    SetCellText(row, colDataRowID, data.FieldByName(kDataRowID).AsString());
    SetCellText(row, colJournalTypeID, data.FieldByName(kJournalTypeID).AsString());
    SetCellText(row, colOwnedBy, QString::number(owner));
    // Uses the same test as the choice of group, so the kind and the place in the tree agree.
    SetCellText(row, colKind, IsEnded(data) ? kEndedKind : kCurrentKind);
    // A prescription has no position within a form; -1 tells it from a form line, which carries
    // its real sort order, and it goes along when the row is copied to a new form.
    SetCellText(row, colSortOrder, QStringLiteral("-1"));
    // Each mark is put in front of the text already in the comment cell, so the plain comment must
    // be set before, and the later block ends up first. A row with both marks reads "Discontinued
    // ... / Dosage changed ... / comment".
    if (!data.FieldByName(kDoseChangedDate).IsNull()) {
        StrikeOutCell(row, colDosage);
        StrikeOutCell(row, colTo);
        SetCellText(row, colComment,
                    MarkNote(tr("Dosage changed"), data, kDoseChangedDate, kDoseChangedBy, CellText(&row, colComment)));
    }
    if (!data.FieldByName(kCanceledDate).IsNull())
        SetCellText(row, colComment, MarkNote(tr("Discontinued"), data, kCanceledDate, kCanceledBy, CellText(&row, colComment)));
    // Comes after the marks so that it covers the finished text. A stored "Discontinue
    // comment:\nStoppet" shows as "Discontinue comment: Stoppet".
    SetCellText(row, colComment, SingleLine(CellText(&row, colComment)));
    if (data.FieldByName(kExternalPrescription).AsBoolean())
        row.GetCell(colDelivery)->SetImageIndex(kExternalImage);
    if (data.FieldByName(kDosdispense).AsBoolean())
        row.GetCell(colDoseDispense)->SetImageIndex(kDoseDispenseImage);
    SetSignStateCell(row, colSign, data);
    // Rows of another journal type than the party's are listed but disabled.
    row.SetEnabled(data.FieldByName(kJournalTypeID).AsInteger() == Party()->JournalTypeID());
}

// Adds one row for each drug line, not one for each form. Lines and packages arrive as two
// separate data sets from one call and are matched here.
void TfrmPrescriptionDkOverView::LoadFormLines(TZVTreeListRow& group)
{
    const TZVTreeListUpdate update(*m_list);
    auto [lines, packages] = FacadeProxy::Call(Module().Session(), PrescDkFacade::GetPrescriptionForms, PartyPatientID(),
                                               Party()->JournalTypeID());
    // The id as second key keeps two forms of the same date from mixing their lines. The check
    // against previousForm relies on the lines of a form being adjacent.
    lines->SetSort(QStringLiteral("DataDate DESC, DataRowID DESC, SortOrder"));
    // Matches no form id, so the first line read counts as the start of a form.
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
        SetCellText(row, colComment, SingleLine(line.FieldByName(kComment).AsString()));
        SetCellText(row, colSortOrder, line.FieldByName(kSortOrder).AsString());
        // The delivery picture is repeated on each line of a form, unlike the head details below.
        row.GetCell(colDelivery)->SetImageIndex(DeliveryImage(line.FieldByName(kDeliveryType).AsString()));
        // A single dispensing is not mentioned; an iteration of 3 shows "Dispenses: 3".
        if (line.FieldByName(kIteration).AsInteger() > 1)
            SetCellText(row, colIndication, tr("Dispenses: ") + line.FieldByName(kIteration).AsString());
        // Initials, date, version and signature belong to the form as a whole and appear on its
        // first line only. On later lines the version cell is empty, while the id is set on all of
        // them.
        if (dataRowId != previousForm) {
            SetCellText(row, colInit, InitialsOfUser(owner));
            SetCellText(row, colFrom, ShortDateOf(line, kDataDate));
            SetCellText(row, colVersion, line.FieldByName(kVersion).AsString());
            SetSignStateCell(row, colSign, line);
            previousForm = dataRowId;
        }
        SetCellText(row, colName, line.FieldByName(kName).AsString() + u' ' + line.FieldByName(kStrength).AsString());
        QStringList packageTexts;
        // Walks all packages again for each line and keeps those that agree on form, version and
        // sort order. Dropping the version would let in packages of another version of the form.
        for (packages->First(); !packages->Eof(); packages->Next()) {
            if (packages->FieldByName(kDataRowID).AsInteger() != dataRowId ||
                packages->FieldByName(kVersion).AsInteger() != line.FieldByName(kVersion).AsInteger() ||
                packages->FieldByName(kSortOrder).AsInteger() != line.FieldByName(kSortOrder).AsInteger())
                continue;
            packageTexts << packages->FieldByName(kQuantity).AsString() + u'x' + packages->FieldByName(kPackage).AsString();
        }
        // Two packages read "2x100 stk., 1x50 stk."; a line with no matching package gets an empty
        // cell.
        SetCellText(row, colDosage, packageTexts.join(QStringLiteral(", ")));
        row.SetEnabled(line.FieldByName(kJournalTypeID).AsInteger() == Party()->JournalTypeID());
    }
}

// Works from the kind cell of the focused row. A current prescription can be discontinued, dose
// changed and copied; an ended one or a form line can only be copied; with any other kind these
// three buttons are off.
void TfrmPrescriptionDkOverView::UpdateButtons()
{
    const TZVTreeListRow* row = FocusedRow();
    const bool hasRows = m_list->GetRowCount() > 0;
    const QString kind = CellText(row, colKind);
    m_btnNewForm->setEnabled(false);
    const bool current = hasRows && kind == kCurrentKind;
    for (QToolButton* button : {m_btnDiscont, m_btnDoseCh, m_btnNewForm})
        button->setEnabled(current);
    const OverviewToolBarState state = FocusedRowToolBarState();
    ApplySharedButtons(state);
    // The edit tag is applied to current rows only, and can therefore restrict the two buttons
    // further.
    if (current) {
        ApplyToolBarTag(*m_btnDiscont, state, tagEdit);
        ApplyToolBarTag(*m_btnDoseCh, state, tagEdit);
    }
    // Stands after the shared button handling so that its result is the final one for these two
    // kinds.
    if (kind == kEndedKind || kind == kFormLineKind) {
        m_btnDiscont->setEnabled(false);
        m_btnDoseCh->setEnabled(false);
        m_btnNewForm->setEnabled(true);
    }
    // A negative id means there is no row to link to; 0 is accepted.
    SetCanCopyLink(hasRows && SelectedRowID() >= 0);
}

void TfrmPrescriptionDkOverView::LoadPreview(int dataRowId)
{
    Module().FillPreview(*m_preview, dataRowId, -1);
}

// Only the id is known here, so the server is asked whether it belongs to a prescription or a
// form. The record is loaded afresh and DeleteLoadedRow is given the matching save call, so a
// deletion is stored through the ordinary save.
bool TfrmPrescriptionDkOverView::DeleteDataRow(const FacadeSession& session, int id)
{
    if (FacadeProxy::Call(session, PrescDkFacade::IsPrescription, id)) {
        FacadeDataSet prescription = FacadeProxy::Call(session, PrescDkFacade::GetPrescription, id);
        return DeleteLoadedRow(*prescription,
                               [&] { FacadeProxy::Call(session, PrescDkFacade::SavePrescription, *prescription); });
    }
    auto [head, drugs, packages] = FacadeProxy::Call(session, PrescDkFacade::GetPrescriptionForm, id);
    // A form is saved as a whole, so drugs and packages go back together with the head. The
    // captures name each structured binding explicitly, since C++17 does not allow such bindings
    // to be captured directly.
    return DeleteLoadedRow(*head, [&, &head = head, &drugs = drugs, &packages = packages] {
        FacadeProxy::Call(session, PrescDkFacade::SavePrescriptionForm, *head, *drugs, *packages);
    });
}

bool TfrmPrescriptionDkOverView::MayDiscontinue(const TZVTreeListRow& row) const
{
    return CellText(&row, colKind) == kCurrentKind;
}

void TfrmPrescriptionDkOverView::Discontinue(const FacadeSession& session, int dataRowId, int version, int careLiable,
                                             const QDateTime& dataDate, const QString& comment)
{
    FacadeProxy::Call(session, PrescDkFacade::CancelPrescription, dataRowId, version, careLiable, dataDate, comment);
}

void TfrmPrescriptionDkOverView::Print()
{
    FacadeDataSet rows = Prescriptions();
    Module().PrintPrescriptions(ChosenPrintout(), *rows, false);
}

// Neither the sender nor the row id is used: a change reported here reloads the whole list and
// then the preview.
void TfrmPrescriptionDkOverView::DoDataRowChanged(TModuleID, int)
{
    Refill();
    ReloadPreview();
}

// Only stores the factories; no widget is created until one of them is called. It must therefore
// run before the module is asked for these frames.
bool RegisterPrescriptionDkOverviewFrames()
{
    PrescriptionDkFrameMakers::Set(TPrescriptionDkFrame::OverView,
                                   [](TZVPrescriptionDkData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                       // No bus is passed, so the frame uses the default
                                       // ApplicationBus(), whereas the mini panel below gets the
                                       // bus of its caller.
                                       return new TfrmPrescriptionDkOverView(owner);
                                   });
    PrescriptionDkMiniMaker::Set(
        [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* { return new TfrmPrescriptionDkMini(owner, bus); });
    return true;
}

} // namespace qor
