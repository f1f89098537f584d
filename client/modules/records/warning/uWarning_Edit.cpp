/*
 * Edits warnings in a tool frame: a list of new ones in vsNew, or one stored row in vsEdit. The
 * record set m_rows holds the data, and the controls show its current record. Each input is
 * written back to that record at once, so moving to another record loses nothing. Save drops empty
 * records, fills in date and owner, stores the set in one call, signs if asked to and then tells
 * the other frames. Party, data module and parameters must be set before InitializeFrame, which
 * loads the rows.
 */
#include "uWarning_Edit.h"

#include "ControlHelpers.h"
#include "DataRowFacadeProxy.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "ModuleParamCommand.h"
#include "WarningFacade.h"
#include "ZVAutoCorrection.h"
#include "WarningRows.h"
#include "WarningToolBar.h"
#include "Warning_Data.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "frmNotatInfo.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace WarningFacade::Fields;

// The default for m_chooseAtc, which can be replaced so that a code is chosen without a dialog.
std::optional<TAtcChoice> ChooseWithDialog(QWidget* owner)
{
    return ChooseAtcCode(owner, SessionFrameData().Facade());
}

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

} // namespace

TfrmWarningEdit::TfrmWarningEdit(QWidget* owner)
    : TZVToolFrame(owner), m_chooseAtc(ChooseWithDialog),
      m_btnAvbryt(AddTextToolButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"))),
      m_btnSave(AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"))),
      m_btnSign(AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(tr("New warning"));
    SetModuleId(TModuleID::miWarning);
    // Both stay off until UpdateButtons can work out their state, which needs a party.
    m_btnSave->setEnabled(false);
    m_btnSign->setEnabled(false);
    connect(m_btnSave, &QToolButton::clicked, this, &TfrmWarningEdit::btnSaveClick);
    connect(m_btnSign, &QToolButton::clicked, this, &TfrmWarningEdit::btnSignClick);
    connect(m_btnAvbryt, &QToolButton::clicked, this, &TfrmWarningEdit::btnAvbrytClick);

    auto* paper = new QVBoxLayout(BackPanel());
    // The panels for a discontinued warning and for the list start hidden. InitializeFrame shows
    // the one that suits the view state.
    paper->addWidget(CreateCancelPanel());
    paper->addWidget(CreateListPanel());
    paper->addWidget(CreateInputPanel());
    WorkColumn().addWidget(m_strip);
    m_strip->hide();
    m_strip->SetOnVersionSelected(
        [this](QObject*) {
            // Loading another version replaces m_rows and m_version together, so signing without
            // changes applies to the version on screen.
            LoadRow(m_dataRowID, m_strip->GetVersion());
            ShowRecord();
            UpdateButtons();
        },
        this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TfrmWarningEdit::~TfrmWarningEdit() = default;

QWidget* TfrmWarningEdit::CreateCancelPanel()
{
    m_cancelInfo = Named(new QWidget(BackPanel()), QStringLiteral("pnlCancelInfo"));
    m_canceledBy = Named(new QLabel(m_cancelInfo), QStringLiteral("lblCanceledBy"));
    m_canceledDate = Named(new QLabel(m_cancelInfo), QStringLiteral("lblCanceledDate"));
    auto* layout = new QFormLayout(m_cancelInfo);
    layout->addRow(tr("Discontinued by:"), m_canceledBy);
    layout->addRow(tr("Date:"), m_canceledDate);
    m_cancelInfo->hide();
    return m_cancelInfo;
}

QWidget* TfrmWarningEdit::CreateListPanel()
{
    m_warnings = Named(new QWidget(BackPanel()), QStringLiteral("pnlWarnings"));
    auto* add = Named(new QPushButton(tr("&New"), m_warnings), QStringLiteral("btnNewWarning"));
    m_btnDeleteWarning = Named(new QPushButton(tr("D&elete"), m_warnings), QStringLiteral("btnDeleteWarning"));
    m_list = Named(new TZVTreeList(m_warnings), QStringLiteral("TreeList"));
    // The last column has no title and no width. It carries the record number that links a list
    // row to its record in m_rows, and the click handler reads it back.
    m_list->SetColumns({{tr("Text"), 165}, {tr("ATC-code"), 56}, {tr("ATC description"), 250}, {QString(), 0, false}});
    m_list->SetOnClick([this] {
        if (const TZVTreeListRow* row = m_list->GetRow(m_list->GetSelectedIndex()))
            SelectRecord(row->GetCell(colRecNo)->GetText().toInt());
    });
    connect(add, &QPushButton::clicked, this, &TfrmWarningEdit::btnNewWarningClick);
    connect(m_btnDeleteWarning, &QPushButton::clicked, this, &TfrmWarningEdit::btnDeleteWarningClick);
    auto* layout = new QGridLayout(m_warnings);
    auto* listLabel = new QLabel(tr("New &warnings:"), m_warnings);
    listLabel->setBuddy(m_list);
    layout->addWidget(listLabel, 0, 0);
    layout->addWidget(add, 0, 1);
    layout->addWidget(m_btnDeleteWarning, 0, 2);
    layout->addWidget(m_list, 1, 0, 1, 3);
    m_warnings->hide();
    return m_warnings;
}

QWidget* TfrmWarningEdit::CreateInputPanel()
{
    auto* panel = Named(new QWidget(BackPanel()), QStringLiteral("pnlInput"));
    m_edtText = Named(new QLineEdit(panel), QStringLiteral("edtText"));
    m_memComment = Named(new QPlainTextEdit(panel), QStringLiteral("memComment"));
    m_lblAtc = Named(new QLabel(panel), QStringLiteral("lblATC"));
    m_lblAtcDesc = Named(new QLabel(panel), QStringLiteral("lblATCDisc"));
    auto* chooseAtc = Named(new QPushButton(tr("&ATC code..."), panel), QStringLiteral("btnNewATC"));
    m_btnRemoveAtc = Named(new QPushButton(tr("&Delete ATC"), panel), QStringLiteral("btnRemoveATC"));
    connect(m_edtText, &QLineEdit::textChanged, this, [this] {
        // ShowRecord fills the fields under m_busy. Without this check, showing a record would
        // write it back and mark the frame as modified.
        if (m_busy)
            return;
        StoreInputs();
        RefreshListRow();
    });
    // The comment has no column in the list, so unlike the text it needs no RefreshListRow.
    connect(m_memComment, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_busy)
            StoreInputs();
    });
    m_memComment->installEventFilter(this);
    AutoCorrection().Attach(m_memComment);
    connect(chooseAtc, &QPushButton::clicked, this, &TfrmWarningEdit::btnNewATCClick);
    connect(m_btnRemoveAtc, &QPushButton::clicked, this, &TfrmWarningEdit::btnRemoveATCClick);
    auto* layout = new QGridLayout(panel);
    auto* textLabel = new QLabel(tr("&Text:"), panel);
    textLabel->setBuddy(m_edtText);
    layout->addWidget(textLabel, 0, 0);
    layout->addWidget(m_edtText, 0, 1, 1, 3);
    auto* commentLabel = new QLabel(tr("C&omment:"), panel);
    commentLabel->setBuddy(m_memComment);
    layout->addWidget(commentLabel, 1, 0);
    layout->addWidget(m_memComment, 1, 1, 1, 3);
    layout->addWidget(m_lblAtc, 2, 1);
    layout->addWidget(m_lblAtcDesc, 2, 2);
    layout->addWidget(chooseAtc, 3, 1);
    layout->addWidget(m_btnRemoveAtc, 3, 2);
    return panel;
}

// Other view states than vsEdit and vsNew load nothing and leave m_rows null, which ShowRecord and
// the button handlers check for.
void TfrmWarningEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // The strip gets its party before LoadRow hands it the row to show.
    m_strip->SetParty(Party());
    TZVModuleParamCommand params(Params());
    if (ViewState() == TViewState::vsEdit) {
        SetCaption(tr("Edit warning"));
        m_cancelInfo->show();
        LoadRow(params.DataRowID(), -1);
        m_strip->show();
    } else if (ViewState() == TViewState::vsNew) {
        m_warnings->show();
        PrepareNew();
    }
    ShowRecord();
    if (m_edtText->isEnabled())
        m_edtText->setFocus();
    UpdateButtons();
}

void TfrmWarningEdit::PrepareNew()
{
    m_rows = WarningModuleOf(*this).Facade().NewDataRow();
    m_rows->First();
    SetControlMaxLengths(*m_rows, this);
}

// A version of -1 asks for the row as it stands now. m_version then takes the real number from the
// row, say 3, because signing needs a definite version, and it stays -1 if no row came back.
// m_editMode makes UpdateButtons take the strip into account.
void TfrmWarningEdit::LoadRow(int dataRowID, int version)
{
    const TZVDRFacade& facade = WarningModuleOf(*this).Facade();
    m_editMode = true;
    m_rows = version == -1 ? facade.GetDataRow(dataRowID) : facade.GetDataRowVersion(dataRowID, version);
    m_rows->First();
    m_dataRowID = dataRowID;
    m_strip->LoadFromRow(*m_rows);
    m_version = m_rows->IsEmpty() ? -1 : m_rows->FieldByName(QStringLiteral("Version")).AsInteger();
    SetControlMaxLengths(*m_rows, this);
}

// Works without a record as well: with m_rows null, empty or at its end, all fields go blank.
// m_busy keeps the change signals of both inputs from storing what is only being shown.
void TfrmWarningEdit::ShowRecord()
{
    const bool has = m_rows && !m_rows->IsEmpty() && !m_rows->Eof();
    m_busy = true;
    m_edtText->setText(has ? Text(*m_rows, kText) : QString());
    m_memComment->setPlainText(has ? Text(*m_rows, kComment) : QString());
    m_lblAtc->setText(has ? Text(*m_rows, kATCCode) : QString());
    m_lblAtcDesc->setText(has ? Text(*m_rows, kATCCodeDesc) : QString());
    const bool discontinued = has && !m_rows->FieldByName(kCanceledBy).IsNull();
    m_canceledBy->setText(discontinued ? SessionFrameData().GetUserByDataID(m_rows->FieldByName(kCanceledBy).AsInteger()).Name()
                                       : QString());
    m_canceledDate->setText(discontinued ? DateToShortStr(true, m_rows->FieldByName(kCanceledDate).AsDateTime()) : QString());
    m_busy = false;
}

// Makes the current record writable. After the last record has been deleted there is none, so a
// fresh one is appended and stamped, and the next input is not lost.
void TfrmWarningEdit::EditCurrentRecord()
{
    if (!m_rows->IsEmpty()) {
        m_rows->Edit();
        return;
    }
    m_rows->Append();
    StampParty();
}

// Only new records get these ids. A stored row keeps the patient, casebook and unit it was saved
// with.
void TfrmWarningEdit::StampParty()
{
    if (ViewState() != TViewState::vsNew)
        return;
    m_rows->FieldByName(QStringLiteral("PatientID")).SetAsInteger(PartyPatientID());
    m_rows->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(Party()->JournalTypeID());
    m_rows->FieldByName(QStringLiteral("UnitID")).SetAsInteger(SessionFrameData().UnitID());
}

void TfrmWarningEdit::StoreInputs()
{
    if (!m_rows)
        return;
    EditCurrentRecord();
    m_rows->FieldByName(kText).SetAsString(m_edtText->text());
    m_rows->FieldByName(kComment).SetAsString(m_memComment->toPlainText());
    // Needed for the record that btnNewWarningClick appends itself. EditCurrentRecord finds the
    // set not empty then and returns before its own call to StampParty.
    StampParty();
    m_rows->Post();
    MarkModified();
}

// Finds the list row by record number, not by position or text. Before the first click on New the
// list is empty, so nothing matches and nothing changes.
void TfrmWarningEdit::RefreshListRow()
{
    const int recNo = m_rows->RecNo();
    for (int i = 0; i < m_list->GetRowCount(); ++i) {
        TZVTreeListRow* row = m_list->GetRow(i);
        if (row->GetCell(colRecNo)->GetText().toInt() != recNo)
            continue;
        row->GetCell(colText)->SetText(Text(*m_rows, kText));
        row->GetCell(colAtcCode)->SetText(Text(*m_rows, kATCCode));
        row->GetCell(colAtcDesc)->SetText(Text(*m_rows, kATCCodeDesc));
    }
}

// Walks m_rows to its end, so the current record is lost and callers must follow with
// SelectRecord. Record numbers are written anew each time because a deletion shifts them: after
// record 2 of 3 goes, the old third one is number 2.
void TfrmWarningEdit::FillList()
{
    const TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        TZVTreeListRow* row = m_list->AddRow(0, false, Text(*m_rows, kText));
        row->GetCell(colAtcCode)->SetText(Text(*m_rows, kATCCode));
        row->GetCell(colAtcDesc)->SetText(Text(*m_rows, kATCCodeDesc));
        row->GetCell(colRecNo)->SetText(QString::number(m_rows->RecNo()));
    }
}

void TfrmWarningEdit::SelectRecord(int recNo)
{
    m_rows->First();
    // Record numbers start at 1, so record 3 is two steps from the first. After the last deletion
    // this is a move by 0 in an empty set, and ShowRecord blanks the fields.
    m_rows->MoveBy(recNo - 1);
    ShowRecord();
    UpdateButtons();
}

// The comment does not count, so a record with only a comment is treated as empty.
bool TfrmWarningEdit::IsEmptyRecord() const
{
    return Text(*m_rows, kText).isEmpty() && Text(*m_rows, kATCCode).isEmpty() && Text(*m_rows, kATCCodeDesc).isEmpty();
}

void TfrmWarningEdit::btnNewWarningClick()
{
    if (!m_rows || m_rows->IsEmpty() || IsEmptyRecord())
        return;
    m_rows->Append();
    // Clearing the text would otherwise store the previous warning's comment in the new record, as
    // that field is still filled at this moment. With the guard, one StoreInputs writes both
    // fields blank.
    m_busy = true;
    m_edtText->clear();
    m_memComment->clear();
    m_busy = false;
    StoreInputs();
    FillList();
    m_list->SetSelectedIndex(m_list->GetRowCount() - 1);
    SelectRecord(m_rows->RecordCount());
    m_edtText->setFocus();
}

void TfrmWarningEdit::btnDeleteWarningClick()
{
    if (!m_rows || m_rows->IsEmpty())
        return;
    m_rows->Delete();
    FillList();
    m_list->SetSelectedIndex(0);
    SelectRecord(1);
}

void TfrmWarningEdit::btnNewATCClick()
{
    if (!m_rows)
        return;
    // No choice means the user backed out, and the record keeps its code.
    if (const std::optional<TAtcChoice> choice = m_chooseAtc(this))
        SetAtc(choice->code, choice->description);
}

void TfrmWarningEdit::btnRemoveATCClick()
{
    if (!m_rows || m_rows->IsEmpty())
        return;
    SetAtc(QString(), QString());
}

void TfrmWarningEdit::SetAtc(const QString& code, const QString& description)
{
    EditCurrentRecord();
    m_rows->FieldByName(kATCCode).SetAsString(code);
    m_rows->FieldByName(kATCCodeDesc).SetAsString(description);
    m_rows->Post();
    MarkModified();
    // The order matters. UpdateButtons reads the code label to decide on the remove button, so
    // ShowRecord must refresh it first. The update made within MarkModified still saw the old
    // label.
    ShowRecord();
    RefreshListRow();
    UpdateButtons();
}

bool TfrmWarningEdit::Save()
{
    if (!TZVToolFrame::Save() || !m_rows)
        return false;
    // The loop header has no step because Delete already leaves the cursor on the following
    // record. Calling Next as well would skip one: of two blank records in a row, the second would
    // survive.
    for (m_rows->First(); !m_rows->Eof();) {
        if (IsEmptyRecord())
            m_rows->Delete();
        else
            m_rows->Next();
    }
    const TZVParty& party = *Party();
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        m_rows->Edit();
        // New warnings take these values from the party as it is at the moment of saving. A stored
        // row is given new ones only if the user changed them in the strip.
        if (ViewState() == TViewState::vsNew) {
            m_rows->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(party.GetDataDate());
            m_rows->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(party.CareLiable().DataID());
            m_rows->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
            m_rows->FieldByName(QStringLiteral("Private")).SetAsBoolean(party.NewRowsPrivate());
        } else if (m_strip->IsChanged()) {
            m_rows->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(m_strip->GetDataDate());
            m_rows->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_strip->GetCareLiableID());
            m_rows->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(m_strip->UseTime());
        }
        m_rows->Post();
    }
    const std::unique_ptr<DataSet> saved = WarningModuleOf(*this).Facade().GetFacade()->SaveRecordset(SessionFrameData().Ticket(),
                                                                                                      *m_rows);
    // Signing uses the returned set because it holds the stored ids and versions. An edited
    // version 1 comes back as 2, and that is the one to sign.
    SignSaved(*saved);
    if (ViewState() == TViewState::vsEdit) {
        PostDataRowChanged(m_dataRowID);
        // The loop above left the cursor at the end. A discontinued warning has a linked row,
        // which other frames may show, so a second message goes out for it.
        m_rows->First();
        if (!m_rows->IsEmpty() && !m_rows->FieldByName(kCancelDataRowID).IsNull())
            PostDataRowChanged(m_rows->FieldByName(kCancelDataRowID).AsInteger());
    } else if (ViewState() == TViewState::vsNew) {
        PostDataRowAdded();
    }
    // Comes last, so an exception while storing or signing leaves the frame marked as modified.
    ClearModified();
    return true;
}

// The server signs with the session's user; the signer is never taken from the row.
void TfrmWarningEdit::SignSaved(DataSet& saved)
{
    if (!m_signWhenSaving)
        return;
    const TZVDRFacade& facade = WarningModuleOf(*this).Facade();
    for (saved.First(); !saved.Eof(); saved.Next())
        facade.SignDataRow(saved.FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                           saved.FieldByName(QStringLiteral("Version")).AsInteger());
}

void TfrmWarningEdit::btnSaveClick()
{
    if (Save())
        CloseFrame();
}

void TfrmWarningEdit::btnSignClick()
{
    // Has to be set before Save, which reads it in SignSaved.
    m_signWhenSaving = true;
    // Without changes, or when the party does not allow editing, nothing is written and the loaded
    // version is signed directly.
    if (IsModified() && Party()->AllowEdit()) {
        if (!Save())
            return;
    } else {
        WarningModuleOf(*this).Facade().SignDataRow(m_dataRowID, m_version);
        PostDataRowSigned(m_dataRowID);
    }
    CloseFrame();
}

void TfrmWarningEdit::btnAvbrytClick()
{
    // With no Save button on show the changes could not be kept anyway, so they are dropped and
    // closing does not ask about them.
    if (!m_btnSave->isVisible())
        ClearModified();
    CloseFrame();
}

// The button states depend on IsModified, so this and ClearModified refresh them right after the
// base class has changed the flag.
bool TfrmWarningEdit::MarkModified()
{
    const bool changed = TZVToolFrame::MarkModified();
    UpdateButtons();
    return changed;
}

void TfrmWarningEdit::ClearModified()
{
    TZVToolFrame::ClearModified();
    UpdateButtons();
}

void TfrmWarningEdit::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateButtons();
}

// Escape in the comment field closes the frame, and returning true keeps the key from the field
// itself. CloseFrame may still ask about unsaved changes and leave the frame open.
bool TfrmWarningEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_memComment && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CloseFrame();
        return true;
    }
    return TZVToolFrame::eventFilter(watched, event);
}

void TfrmWarningEdit::UpdateButtons()
{
    // Changes can be reported before a party is set, and the states below cannot be worked out
    // without one.
    if (!Party())
        return;
    const std::optional<NoteStripInput> strip = m_editMode ? std::optional<NoteStripInput>(m_strip->ToolBarInput())
                                                           : std::nullopt;
    const NoteToolBarState state = WarningNoteToolBar(*Party(), strip, IsModified(), ViewState());
    ApplyTaggedButtonStates({{m_btnSave, kSaveTag}, {m_btnSign, kSignTag}}, state.buttons);
    // Comes after the general states so that it can override them. If the row is owned by id 5 and
    // the party's care liable is 7, signing is off whatever the tool bar rules say.
    if (m_editMode && m_rows && !m_rows->IsEmpty() &&
        m_rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger() != Party()->CareLiable().DataID())
        m_btnSign->setEnabled(false);
    m_btnDeleteWarning->setEnabled(m_list->GetRowCount() > 0);
    m_btnRemoveAtc->setEnabled(!m_lblAtc->text().trimmed().isEmpty());
}

} // namespace qor
