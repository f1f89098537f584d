/*
 * Keeps a tree list, its toolbar and a preview in step with the vaccination rows the facade
 * returns. FillList rebuilds the whole list from a fresh fetch and is the common end of loading,
 * sorting, signing, deleting and bus messages; it also puts the focus back and renews the buttons.
 * Later actions find their row through hidden columns, chiefly the data row id, so what a cell
 * holds is input for them and not just display. Changes are stored through the facade first, then
 * announced with a Post call, and then the list is read again.
 */
#include "Vaccination_OverView.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "VaccinationFacade.h"
#include "VaccinationTexts.h"
#include "Vaccination_Data.h"
#include "ZVCustomcxTreeList.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "frmAdverseReaction.h"

#include <QGroupBox>
#include <QLocale>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace VaccinationFacade::Fields;
using Column = TfrmVaccinationOverView::TColumn;

constexpr int kHelpContext = 18001;
constexpr int kContraindicationImage = 2;
constexpr int kReactionImage = 3;
// The keys under which UpdateButtons asks the shared toolbar state about a button. Sign is not
// asked for there; its button follows the focused row's id.
enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5, tagAdverse = 6 };

struct ColumnDef {
    Column column;
    const char* caption;
    int width;
    bool shown;
};

// Hidden columns are filled like the others because the code reads them back: the row id
// everywhere, the version when signing, manufacturer and batch number for the reaction dialog.
// Removing one breaks those actions although nothing changes on screen. Captions marked for
// translation use this class's name as context, which is where tr() in SetupColumns looks them up.
const ColumnDef kColumns[] = {
    {Column::colDate, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Date"), 100, true},
    {Column::colVaccine, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Vaccine"), 65, true},
    {Column::colDisease, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Against disease"), 130, true},
    {Column::colDose, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Dose no"), 50, true},
    {Column::colNotTakenMark, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Not taken"), 20, false},
    {Column::colContraindication, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Contraindication"), 40, true},
    {Column::colReaction, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Adverse reaction"), 40, true},
    {Column::colQuantity, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Quantity"), 50, true},
    {Column::colAdministration, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Administration"), 75, true},
    {Column::colLocation, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Location"), 75, true},
    {Column::colInit, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Init"), 30, true},
    {Column::colSign, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Sign"), 30, true},
    {Column::colVersion, "", 100, false},
    {Column::colComment, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Comment"), 155, true},
    {Column::colNotTaken, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Not taken"), 40, false},
    {Column::colPatientID, "PatientID", 100, false},
    {Column::colJournalTypeID, "JournalTypeID", 100, false},
    {Column::colUnitID, "UnitID", 100, false},
    {Column::colDeleted, "Deleted", 100, false},
    {Column::colDataRowID, "DataRowID", 100, false},
    {Column::colCreatedBy, "CreatedBy", 100, false},
    {Column::colOwnedBy, "OwnedBy", 60, false},
    {Column::colCreated, "Created", 100, false},
    {Column::colManufacturer, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Manufacturer"), 100, false},
    {Column::colSignedBy, "SignedBy", 100, false},
    {Column::colSignedDate, "SignedDate", 100, false},
    {Column::colBatchNr, QT_TRANSLATE_NOOP("TfrmVaccinationOverView", "Dose Nr"), 30, false},
};

// The fields shown as they stand, by column.
const std::pair<Column, const char*> kPlainFields[] = {
    {Column::colVaccine, "Name"},
    {Column::colQuantity, "Quantity"},
    {Column::colAdministration, "Administration"},
    {Column::colLocation, "Location"},
    {Column::colVersion, "Version"},
    {Column::colNotTaken, "NotTaken"},
    {Column::colPatientID, "PatientID"},
    {Column::colJournalTypeID, "JournalTypeID"},
    {Column::colUnitID, "UnitID"},
    {Column::colDeleted, "Deleted"},
    {Column::colDataRowID, "DataRowID"},
    {Column::colCreatedBy, "CreatedBy"},
    {Column::colOwnedBy, "OwnedBy"},
    {Column::colCreated, "Created"},
    {Column::colManufacturer, "Manufacturer"},
    {Column::colSignedBy, "SignedBy"},
    {Column::colSignedDate, "SignedDate"},
    {Column::colBatchNr, "BatchNr"},
};

QString Text(const DataSet& data, const QString& field)
{
    return data.FieldByName(field).AsString();
}

// The date with its time, unless it is midnight.
QString DateAndTime(const DataSet& data)
{
    const QDateTime value = data.FieldByName(QStringLiteral("DataDate")).AsDateTime();
    return DateToShortStr(value.time() != QTime(0, 0), value);
}

} // namespace

TfrmVaccinationOverView::TfrmVaccinationOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmDataRowPreViewRich(this))
{
    StartOverview(tr("Vaccination"), QStringLiteral("btnAvbryt"));
    SetModuleId(TModuleID::miVaccination);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    m_btnNew = AddTextToolButton(toolBar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&View"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnAdverse = AddTextToolButton(toolBar, QStringLiteral("btnAdverse"), tr("Adverse reaction..."));
    m_btnDelete = AddTextToolButton(toolBar, QStringLiteral("btnDelete"), tr("&Delete"));
    AddSettingsButton(tr("Se&ttings..."));
    PreViewSlide()->SetAutoConstraints(30);
    PreViewSlide()->SetMaxAutoConstraints(80);
    PlaceOverviewList(*m_list, BuildSortOrders(), m_preview);
    SetupColumns();
    // Another row at the focused place after a reload is a new selection for the preview.
    m_list->GetGrid().SetKeyColumn(colDataRowID);

    // Wraps an action so that the focused row's id is read at the moment of the click, not when
    // the signal is connected. On a row without an id, such as the group row, the action is not
    // run.
    const auto withFocused = [this](auto run) {
        return [this, run] {
            if (const int id = FocusedRowID(); id >= 0)
                run(id);
        };
    };
    // Kept in a variable because the View button and opening a row in the list share it.
    const auto view = withFocused([this](int id) { Run(TModuleCommand::mcView, TViewState::vsView, id); });
    connect(m_btnNew, &QToolButton::clicked, this, [this] { Run(TModuleCommand::mcNew, TViewState::vsNew, -1); });
    connect(m_btnEdit, &QToolButton::clicked, this,
            withFocused([this](int id) { Run(TModuleCommand::mcEdit, TViewState::vsEdit, id); }));
    connect(m_btnView, &QToolButton::clicked, this, view);
    // Signing, deleting and reporting call the facade, whose errors pass out as exceptions. Qt
    // does not support an exception leaving a slot, hence the wrapper around each of them.
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignRows(); }); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteRows(); }); });
    connect(m_btnAdverse, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ReportAdverseReaction(); }); });
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [view] {
                                          view();
                                          return true;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { UpdatePreview(); }); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
}

TfrmVaccinationOverView::~TfrmVaccinationOverView() = default;

// The four radio buttons sit in two group boxes but form one choice, which SortOrder reads back
// when the list is filled.
QWidget* TfrmVaccinationOverView::BuildSortOrders()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* byDate = new QGroupBox(tr("Sort order date"), panel);
    m_rdoDescending = Named(new QRadioButton(tr("Date descending"), byDate), QStringLiteral("rdoDescending"));
    m_rdoAscending = Named(new QRadioButton(tr("Date ascending"), byDate), QStringLiteral("rdoAscending"));
    auto* byVaccine = new QGroupBox(tr("Sort order vaccine"), panel);
    m_rdoVaccineAsc = Named(new QRadioButton(tr("Vaccine, date ascending"), byVaccine), QStringLiteral("rdoVaccineAsc"));
    m_rdoVaccineDesc = Named(new QRadioButton(tr("Vaccine, date descending"), byVaccine), QStringLiteral("rdoVaccineDesc"));
    auto* dateLayout = new QVBoxLayout(byDate);
    dateLayout->addWidget(m_rdoDescending);
    dateLayout->addWidget(m_rdoAscending);
    auto* vaccineLayout = new QVBoxLayout(byVaccine);
    vaccineLayout->addWidget(m_rdoVaccineAsc);
    vaccineLayout->addWidget(m_rdoVaccineDesc);
    layout->addWidget(byDate);
    layout->addWidget(byVaccine);
    layout->addStretch();
    // Matches the order SortOrder falls back to. It is set before the signals are connected, so it
    // starts no fill.
    m_rdoDescending->setChecked(true);
    for (QRadioButton* order : {m_rdoDescending, m_rdoAscending, m_rdoVaccineAsc, m_rdoVaccineDesc}) {
        // Qt's own exclusiveness covers only buttons with the same parent, so each box would keep
        // a checked button of its own. With it off, the click handler must do the whole job: it
        // checks the clicked button and unchecks the other three. Clicking the button already
        // checked would switch it off, and the handler switches it on again.
        order->setAutoExclusive(false);
        // Connected to clicked and not to toggled, because setChecked in the handler emits toggled
        // but not clicked; one click therefore gives one fill.
        connect(order, &QRadioButton::clicked, this, [this, order] {
            for (QRadioButton* other : {m_rdoDescending, m_rdoAscending, m_rdoVaccineAsc, m_rdoVaccineDesc})
                other->setChecked(other == order);
            ReportingFailures([this] { FillList(); });
        });
    }
    return panel;
}

void TfrmVaccinationOverView::SetupColumns()
{
    // The count comes first, since the loop uses each enumerator as a column index and
    // dereferences the result.
    m_list->SetColCount(kColumnCount);
    for (const ColumnDef& def : kColumns) {
        TZVTreeListColumn& column = *m_list->GetColumn(def.column);
        column.SetCaption(tr(def.caption));
        column.SetWidth(def.width);
        column.SetVisible(def.shown);
    }
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    // AddVaccination sets image indexes 2 and 3 in these columns, so they must keep matching this
    // icon set.
    for (Column pictures : {colContraindication, colReaction})
        m_list->GetColumn(pictures)->SetImages(ImageModule().Vaccination_Action16().Icons());
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
}

TZVVaccinationData& TfrmVaccinationOverView::Module() const
{
    return VaccinationModuleOf(*this);
}

// The list is filled before anything is selected, and the buttons are renewed after SelectFirstRow
// because their state depends on the focused row.
void TfrmVaccinationOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    FillList();
    SetCanCopyLink(m_list->GetRowCount() > 0);
    m_list->SelectFirstRow();
    UpdateButtons();
    m_list->FitColumns();
}

void TfrmVaccinationOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    FillList();
}

// The texts name data set fields, not list columns. In the vaccine orders the date decides between
// rows of the same vaccine, and the descending one turns both fields round.
QString TfrmVaccinationOverView::SortOrder() const
{
    if (m_rdoAscending->isChecked())
        return QStringLiteral("DataDate ASC");
    if (m_rdoVaccineAsc->isChecked())
        return QStringLiteral("Name ASC, DataDate ASC");
    if (m_rdoVaccineDesc->isChecked())
        return QStringLiteral("Name DESC, DataDate DESC");
    return QStringLiteral("DataDate DESC");
}

// Rebuilds the list and restores the focus by id, or by position when the row is gone. Id and
// index must be taken before Clear, which empties the list they are read from.
void TfrmVaccinationOverView::FillList()
{
    const int focusedId = FocusedRowID();
    const int focusedIndex = m_list->GetSelectedIndex();
    const TZVFrameBusyScope busy(*this);
    m_list->BeginUpdate();
    m_list->Clear();
    // Ends the update in a destructor, so the list is also released when the facade call below
    // throws.
    struct EndUpdate {
        TZVTreeList& list;
        ~EndUpdate() { list.EndUpdate(); }
    } endUpdate{*m_list};
    const std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
    rows->SetSort(SortOrder());
    // The sorted set is walked twice: doses taken go in at the top level, then those not taken go
    // under the group row. Both parts thus follow the chosen order, and the group stays at the
    // end.
    for (rows->First(); !rows->Eof(); rows->Next())
        if (!rows->FieldByName(kNotTaken).AsBoolean())
            AddVaccination(*m_list->AddRow(0, false, QString()), *rows, false);
    TZVTreeListRow* notTaken = AddGroupRow(*m_list, nullptr, tr("Not taken"), 0, true);
    for (rows->First(); !rows->Eof(); rows->Next())
        if (rows->FieldByName(kNotTaken).AsBoolean())
            AddVaccination(*notTaken->AddChildRow(QString()), *rows, true);
    m_list->ExpandMarkedRows();
    // The same row can stand elsewhere after a new sort or reload, so the id is tried first. If it
    // is not found, the old index is kept but held within the list: index 7 with 7 rows left
    // selects row 6, the last one. A focused group row has no id and goes by index as well.
    const int found = focusedId >= 0 ? m_list->FindRow(colDataRowID, QString::number(focusedId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (focusedIndex >= 0)
        m_list->SetSelectedIndex(std::min(focusedIndex, m_list->GetRowCount() - 1));
    UpdateButtons();
}

// Fills one row from the current record of the data set, both for top-level rows and for children
// of the group. It compares with the party's casebook type, so a party must be open.
void TfrmVaccinationOverView::AddVaccination(TZVTreeListRow& row, const DataSet& data, bool notTaken)
{
    SetCellText(row, colDate, notTaken ? DateAndTime(data) : ShortDateOf(data, QStringLiteral("DataDate")));
    for (const auto& [column, field] : kPlainFields)
        SetCellText(row, column, Text(data, QString::fromLatin1(field)));
    SetCellText(row, colDisease, VaccinationTexts::Diseases(data, QStringLiteral(" ")));
    SetCellText(row, colDose, VaccinationTexts::DoseText(data));
    // A cell shows the comment on one line: "Sore arm", a line break and "no fever" become "Sore
    // arm no fever".
    SetCellText(row, colComment, Text(data, kComment).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    SetCellText(row, colInit, InitialsOfUser(data.FieldByName(QStringLiteral("OwnedBy")).AsInteger()));
    SetSignStateCell(row, colSign, data);
    if (Text(data, kCounterIndication) == VaccinationFacade::kCounterIndicationYes)
        row.GetCell(colContraindication)->SetImageIndex(kContraindicationImage);
    // A reaction comment marks any row, but a report date alone marks only a dose that was taken.
    // The test is for null and not for empty text, so ReportAdverseReaction has to clear both
    // fields to take the picture away.
    const bool reaction = !data.FieldByName(kSideEffectComment).IsNull() ||
                          (!notTaken && !data.FieldByName(kSideEffectReported).IsNull());
    if (reaction)
        row.GetCell(colReaction)->SetImageIndex(kReactionImage);
    // UpdateButtons reads this flag back as the right to edit the row, so it decides more than how
    // the row is drawn.
    row.SetEnabled(data.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
}

int TfrmVaccinationOverView::FocusedRowID() const
{
    return FocusedDataRowID(*m_list, colDataRowID);
}

// Without a selected row the buttons keep the state they had. With one, the shared toolbar rules
// are applied first and this list's own rules after them.
void TfrmVaccinationOverView::UpdateButtons()
{
    const TZVTreeListRow* row = m_list->GetRow(m_list->GetSelectedIndex());
    if (!row)
        return;
    const int id = FocusedRowID();
    OverviewToolBarInput input;
    // Without a party the rules are given default rights instead of a null pointer being followed.
    input.party = Party() ? Party()->Rights() : PartyRights{};
    input.moduleId = TModuleID::miVaccination;
    input.canEdit = row->GetEnabled();
    input.rowId = id;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    // The toolbar state may have no answer for a tag; value_or then leaves that button as it is.
    for (auto [button, tag] : {std::pair{m_btnNew, tagNew}, std::pair{m_btnEdit, tagEdit}, std::pair{m_btnView, tagView},
                               std::pair{m_btnDelete, tagDelete}, std::pair{m_btnAdverse, tagAdverse}})
        button->setEnabled(state.Enabled(tag).value_or(button->isEnabled()));
    m_btnSign->setEnabled(id >= 0);
    // Has to follow the loop, which could otherwise enable the button again. A reaction can be
    // recorded only on a real row of the open casebook type, never on the group row.
    if (id < 0 || !row->GetEnabled())
        m_btnAdverse->setEnabled(false);
    SetCanCopyLink(id >= 0);
}

void TfrmVaccinationOverView::UpdatePreview()
{
    const int id = FocusedRowID();
    // A minimized preview is emptied and nothing is rendered for it. The same happens on a row
    // without an id, so the text of the row focused before does not linger.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    Module().RenderPreview(*m_preview, id, -1);
}

// Opens the editor or viewer indirectly: the request is written as a command text and handed to
// ExecuteCommand. A new vaccination has no row yet and passes -1 as its id.
void TfrmVaccinationOverView::Run(TModuleCommand command, TViewState viewState, int dataRowId)
{
    TZVOpenModuleCommand text;
    text.SetModuleID(ModuleIDToInt(TModuleID::miVaccination));
    text.SetCommand(command);
    text.ParamCommand().SetViewState(viewState);
    text.ParamCommand().SetDataRowID(dataRowId);
    ExecuteCommand(this, text.ToString());
}

void TfrmVaccinationOverView::SignRows()
{
    for (const TZVTreeListRow* row : RowsToActOn(*m_list, colDataRowID)) {
        const int id = CellText(row, colDataRowID).toInt();
        // The version comes from the list row, so the signature goes to the version the user had
        // in the list. Each row is a call of its own: if the third one throws, the first two are
        // already signed and announced.
        Module().Facade().SignDataRow(id, CellText(row, colVersion).toInt());
        PostDataRowSigned(id);
    }
    // Waits until the loop is done, because FillList clears the very rows the loop's pointers
    // refer to.
    FillList();
}

void TfrmVaccinationOverView::DeleteRows()
{
    const TRowIds ids = ConfirmedRowsToDelete(*m_list, colDataRowID);
    // No ids means there is nothing to delete, so neither a fetch nor a store is made.
    if (ids.empty())
        return;
    const std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
    QList<int> deleted;
    for (const int id : ids) {
        // The set is fetched anew, so a listed row may no longer be in it. Such a row is skipped
        // and, as only ids in `deleted` are posted, not announced either.
        if (!rows->Locate(QStringLiteral("DataRowID"), id))
            continue;
        rows->Delete();
        deleted << id;
    }
    Module().Facade().SaveDataRows(*rows);
    // Posted only after the store has succeeded; if it throws, no listener hears of a deletion
    // that did not happen.
    for (const int id : deleted)
        PostDataRowDeleted(id);
    FillList();
    m_list->setFocus();
    UpdatePreview();
}

// Lets the user enter, change or withdraw the reaction on the focused row. Vaccine, batch,
// manufacturer and dose are taken as shown in the list, while the reaction itself comes from a
// freshly fetched row, which is also the one written back.
void TfrmVaccinationOverView::ReportAdverseReaction()
{
    const int id = FocusedRowID();
    if (id < 0)
        return;
    const TZVTreeListRow* focused = m_list->GetRow(m_list->GetSelectedIndex());
    const std::unique_ptr<DataSet> row = Module().Facade().GetDataRow(id);
    if (row->IsEmpty())
        return;
    row->First();
    TfrmReaction dialog(this);
    dialog.SetVaccine(CellText(focused, colVaccine));
    dialog.SetLotNumber(CellText(focused, colBatchNr));
    dialog.SetManufacturer(CellText(focused, colManufacturer));
    dialog.SetInjectionNumber(CellText(focused, colDose));
    dialog.SetComment(Text(*row, kSideEffectComment));
    const Field& reported = row->FieldByName(kSideEffectReported);
    // An invalid QDate tells the dialog that no report date is stored.
    dialog.SetReportDate(reported.IsNull() ? QDate() : reported.AsDateTime().date());
    if (dialog.exec() != QDialog::Accepted)
        return;
    row->Edit();
    // An active reaction writes both fields; an inactive one empties both, which withdraws a
    // reaction recorded earlier.
    if (dialog.Active()) {
        row->FieldByName(kSideEffectComment).SetAsString(dialog.Comment());
        // The dialog gives a date without a time, so 14 March is stored as 14 March 00:00. If it
        // gives no valid date, the party's data date is used, and an active reaction always gets a
        // report date.
        const QDate date = dialog.ReportDate();
        row->FieldByName(kSideEffectReported).SetAsDateTime(date.isValid() ? date.startOfDay() : Party()->GetDataDate());
    } else {
        row->FieldByName(kSideEffectComment).Clear();
        row->FieldByName(kSideEffectReported).Clear();
    }
    row->Post();
    Module().Facade().SaveDataRows(*row);
    PostDataRowChanged(id);
    FillList();
}

void TfrmVaccinationOverView::Print()
{
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colDataRowID);
    if (checked.isEmpty()) {
        // The list report is made from a fresh fetch of the rows, not from the cells on screen.
        const std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
        Module().PrintVaccinations(kVaccinationListReport, *rows, false);
        return;
    }
    bool directPrint = false;
    for (const TZVTreeListRow* row : checked) {
        const std::unique_ptr<DataSet> card = Module().Facade().GetDataRow(CellText(row, colDataRowID).toInt());
        if (!Module().PrintVaccinations(kVaccinationCardReport, *card, directPrint))
            return;
        directPrint = true;
    }
}

// The column with the casebook type is passed along because the list mixes types, so a link cannot
// simply take the open party's type.
void TfrmVaccinationOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    AddRowLinks(links, *m_list, colDataRowID, colJournalTypeID, PartyPatientID());
}

// Module and row id are ignored: any change reported here reloads the list. The preview is written
// again too, since the focused row may be the same one with new content.
void TfrmVaccinationOverView::DoDataRowChanged(TModuleID, int)
{
    FillList();
    UpdatePreview();
}

void TfrmVaccinationOverView::DoDataRowSigned(TModuleID, int)
{
    FillList();
}

void TfrmVaccinationOverView::DoDataRowAdded(TModuleID, int)
{
    FillList();
}

void TfrmVaccinationOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    ReportingFailures([this] { UpdatePreview(); });
}

// The buttons depend on the party's rights, so they are worked out again for the new party; the
// list itself is not reloaded here.
void TfrmVaccinationOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

} // namespace qor
