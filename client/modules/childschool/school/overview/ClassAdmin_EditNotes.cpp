/*
 * Edits one class note held in a single-row data set that lives as long as the frame.
 * InitializeFrame loads an existing note or appends a new row, depending on the view state in the
 * parameters, and then fills the choice lists. User edits go through MarkModified and list choices
 * through UpdateToolBar, which decides whether saving is possible. Save copies the controls into
 * the row, posts it, sends it to the facade and announces the change; the frame closes after the
 * save button succeeds.
 */
#include "ClassAdmin_EditNotes.h"

#include "ClassAdminFacade.h"
#include "ControlHelpers.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "NoteToolBar.h"
#include "PartyToolBars.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVAutoCorrection.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace classes = ClassAdminFacade;
namespace fields = ClassAdminFacade::Fields;

// The line edit enforces this limit, so Save does not check the length again.
constexpr int kHeadingLength = 50;
constexpr int kSaveTag = 7;

// Gives 0 when nothing is chosen, the value UpdateToolBar takes as "no class".
int ChosenId(const QComboBox& list)
{
    return list.currentIndex() >= 0 ? list.currentData().toInt() : 0;
}

} // namespace

TfrmEditNotes::TfrmEditNotes(QWidget* owner, TZVBusDispatcher& bus) : TZVToolFrame(owner, bus)
{
    SetModuleId(TModuleID::miClassAdmin);
    SetHelpContext(this, kHelpContext);
    SetCaption(tr("New class note"));
    BuildControls();
}

TfrmEditNotes::~TfrmEditNotes() = default;

void TfrmEditNotes::BuildControls()
{
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    SetToolButtonTag(*m_btnSave, kSaveTag);
    m_btnSave->setEnabled(false);
    // Save returns false for an empty note, for example, and the frame then stays open with the
    // input intact.
    connect(m_btnSave, &QToolButton::clicked, this, [this] {
        if (Save())
            CloseFrame();
    });

    auto* fields = Named(new TZVShadowPanel(BackPanel()), QStringLiteral("pnlFields"));
    m_cboSchool = Named(new QComboBox(fields), QStringLiteral("cboSchool"));
    m_cboSchoolYear = Named(new QComboBox(fields), QStringLiteral("cboSchoolYear"));
    m_cboClass = Named(new QComboBox(fields), QStringLiteral("cboClass"));
    m_txtHeading = Named(new QLineEdit(fields), QStringLiteral("txtHeading"));
    m_txtHeading->setMaxLength(kHeadingLength);
    m_txtNote = Named(new QPlainTextEdit(fields), QStringLiteral("txtNote"));
    AutoCorrection().Attach(m_txtNote);
    auto* form = new QFormLayout(fields);
    form->addRow(tr("School:"), m_cboSchool);
    form->addRow(tr("Schoolyear:"), m_cboSchoolYear);
    form->addRow(tr("Class:"), m_cboClass);
    form->addRow(tr("Heading:"), m_txtHeading);
    form->addRow(tr("Note:"), m_txtNote);
    auto* back = new QVBoxLayout(BackPanel());
    back->addWidget(fields);
    m_versionInfo = Named(new TfrmVersionInfo(this), QStringLiteral("VersionInfo"));
    WorkColumn().addWidget(m_versionInfo);

    // The activated signal comes from a user's choice, not from setCurrentIndex, so filling the
    // lists in code does not run this. The refill must come before the toolbar update, because it
    // resets the class on which the save button depends.
    for (QComboBox* list : {m_cboSchool, m_cboSchoolYear})
        connect(list, &QComboBox::activated, this, [this] {
            FillClassList();
            UpdateToolBar();
        });
    connect(m_cboClass, &QComboBox::activated, this, [this] { UpdateToolBar(); });
    // The textEdited signal is not sent by setText, so loading the heading needs no guard.
    connect(m_txtHeading, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    // Unlike textEdited, textChanged is also sent when code sets the text. The idle test keeps
    // loading a note from marking it as modified.
    connect(m_txtNote, &QPlainTextEdit::textChanged, this, [this] {
        if (IsIdle())
            MarkModified();
    });
}

void TfrmEditNotes::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_versionInfo->SetParty(Party());
    m_versionInfo->SetFieldNames(fields::kVersion, fields::kCreatedBy, fields::kCreated);
    m_versionInfo->SetDropButtonVisible(false);
    m_params = TClassNoteParams::Parse(Params());
    const FacadeSession session = SessionFrameData().Facade();
    m_note.reset();
    // An existing note is fetched by id and version; other view states start a new one. A missing
    // note, or an empty result when editing, closes the frame before the lists are filled.
    if (m_params.ViewState == TViewState::vsEdit) {
        m_note = FacadeProxy::Call(session, classes::GetClassNote, m_params.NoteId, m_params.Version);
        if (!m_note || m_note->IsEmpty()) {
            CloseFrame();
            return;
        }
        m_versionInfo->LoadFromRow(*m_note);
        {
            // Keeps the frame busy just while the texts are set, so the handler of textChanged
            // ignores them.
            const TZVFrameBusyScope busy(*this);
            m_txtNote->setPlainText(m_note->FieldByName(fields::kNote).AsString());
            m_txtHeading->setText(m_note->FieldByName(fields::kTitle).AsString());
        }
        SetCaption(tr("Edit class note"));
        m_versionInfo->show();
        // An existing note keeps its school, year and class; the heading and text remain open to
        // editing.
        for (QComboBox* list : {m_cboSchool, m_cboSchoolYear, m_cboClass})
            list->setEnabled(false);
    } else {
        m_note = FacadeProxy::Call(session, classes::NewClassNote);
        if (!m_note) {
            CloseFrame();
            return;
        }
        // Leaves the data set on a new row in insert state, so the first Save can set fields
        // without calling Edit.
        m_note->Append();
        m_versionInfo->hide();
    }
    // The toolbar update comes last because it reads the class that FillLists selects.
    FillLists();
    UpdateToolBar();
}

void TfrmEditNotes::FillLists()
{
    const FacadeSession session = SessionFrameData().Facade();
    const FacadeDataSet years = FacadeProxy::Call(session, classes::GetSchoolYears);
    for (years->First(); !years->Eof(); years->Next())
        m_cboSchoolYear->addItem(years->FieldByName(fields::kName).AsString(),
                                 years->FieldByName(fields::kSchoolYearId).AsInteger());
    // Inactive schools are left out, so a school id of such a school is not found below.
    const FacadeDataSet schools = FacadeProxy::Call(session, classes::GetSchools);
    for (schools->First(); !schools->Eof(); schools->Next())
        if (schools->FieldByName(fields::kSchoolActive).AsBoolean())
            m_cboSchool->addItem(schools->FieldByName(fields::kName).AsString(),
                                 schools->FieldByName(fields::kAddressId).AsInteger());
    if (m_cboSchool->count() > 0) {
        // Adding items to an empty combo box selects the first one, so the choice is set
        // explicitly. An id below 1 clears it, and findData gives -1 for an unknown id, which
        // clears it as well.
        m_cboSchool->setCurrentIndex(m_params.SchoolId < 1 ? -1 : m_cboSchool->findData(m_params.SchoolId));
        m_cboSchoolYear->setCurrentIndex(m_params.SchoolYearId < 1 ? -1 : m_cboSchoolYear->findData(m_params.SchoolYearId));
    }
    if (m_params.ClassId < 1) {
        m_cboClass->setCurrentIndex(-1);
        return;
    }
    // The classes depend on the chosen school and year, so both must be set before this call, and
    // the class can be selected only after it.
    FillClassList();
    m_cboClass->setCurrentIndex(m_cboClass->findData(m_params.ClassId));
}

void TfrmEditNotes::FillClassList()
{
    // Without both a school and a year there is nothing to query, and the list is left as it is.
    if (m_cboSchool->currentIndex() < 0 || m_cboSchoolYear->currentIndex() < 0)
        return;
    m_cboClass->clear();
    const FacadeDataSet rows = FacadeProxy::Call(SessionFrameData().Facade(), classes::GetClasses, ChosenId(*m_cboSchoolYear),
                                                 ChosenId(*m_cboSchool), false);
    for (rows->First(); !rows->Eof(); rows->Next())
        m_cboClass->addItem(rows->FieldByName(fields::kName).AsString(), rows->FieldByName(fields::kClassId).AsInteger());
    // Undoes the automatic choice of the first item, so that the user has to pick a class
    // deliberately.
    m_cboClass->setCurrentIndex(-1);
}

int TfrmEditNotes::ChosenClassId() const
{
    return ChosenId(*m_cboClass);
}

// If the version panel does not allow editing an existing note, the mark is taken off again at
// once. The result is still what the base reported. Calling the base ClearModified directly avoids
// a second toolbar update.
bool TfrmEditNotes::MarkModified()
{
    const bool marked = TZVToolFrame::MarkModified();
    if (m_params.ViewState == TViewState::vsEdit && !m_versionInfo->CanEdit() && IsModified())
        TZVToolFrame::ClearModified();
    UpdateToolBar();
    return marked;
}

void TfrmEditNotes::ClearModified()
{
    TZVToolFrame::ClearModified();
    UpdateToolBar();
}

// The shared rules set the buttons first; the class test follows so that it has the last word and
// saving stays off without a class.
void TfrmEditNotes::UpdateToolBar()
{
    FrameToolBarInput input = FrameToolBarInputOf(*this, true);
    input.viewState = m_params.ViewState;
    ApplyToolButtonStates(*ToolBar(), UpdateFrameToolBar(input));
    if (ChosenClassId() <= 0)
        m_btnSave->setEnabled(false);
}

void TfrmEditNotes::DoWorkForChanged(const TZVParty*)
{
    UpdateToolBar();
}

// The empty-note check runs before the base Save and before the row is touched, so a refusal
// leaves the data set unchanged. A note of one space passes, as the text is not trimmed.
bool TfrmEditNotes::Save()
{
    if (m_txtNote->toPlainText().isEmpty()) {
        ShowMessageDlg(tr("Please enter a note."), MsgDlgType::mtConfirmation, mbOK);
        return false;
    }
    if (!TZVToolFrame::Save() || !m_note)
        return false;
    // After a Post the data set is back in browse state, so a repeated save has to reopen the row.
    // A row already in insert or edit state is used as it stands.
    if (m_note->State() == DataSetState::Browse)
        m_note->Edit();
    m_note->FieldByName(fields::kNote).SetValue(m_txtNote->toPlainText());
    m_note->FieldByName(fields::kTitle).SetValue(m_txtHeading->text());
    m_note->FieldByName(fields::kClassId).SetValue(ChosenClassId());
    // Post completes the row locally; the facade call after it hands over the finished data set.
    m_note->Post();
    FacadeProxy::Call(SessionFrameData().Facade(), classes::SaveClassNote, *m_note);
    if (m_params.ViewState == TViewState::vsEdit || m_params.ViewState == TViewState::vsNew)
        PostDataRowChanged(m_params.ClassId);
    // Reached after the facade call returns, so an exception from it leaves the modified mark in
    // place.
    ClearModified();
    return true;
}

} // namespace qor
