/*
 * Lists a patient's sick-leave certificates in the casebook and lets the user extend, close,
 * delete and print them. FetchRows gets the certificates and AddLine turns each into a row of
 * texts, while m_listed keeps the origin, extension flag and dates in typed form beside it. The
 * buttons and PrintCard read those two back, so list and m_listed have to be filled together.
 * Closing and deleting instead fetch the certificate anew by its DataRowID, change it and save it
 * through the facade. The sort buttons reload the list, with RowOrder giving the order.
 */
#include "SickLeaveLv_OverView.h"

#include "CloseSickleaveDialog.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "JournalRowFields.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "SickLeaveLvFrames.h"
#include "SickLeaveLvSave.h"
#include "SickLeaveLvTexts.h"
#include "SickLeaveLv_Data.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;

constexpr int kExtendTag = 8;
constexpr int kExtensionImage = 48;
// The work status of a certificate still undecided. Extending and closing both require it, and
// closing replaces it with the dialog's 1 or 2.
constexpr int kOpenWorkStatus = 3;
const QString kCardReport = QStringLiteral("SickLeaveLv_Card1");
const QString kListReport = QStringLiteral("SickLeaveLv_List1");

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// A date field that holds a day; null and 0 hold none.
QDate DayOf(const DataSet& row, const QString& field)
{
    const Field& date = row.FieldByName(field);
    if (date.IsNull())
        return {};
    // Day 0 of the date scale used by OLE and Delphi is 30 December 1899, so a stored 0 arrives as
    // that date and must not be shown or counted as a real day.
    const QDate day = date.AsDateTime().date();
    return day.isValid() && day != QDate(1899, 12, 30) ? day : QDate();
}

// A code without a name is shown with the name of cause 8, so the cell is not left blank for it.
QString CauseText(int cause)
{
    const QString text = SickLeaveCauseName(cause);
    return text.isEmpty() ? SickLeaveCauseName(8) : text;
}

// An unnamed status is shown like status 1. This concerns the visible text alone: the raw number
// goes to colWorkStatusValue, and that is what the buttons test.
QString WorkStatusText(int workStatus)
{
    const QString text = WorkStatusName(workStatus);
    return text.isEmpty() ? WorkStatusName(1) : text;
}

// The print dataset "SickLeaveLv": the journal row fields and the certificate's listed fields.
std::unique_ptr<DataSet> NewPrintRows()
{
    // Both reports start from this one set of fields, so a field added here is there for the card
    // and the list, but each of them has to fill it itself.
    auto print = std::make_unique<DataSet>();
    AddJournalRowFields(*print);
    for (const FieldDef& field : {FieldDef{kFormType, FieldType::String, 1}, FieldDef{kExtension, FieldType::Boolean},
                                  FieldDef{kExtensionSeqID, FieldType::String, 50}, FieldDef{kSequence, FieldType::Integer},
                                  FieldDef{kStartDate, FieldType::DateTime}, FieldDef{kEndDate, FieldType::DateTime},
                                  FieldDef{kSecondaryCode, FieldType::String, 10}, FieldDef{kComment, FieldType::Memo}})
        print->AddFieldDef(field);
    return print;
}

} // namespace

// SortOptions creates the sort buttons that RowOrder reads, and it runs as an argument of
// PlaceList. Anything that reloads the list or asks for its order therefore has to come after that
// last call.
TfrmSickLeaveLvOverView::TfrmSickLeaveLvOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miSickLeaveLv, tr("SickLeave (LV)"), {colDataRowID, colVersion, colJournalTypeID}, bus)
{
    SetHelpContext(this, kHelpContext);
    m_btnExtend = InsertButton(TPlaceBefore::Delete, QStringLiteral("btnExtend"), tr("Extend"), kExtendTag);
    m_btnCloseSickleave = InsertButton(TPlaceBefore::Delete, QStringLiteral("btnCloseSickleave"), tr("Close sickleave"), 0);
    connect(m_btnExtend, &QToolButton::clicked, this, [this] {
        // The button's state dates from the last AdjustButtons, so the conditions are tested once
        // more at the click.
        if (!CanExtendSelected())
            return;
        TZVOpenModuleCommand command;
        command.SetModuleID(kSickLeaveLvModuleID);
        command.SetCommand(TModuleCommand::mcNew);
        command.ParamCommand().SetViewState(TViewState::vsNew);
        // The command asks for a new certificate, yet its DataRowID is that of the selected one:
        // with the parameter "Extend" it names the certificate to continue, not the row to create.
        command.ParamCommand().SetDataRowID(SelectedRowID());
        command.ParamCommand().SetParamsText(QStringLiteral("Extend"));
        ExecuteCommand(this, command.ToString());
    });
    connect(m_btnCloseSickleave, &QToolButton::clicked, this, [this] { Act([this] { CloseSelected(); }); });
    AddSettingsButton(tr("Se&ttings..."));
    SetCanPrint(true);
    SetupColumns();
    PlaceList(SortOptions(), TPreviewSelection::TimerWhileOpen);
}

TZVSickLeaveLvData& TfrmSickLeaveLvOverView::SickLeaveModule() const
{
    // The cast gives null both without a module and for a module of another class. Throwing here
    // means callers can use the reference without a test.
    auto* module = qobject_cast<TZVSickLeaveLvData*>(DataModule());
    if (!module)
        throw Exception(QStringLiteral("The sick-leave overview has no sick-leave module"));
    return *module;
}

void TfrmSickLeaveLvOverView::SetupColumns()
{
    TZVTreeList& list = TreeList();
    // Columns are matched by position, so this order must follow the column constants; a column
    // put in the middle of one alone would shift the cells after it. "Workstatus" holds the
    // readable text and "WorkStatus" the number. The latter, OriginDataRowID and OwnerUserID are
    // read back by CanExtendSelected.
    list.SetColumns({{tr("Date"), 80},
                     {QStringLiteral("DataRowID"), 0, false},
                     {QStringLiteral("JournalTypeID"), 0, false},
                     {QStringLiteral("OwnedBy"), 0, false},
                     {tr("Recno"), 40},
                     {tr("Lapa"), 30},
                     {tr("Extension"), 16},
                     {tr("ExtSeqID"), 50},
                     {tr("From"), 70},
                     {tr("To"), 70},
                     {tr("Count"), 25},
                     {tr("Diagnose"), 50},
                     {tr("Cause"), 100},
                     {tr("Workstatus"), 70},
                     {tr("Employer"), 70},
                     {tr("Init"), 30},
                     {tr("Sign"), 30},
                     {QStringLiteral("Version"), 30, false},
                     {tr("Comment"), 120},
                     {QStringLiteral("WorkStatus"), 0, false},
                     {QStringLiteral("FirstDisabilityDate"), 70, false},
                     {QString(), 0, false},
                     {QStringLiteral("OriginDataRowID"), 0, false},
                     {QStringLiteral("OwnerUserID"), 0, false}});
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.GetColumn(colExtension)->SetImages(ImageModule2().Common_Images16().Icons());
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    list.SetOptions(tgoChecked);
}

QWidget* TfrmSickLeaveLvOverView::SortOptions()
{
    auto* options = new QGroupBox(tr("Sort order"));
    auto* layout = new QVBoxLayout(options);
    m_rdoDescending = Named(new QRadioButton(tr("Date descending")), QStringLiteral("rdoDescending"));
    m_rdoAscending = Named(new QRadioButton(tr("Date ascending")), QStringLiteral("rdoAscending"));
    m_rdoSequenceID = Named(new QRadioButton(tr("SequenceID")), QStringLiteral("rdoSequenceID"));
    m_rdoDescending->setChecked(true);
    // Radio buttons with the same parent exclude each other. The panel of their own keeps Lapa A
    // and B a separate choice; placed directly in the group box, picking one would clear the
    // chosen date or SequenceID order.
    auto* lapa = Named(new QWidget, QStringLiteral("PanelLapaSort"));
    auto* lapaLayout = new QVBoxLayout(lapa);
    m_checkLapaSort = Named(new QCheckBox(tr("Group by Lapa")), QStringLiteral("CheckLapaSort"));
    m_rdoLapaA = Named(new QRadioButton(tr("Lapa A")), QStringLiteral("rdoLapaA"));
    m_rdoLapaB = Named(new QRadioButton(tr("Lapa B")), QStringLiteral("rdoLapaB"));
    m_rdoLapaA->setChecked(true);
    for (QRadioButton* form : {m_rdoLapaA, m_rdoLapaB})
        form->setEnabled(false);
    lapaLayout->addWidget(m_checkLapaSort);
    lapaLayout->addWidget(m_rdoLapaA);
    lapaLayout->addWidget(m_rdoLapaB);
    for (QWidget* option : std::initializer_list<QWidget*>{m_rdoDescending, m_rdoAscending, m_rdoSequenceID, lapa})
        layout->addWidget(option);
    layout->addStretch();
    // Connected after the initial setChecked calls, so that building the options does not already
    // set off a reload.
    for (QRadioButton* order : {m_rdoDescending, m_rdoAscending, m_rdoSequenceID, m_rdoLapaA, m_rdoLapaB})
        connect(order, &QRadioButton::toggled, this, [this](bool checked) {
            // Changing the choice toggles two buttons, one off and one on. Reacting to the one
            // switched on gives a single reload per change.
            if (checked)
                Reload();
        });
    // The two form buttons matter to RowOrder only while grouping is on, so they are enabled with
    // it. The list is reloaded both when grouping is switched on and when it is switched off.
    connect(m_checkLapaSort, &QCheckBox::toggled, this, [this](bool grouped) {
        m_rdoLapaA->setEnabled(grouped);
        m_rdoLapaB->setEnabled(grouped);
        Reload();
    });
    return options;
}

QString TfrmSickLeaveLvOverView::RowOrder() const
{
    // The SequenceID order sorts by origin first, which keeps a certificate and its extensions
    // together, the newest row of each chain on top.
    QString order = m_rdoSequenceID->isChecked()  ? QStringLiteral("OriginDataRowID DESC, DataRowID DESC")
                    : m_rdoAscending->isChecked() ? QStringLiteral("DataDate ASC")
                                                  : QStringLiteral("DataDate DESC");
    // The form type goes in front of the chosen order, so it becomes the leading key and dates or
    // sequence sort within each form.
    if (m_checkLapaSort->isChecked())
        order.prepend(m_rdoLapaB->isChecked() ? QStringLiteral("FormType ASC, ") : QStringLiteral("FormType DESC, "));
    return order;
}

std::unique_ptr<DataSet> TfrmSickLeaveLvOverView::FetchRows()
{
    // AddLine appends to m_listed for each row. Without clearing it here, a reload would leave the
    // old entries in place, and CanExtendSelected would count a chain of 2 as 4.
    m_listed.clear();
    return PatientCertificates();
}

std::unique_ptr<DataSet> TfrmSickLeaveLvOverView::PatientCertificates() const
{
    // Needs a party: its journal type is read without a test for null.
    return FacadeProxy::Call(SickLeaveModule().Session(), GetPatientSickLeaves, PartyPatientID(), Party()->JournalTypeID());
}

void TfrmSickLeaveLvOverView::AddLine(DataSet& data)
{
    TZVTreeListRow& row = *TreeList().AddRow(0, false, QString());
    const int ownedBy = data.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    const QDate start = DayOf(data, kStartDate);
    const QDate end = DayOf(data, kEndDate);
    const QString extensionSeqId = Text(data, kExtensionSeqID);
    TZVFrameData* frameData = FrameData();
    // The count includes both ends: 10 May to 14 May is 4 days apart and gives 5. Without a valid
    // start or end it stays empty instead of showing a number reckoned from nothing. The extension
    // cell joins type and ID with a comma, but only if there is an ID. Line breaks in the comment
    // become spaces so that it fits on one row. The owner's user ID is 0 when there is no frame
    // data to look it up in.
    const std::pair<int, QString> cells[] = {
        {colDate, ShortDateOf(data, QStringLiteral("DataDate"))},
        {colDataRowID, Text(data, QStringLiteral("DataRowID"))},
        {colJournalTypeID, Text(data, QStringLiteral("JournalTypeID"))},
        {colOwnedBy, QString::number(ownedBy)},
        {colRecno, Text(data, kSequence)},
        {colLapa, Text(data, kFormType)},
        {colExtSeqID, extensionSeqId.isEmpty() ? QString() : Text(data, kExtensionType) + QStringLiteral(", ") + extensionSeqId},
        {colFrom, ShortDateOf(data, kStartDate)},
        {colTo, end.isValid() ? ShortDateOf(data, kEndDate) : QString()},
        {colCount, end.isValid() && start.isValid() ? QString::number(start.daysTo(end) + 1) : QString()},
        {colDiagnose, Text(data, kSecondaryCode)},
        {colCause, CauseText(data.FieldByName(kCauseOfDisability).AsInteger())},
        {colWorkstatus, WorkStatusText(data.FieldByName(kWorkStatus).AsInteger())},
        {colEmployer, Text(data, kEmployerName)},
        {colInit, InitialsOfUser(ownedBy)},
        {colVersion, Text(data, QStringLiteral("Version"))},
        {colComment, Text(data, kComment).remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '))},
        {colWorkStatusValue, Text(data, kWorkStatus)},
        {colFirstDay, ShortDateOf(data, kFirstDisabilityDate)},
        {colOriginDataRowID, Text(data, kOriginDataRowID)},
        {colOwnerUserID, QString::number(frameData ? frameData->GetUserByDataID(ownedBy).ID() : 0)},
    };
    for (const auto& [column, text] : cells)
        SetCellText(row, column, text);
    if (data.FieldByName(kExtension).AsBoolean())
        row.GetCell(colExtension)->SetImageIndex(kExtensionImage);
    SetSignStateCell(row, colSign, data);
    // A certificate from another journal type than the party's is listed but disabled.
    row.SetEnabled(data.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
    // Keeps as typed values what the cells hold only as formatted text or an image. A missing
    // start or end is stored here as an invalid QDate.
    m_listed << TListedCertificate{data.FieldByName(kOriginDataRowID).AsInteger(),
                                   data.FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                                   data.FieldByName(kExtension).AsBoolean(), start, end};
}

void TfrmSickLeaveLvOverView::LinesAdded()
{
    // The starting widths are fixed, so the two date columns are fitted to their texts once the
    // rows exist.
    TreeList().WidenColumnsToContent({colFrom, colTo});
}

const TZVTreeListRow* TfrmSickLeaveLvOverView::SelectedRow() const
{
    const int index = TreeList().GetSelectedIndex();
    return index >= 0 ? TreeList().GetRow(index) : nullptr;
}

// Allows extending for an open certificate that is the last of its chain, belongs to the user
// liable for the party's care, and whose chain still has room. The chain is every listed row with
// the same origin. With rows 12, 14 and 17 of one origin, 14 is refused because 17 is higher,
// while 17 passes with a length of 3, which must be below kMaxChainLength.
bool TfrmSickLeaveLvOverView::CanExtendSelected() const
{
    const TZVTreeListRow* row = SelectedRow();
    if (!row || !Party() || CellText(row, colWorkStatusValue).toInt() != kOpenWorkStatus)
        return false;
    const int origin = CellText(row, colOriginDataRowID).toInt();
    const int dataRowId = CellText(row, colDataRowID).toInt();
    int chainLength = 0;
    for (const TListedCertificate& listed : m_listed) {
        if (listed.origin != origin)
            continue;
        if (listed.dataRowId > dataRowId)
            return false;
        ++chainLength;
    }
    return CellText(row, colOwnerUserID).toInt() == Party()->CareLiable().ID() && chainLength < kMaxChainLength;
}

void TfrmSickLeaveLvOverView::AdjustButtons()
{
    const TZVTreeListRow* row = SelectedRow();
    m_btnExtend->setEnabled(CanExtendSelected());
    // Closing asks for less than extending: an open status is enough, whatever the place in the
    // chain and whoever the owner.
    m_btnCloseSickleave->setEnabled(row && CellText(row, colWorkStatusValue).toInt() == kOpenWorkStatus);
}

void TfrmSickLeaveLvOverView::CloseSelected()
{
    const int dataRowId = SelectedRowID();
    if (dataRowId < 0)
        return;
    TFormCloseSickleave dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const FacadeSession session = SickLeaveModule().Session();
    // The certificate is fetched by its ID because the list holds display texts, while saving
    // needs the full row. An empty answer means there is nothing to close, and the list is just
    // reloaded.
    const FacadeDataSet certificate = FacadeProxy::Call(session, GetSickLeave, dataRowId);
    certificate->First();
    if (!certificate->IsEmpty()) {
        certificate->Edit();
        certificate->FieldByName(kWorkStatus).SetAsInteger(dialog.WorkStatus());
        certificate->Post();
        // Printing waits for the save: a result of 0 prints nothing, even with the box ticked. The
        // printed dataset is the one just edited, so it already carries the new work status.
        if (SaveCertificate(session, *certificate) != 0 && dialog.PrintChosen())
            SickLeaveModule().PrintForm(*certificate, Text(*certificate, kEmployerName), false, false);
    }
    // Reached whether or not the save succeeded, so the list shows what the server holds.
    Reload();
}

void TfrmSickLeaveLvOverView::DeleteRows(const TRowIds& ids, bool, const std::function<void(int dataRowId)>& deleted)
{
    const FacadeSession session = SickLeaveModule().Session();
    DeleteRowByRow(
        ids,
        [&session](int id) {
            // Each ID is fetched, deleted in its own dataset and saved, one round for each row. An
            // ID that no longer yields a row returns false and saves nothing. The save is what
            // removes it on the server; Delete alone changes the local dataset.
            const FacadeDataSet certificate = FacadeProxy::Call(session, GetSickLeave, id);
            certificate->First();
            if (certificate->IsEmpty())
                return false;
            certificate->Delete();
            FacadeProxy::Call(session, SaveSickLeave, *certificate, 0);
            return true;
        },
        deleted);
}

void TfrmSickLeaveLvOverView::Print()
{
    // Ticked rows decide the report: with at least one the card is printed for just those, with
    // none the list of all the patient's certificates.
    const QList<TZVTreeListRow*> checked = CheckedDataRows(TreeList(), colDataRowID);
    if (checked.isEmpty())
        PrintList();
    else
        PrintCard(checked);
}

void TfrmSickLeaveLvOverView::PrintCard(const QList<TZVTreeListRow*>& rows)
{
    const std::unique_ptr<DataSet> print = NewPrintRows();
    for (const TZVTreeListRow* row : rows) {
        const int dataRowId = CellText(row, colDataRowID).toInt();
        // The tree row supplies the texts and its entry in m_listed the extension flag and the
        // dates, matched by DataRowID. A row without an entry is left out of the print.
        const auto listed = std::find_if(m_listed.cbegin(), m_listed.cend(),
                                         [dataRowId](const TListedCertificate& c) { return c.dataRowId == dataRowId; });
        if (listed == m_listed.cend())
            continue;
        print->Append();
        print->FieldByName(kFormType).SetAsString(CellText(row, colLapa));
        print->FieldByName(kExtension).SetAsBoolean(listed->extension);
        print->FieldByName(kExtensionSeqID).SetAsString(CellText(row, colExtSeqID));
        print->FieldByName(kSequence).SetAsInteger(CellText(row, colRecno).toInt());
        // A day that is not valid leaves its field unset, so an open-ended certificate prints
        // without an end date.
        for (const auto& [field, day] : {std::pair{kStartDate, listed->start}, std::pair{kEndDate, listed->end}})
            if (day.isValid())
                print->FieldByName(field).SetAsDateTime(day.startOfDay());
        print->FieldByName(kSecondaryCode).SetAsString(CellText(row, colDiagnose));
        print->FieldByName(kComment).SetAsString(CellText(row, colComment));
        print->Post();
    }
    SickLeaveModule().PrintCertificates(kCardReport, *print);
}

void TfrmSickLeaveLvOverView::PrintList()
{
    // Fetched anew and not taken from the rows on screen, so the report follows the server's order
    // and not the sort buttons.
    const std::unique_ptr<DataSet> certificates = PatientCertificates();
    const std::unique_ptr<DataSet> print = NewPrintRows();
    for (certificates->First(); !certificates->Eof(); certificates->Next()) {
        print->Append();
        // The values are copied field to field, without passing through the formatted cell texts
        // that PrintCard uses. The names must therefore exist in both datasets.
        for (const QString& field :
             {kFormType, kExtension, kExtensionSeqID, kSequence, kStartDate, kEndDate, kSecondaryCode, kComment})
            print->FieldByName(field).SetValue(certificates->FieldByName(field).Value());
        FillJournalRowFields(*print, *certificates);
        print->Post();
    }
    SickLeaveModule().PrintCertificates(kListReport, *print);
}

void TfrmSickLeaveLvOverView::AddListLinks(TZVDataRowLinkList& links)
{
    // The links are built from the DataRowID and JournalTypeID cells, so AddLine has to fill both
    // even though they are not meant for the reader.
    AddRowLinks(links, TreeList(), colDataRowID, colJournalTypeID, PartyPatientID());
}

bool RegisterSickLeaveLvOverView()
{
    SickLeaveLvFrameMakers::SetClass<TfrmSickLeaveLvOverView>(TSickLeaveLvFrame::OverView);
    return true;
}

} // namespace qor
