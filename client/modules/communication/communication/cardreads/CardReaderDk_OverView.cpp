/*
 * Shows the unit's card reads of one chosen day in five groups and lets the user book, handle,
 * delete or copy them or open the patient behind them. Reload rebuilds the whole list from the
 * server, and the other methods then work from the selected row, whose hidden columns carry the
 * IDs and flags. Actions that change a read store it first and reload afterwards, so the list
 * follows the log. Notices from the card-reader module and row changes lead to the same Reload,
 * and UpdateToolBar follows selection changes to keep the buttons in step.
 */
#include "CardReaderDk_OverView.h"

#include "CardReaderDkSettings.h"
#include "CardReaderDk_Data.h"
#include "Clock.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "GroupedList.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCmdExchange.h"
#include "PartyToolBars.h"
#include "PatientCardDialogs.h"
#include "PreViewSlide.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDragObject.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QGroupBox>
#include <QLocale>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kDeleteTag = 5;
// Indexed by TCardReadGroup, so the order must be that of the enum. Reload translates the captions
// when it builds the group rows.
const char* const kGroupCaptions[kCardReadGroupCount] = {"Waiting", "Patient not found", "Handled", "Booked", "Arrived"};
// The group rows get consecutive values from here: Waiting 10001, Arrived 10005.
constexpr int kFirstGroupData = 10001;

QString BooleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A missing cell and text that is not a number both give 0, which the callers cannot tell from a
// stored 0.
int Number(const TZVTreeListRow& row, int column)
{
    const TZVTreeListCell* cell = row.GetCell(column);
    return cell ? cell->GetText().toInt() : 0;
}

} // namespace

TfrmCardReaderOverView::TfrmCardReaderOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(new TZVTreeList(BackPanel())), m_ddcalSelectedDate(new TZVDropDownMonthCalendar(this))
{
    SetCaption(tr("CardReader Dk"));
    SetCanPrint(false);
    SetCanRefresh(true);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    m_btnDelete = AddTextToolButton(toolBar, QStringLiteral("btnDelete"), tr("&Delete"));
    m_btnDelete->setProperty("Tag", kDeleteTag);
    m_btnBook = AddTextToolButton(toolBar, QStringLiteral("btnBook"), tr("&Book"));
    m_btnHandle = AddTextToolButton(toolBar, QStringLiteral("btnHandle"), tr("Handle"));
    m_btnOpenCasebook = AddTextToolButton(toolBar, QStringLiteral("btnCaseBook"), tr("Open casebook"));
    m_btnEditPatient = AddTextToolButton(toolBar, QStringLiteral("btnPatientEdit"), tr("Edit patient"));
    m_btnAddPatient = AddTextToolButton(toolBar, QStringLiteral("btnPatientAdd"), tr("Add patient"));
    AddSettingsButton(toolBar, QStringLiteral("btnSettings"), tr("Se&ttings..."));

    m_list->setObjectName(QStringLiteral("TreeList"));
    // The columns without a caption are hidden and hold the CRID, the unit, the patient ID and the
    // flags that SelectedCRID and SelectedState read back. The order must agree with the col
    // constants and with the cell list in AddRead; a column moved in one place alone makes the
    // buttons judge the wrong value.
    const TListColumnSpec columns[kColumnCount] = {
        {tr("Date"), 150},     {QString(), 0, false}, {QString(), 0, false},
        {QString(), 0, false}, {QString(), 0, false}, {tr("Patient"), 250},
        {QString(), 0, false}, {QString(), 0, false}, {tr("Handled by"), 250, true, true},
        {QString(), 0, false},
    };
    SetUpListColumns(*m_list, columns);
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_list);
    WorkSpace()->setWidgetResizable(true);
    auto* slide = new QGroupBox(tr("Select date"), SlidePanel()->Client());
    m_ddcalSelectedDate->setParent(slide);
    m_ddcalSelectedDate->setObjectName(QStringLiteral("ddcalSelectedDate"));
    // Set before OnEditValueChanged is connected below, so giving the calendar its first date does
    // not start a Reload while the frame is still being built.
    m_ddcalSelectedDate->SetDate(Today());
    (new QVBoxLayout(slide))->addWidget(m_ddcalSelectedDate);
    auto* slideLayout = new QVBoxLayout(SlidePanel()->Client());
    slideLayout->addWidget(slide);
    slideLayout->addStretch();
    PreViewSlide()->hide();

    // Wraps a command so that its failure is reported by ReportingFailures rather than thrown out
    // of a Qt slot. The copy, drag and selection callbacks further down are set without it.
    const auto guarded = [](auto command) { return [command] { ReportingFailures(command); }; };
    connect(m_btnDelete, &QToolButton::clicked, this, guarded([this] { DeleteRead(); }));
    connect(m_btnBook, &QToolButton::clicked, this, guarded([this] { BookRead(); }));
    connect(m_btnHandle, &QToolButton::clicked, this, guarded([this] { HandleRead(); }));
    connect(m_btnOpenCasebook, &QToolButton::clicked, this, guarded([this] { OpenCasebook(); }));
    connect(m_btnEditPatient, &QToolButton::clicked, this, guarded([this] { EditPatient(); }));
    connect(m_btnAddPatient, &QToolButton::clicked, this, guarded([this] { AddPatient(); }));
    connect(m_ddcalSelectedDate, &TZVDropDownMonthCalendar::OnEditValueChanged, this, guarded([this] { Reload(); }));
    m_list->SetOnClick([this] { UpdateToolBar(); });
    m_list->SetOnKeyUp([this](int&, Qt::KeyboardModifiers) { UpdateToolBar(); });
    m_list->SetOnCopy([this] { CopyRows(); });
    m_list->GetGrid().SetOnDragData([this] { return ReadDragData(); });
    m_list->GetGrid().setDragEnabled(true);
    // Only the top-level rows are groups, hence the test for a missing parent; their row number is
    // the group's number. The state is kept in m_expanded because Reload throws the rows away and
    // needs it to open the same groups again.
    connect(&m_list->GetGrid(), &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (index.row() >= 0 && index.row() < kCardReadGroupCount && !index.parent().isValid())
            m_expanded[index.row()] = false;
    });
    connect(&m_list->GetGrid(), &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (index.row() >= 0 && index.row() < kCardReadGroupCount && !index.parent().isValid())
            m_expanded[index.row()] = true;
    });
}

void TfrmCardReaderOverView::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    const TZVCardReaderDkSettings settings(SessionFrameData().Settings());
    // The settings give the starting state only. Groups opened or closed later change m_expanded
    // and are not written back here.
    for (int group = 0; group < kCardReadGroupCount; ++group)
        m_expanded[group] = settings.GetExpand(TCardReadGroup(group));
}

void TfrmCardReaderOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    PreViewSlide()->hide();
    ApplyListSchemaColors(*m_list);
    Reload();
    m_list->SelectFirstRow();
    UpdateToolBar();
}

void TfrmCardReaderOverView::Reload()
{
    // A Reload that arrives while the frame is busy is dropped, not queued. The busy scope below
    // makes the frame busy for the length of the fill, so a nested call returns here.
    if (!IsIdle())
        return;
    {
        const TZVFrameBusyScope busy(*this);
        // Must come before Clear, since the rows it reads are gone afterwards. The selection is
        // kept by CRID and not by position, so it survives a read changing its group.
        const TKeyedListSelection selection = RememberSelection(*m_list, colCRID);
        const TZVTreeListUpdate update(*m_list);
        m_list->Clear();
        std::array<TZVTreeListRow*, kCardReadGroupCount> groups{};
        // All five groups are created even when the day has no reads, so AddRead can index the
        // array by group without testing for null.
        for (int group = 0; group < kCardReadGroupCount; ++group)
            groups[group] = AddGroupRow(*m_list, tr(kGroupCaptions[group]), m_expanded[group], kFirstGroupData + group);
        auto reads = CallCardReads(CardReaderLoggDkFacade::GetCardReads, SessionFrameData().UnitID(),
                                   m_ddcalSelectedDate->GetDate());
        // The newest read comes first within its group, because rows are appended in this order.
        reads->SetSort(QStringLiteral("Created DESC"));
        for (reads->First(); !reads->Eof(); reads->Next())
            AddRead(groups, *reads);
        // Groups are opened after the reads are in, when they have children to show.
        m_list->ExpandMarkedRows();
        RestoreSelection(*m_list, colCRID, selection);
    }
    // Runs after the inner block has ended, when the list update and the busy scope are closed.
    UpdateToolBar();
}

void TfrmCardReaderOverView::AddRead(std::array<TZVTreeListRow*, kCardReadGroupCount>& groups, DataSet& reads)
{
    const auto field = [&reads](const char* name) -> const auto&
    {
        return reads.FieldByName(QString::fromLatin1(name));
    };
    TCardReadState state{field("PatientID").AsInteger(), field("HandledBy").AsInteger(), field("Booked").AsBoolean(),
                         field("Arrived").AsBoolean()};
    // A null PatientID is made -1 explicitly, so that CardReadGroup files the read under "Patient
    // not found" whatever AsInteger yields for null.
    if (field("PatientID").IsNull())
        state.patientId = -1;
    const TCardReadGroup group = CardReadGroup(state);
    QString patientText = field("PatientName").AsString();
    QString handledByName;
    // Just the reads with a patient get their text from CodeNumber and Name; the others keep the
    // PatientName stored with the read. For the same reason a user's name is looked up for matched
    // reads alone.
    if (group != TCardReadGroup::crgPatientNotFound) {
        TCodeNumberHandler handler = GetCodeNumberHandler();
        handler.SetCodeNumber(field("CodeNumber").AsString());
        patientText = handler.DisplayCodeNumber() + u' ' + field("Name").AsString();
        if (state.handledBy >= 1)
            handledByName = SessionFrameData().GetUserByDataID(state.handledBy).Name();
    }
    // The cells follow the column order set in the constructor. The flags are written as "True" or
    // "False", the exact text SelectedState compares with.
    AddItemRow(*groups[int(group)],
               {DateTimeToShortStr(field("Created").AsDateTime()), field("CRID").AsString(), field("UnitID").AsString(),
                QString(), QString::number(state.patientId), patientText, BooleanText(state.arrived),
                QString::number(state.handledBy), handledByName, BooleanText(state.booked)});
}

int TfrmCardReaderOverView::SelectedCRID() const
{
    const TZVTreeListRow* row = SelectedItemRow(*m_list);
    return row ? Number(*row, colCRID) : -1;
}

TCardReadState TfrmCardReaderOverView::SelectedState() const
{
    const TZVTreeListRow* row = SelectedItemRow(*m_list);
    // Without a selection the default state is returned: patient -1 and no flags, which
    // CanHandleCardRead refuses.
    if (!row)
        return {};
    // The values come from the row as last loaded, not from the server, so a change made elsewhere
    // shows up here after the next Reload.
    return {Number(*row, colPatientID), Number(*row, colHandledBy),
            row->GetCell(colBooked)->GetText() == QLatin1StringView("True"),
            row->GetCell(colArrived)->GetText() == QLatin1StringView("True")};
}

void TfrmCardReaderOverView::UpdateToolBar()
{
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.canEdit = true;
    input.rowId = SelectedCRID();
    input.moduleId = TModuleID::miCardReader;
    // Delete follows the shared toolbar rules, which take the party's rights into account; if they
    // give no answer for this tag, the button stays off.
    m_btnDelete->setEnabled(UpdateOverviewToolBar(input).Enabled(kDeleteTag).value_or(false));
    const bool readSelected = input.rowId >= 0;
    const TCardReadState state = SelectedState();
    // For a waiting read of patient 12, Handle, Book, Edit and Open casebook are on and Add is
    // off. Once it is booked, Handle and Book go off and the rest stay. With no patient, Add is
    // the one of these that is on.
    const bool canHandle = readSelected && CanHandleCardRead(state);
    m_btnHandle->setEnabled(canHandle);
    m_btnBook->setEnabled(canHandle);
    m_btnEditPatient->setEnabled(readSelected && state.patientId > 0);
    m_btnOpenCasebook->setEnabled(readSelected && state.patientId > 0);
    m_btnAddPatient->setEnabled(readSelected && state.patientId <= 0);
}

ModuleDataExchange::TXMLQorModuleDataExchange TfrmCardReaderOverView::Request(const QString& type) const
{
    // Stands in when the frame has no party. It is static because CardReadRequest takes a
    // reference, and one empty party serves all calls.
    static const TZVParty noParty;
    return CardReadRequest(Party() ? *Party() : noParty, SelectedCRID(), type, SessionFrameData().UnitID(), Now());
}

QMimeData* TfrmCardReaderOverView::ReadDragData() const
{
    // Returning null when no read is selected leaves the grid nothing to drag.
    if (SelectedCRID() < 0)
        return nullptr;
    auto* data = new TzvDragObjectData;
    TzvDragObject& read = data->Object();
    read.ID = SelectedState().patientId;
    read.SourceObject = m_list;
    read.ModuleID = quint8(ModuleIDToInt(TModuleID::miCardReader));
    // Dragging carries the same "Request" document as the Book button, so whoever answers it can
    // name the read by its CRID.
    read.SetExchangeDocument(Request(QStringLiteral("Request")));
    return data;
}

void TfrmCardReaderOverView::HandleRead()
{
    TZVTreeListRow* row = SelectedItemRow(*m_list);
    // Tested again on the selected row, so the method does not depend on the button having been
    // disabled.
    if (!row || !CanHandleCardRead(SelectedState()))
        return;
    const TZVPerson user = SessionFrameData().LoginUser();
    const int crid = Number(*row, colCRID);
    // The record is fetched afresh by CRID, because the row holds display text and not an editable
    // record. If it has been deleted meanwhile, nothing is saved and the Reload below removes the
    // row.
    auto read = CallCardReads(CardReaderLoggDkFacade::GetCardRead, crid);
    if (!read->IsEmpty()) {
        read->Edit();
        read->FieldByName(QStringLiteral("HandledBy")).SetValue(user.DataID());
        read->Post();
        CallCardReads(CardReaderLoggDkFacade::SaveCardReads, FacadeDelta(*read));
    }
    // Stored first, then moved: a refused save leaves the row where it was.
    Reload();
    // The read has moved to the "Handled" group, so its row is looked up by CRID and selected
    // again.
    m_list->SetSelectedIndex(m_list->FindRow(colCRID, QString::number(crid)));
    UpdateToolBar();
}

void TfrmCardReaderOverView::BookRead()
{
    // UpdateToolBar enables the button by the CanHandleCardRead rule, so its state stands for that
    // check here.
    if (!m_btnBook->isEnabled())
        return;
    TZVOpenModuleCommand command(std::make_unique<TZVModuleParamCmdExchange>());
    command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
    command.SetCommand(TModuleCommand::mcNew);
    // The cast holds because the command was built with this parameter type just above; changing
    // one means changing both.
    auto& params = static_cast<TZVModuleParamCmdExchange&>(command.ParamCommand());
    params.SetViewState(TViewState::vsNew);
    // The request carries the CRID that MarkBooked needs when the planner answers. The read is not
    // marked booked here, only on that answer.
    params.SetExchangeDocument(Request(QStringLiteral("Request")));
    params.ParamList().AddParam(QStringLiteral("EditType"), QStringLiteral("ePlannerItem"));
    ExecuteCommand(this, command.ToString());
}

void TfrmCardReaderOverView::OpenCasebook()
{
    const int patientId = SelectedState().patientId;
    // Covers both no selection and a read without a patient, since SelectedState gives -1 or the
    // ID shown in the row.
    if (patientId <= 0)
        return;
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(-1);
    command.Journal().SetPatientID(patientId);
    command.Journal().SetShowPopUps(true);
    ExecuteCommand(this, command.ToString());
}

PatientAttributes::TXMLPatientAttributes TfrmCardReaderOverView::PatientDocument() const
{
    PatientAttributes::TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    auto read = CallCardReads(CardReaderLoggDkFacade::GetCardRead, SelectedCRID());
    if (read->IsEmpty()) {
        ShowMessageDlg(QStringLiteral("Record not found"), MsgDlgType::mtError, mbOK);
        return document;
    }
    // The card's details are parsed again from the XML stored with the read, as the list row does
    // not hold the address or the separate names.
    TXMLCardReaderDk card = GetCardReaderDk(read->FieldByName(QStringLiteral("XmlData")).AsString());
    PatientAttributes::TXMLPatient patient = document.Patient();
    patient.SetName(card.LastName() + QStringLiteral(", ") + card.Name());
    patient.SetBirthDate(QString());
    patient.SetCodeNumber(card.CodeNumber());
    patient.SetPhoneNumber(QString());
    patient.SetNationality(QString());
    patient.SetLanguage(QString());
    patient.SetInterpreterNeeded(false);
    patient.SetComment(QStringLiteral("Patient registered from Cardreader"));
    PatientAttributes::TXMLAddressType address = patient.Address();
    address.SetAddress1(card.Address());
    address.SetCity(QString());
    address.SetZipCode(card.ZipCode());
    return document;
}

void TfrmCardReaderOverView::AddPatient()
{
    PatientCardDialogs* dialogs = InstalledPatientCardDialogs();
    // The dialogs can be absent, so the pointer is tested before use; the button's state ensures
    // that a read without a patient is selected.
    if (!dialogs || !m_btnAddPatient->isEnabled())
        return;
    dialogs->RegisterNewPatient(PatientDocument());
}

void TfrmCardReaderOverView::EditPatient()
{
    PatientCardDialogs* dialogs = InstalledPatientCardDialogs();
    const int patientId = SelectedState().patientId;
    if (!dialogs || patientId <= 0)
        return;
    // The document holds the card's data, while the patient to update is named separately by the
    // ID from the row.
    dialogs->UpdatePatient(PatientDocument(), patientId);
}

void TfrmCardReaderOverView::DeleteRead()
{
    const int crid = SelectedCRID();
    if (crid < 0)
        return;
    // Cancel is the default button, so confirming without a choice deletes nothing.
    if (MessageDlgDefault(QStringLiteral("Do you want to delete selected registration?"), MsgDlgType::mtConfirmation, mbOKCancel,
                          mbCancel, 0) != mrOk)
        return;
    // The row is announced as deleted only after the delete has returned; an exception from it
    // skips both the announcement and the Reload.
    DeleteCardRead(crid);
    PostDataRowDeleted(crid);
    Reload();
}

bool TfrmCardReaderOverView::CanCopy(bool& decided)
{
    // Set on every call, whether or not copying is possible at the moment.
    decided = true;
    return m_list->GetGrid().hasFocus() && SelectedCRID() > 0;
}

void TfrmCardReaderOverView::CopyRows()
{
    // The type "ClipBoardCopy" keeps CardReadRequest from setting RequestModuleID, so a pasted
    // copy does not present itself as a booking request.
    if (SelectedCRID() > 0)
        TZVFrameData::CopyExchangeDataToClipboard(Request(QStringLiteral("ClipBoardCopy")));
}

void TfrmCardReaderOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Reload();
}

void TfrmCardReaderOverView::DoDataRowChanged(TModuleID, int)
{
    // The module and row ID are ignored: the whole day is loaded again, as a change may move a
    // read to another group.
    Reload();
}

void TfrmCardReaderOverView::DoDataRowSigned(TModuleID, int)
{
    Reload();
}

void TfrmCardReaderOverView::DoDataRowAdded(TModuleID, int)
{
    Reload();
}

void TfrmCardReaderOverView::DoModuleNotify(int value)
{
    TZVSlideFrame::DoModuleNotify(value);
    // These two values are posted by TZVCardReaderData after a read was stored or marked booked;
    // other notices go to the base class alone.
    if (value == kCardReadStored || value == kCardReadBooked)
        Reload();
}

void TfrmCardReaderOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // The rights in the toolbar input come from the party, so the buttons are worked out again;
    // the reads depend on unit and date and need no Reload.
    UpdateToolBar();
}

} // namespace qor
