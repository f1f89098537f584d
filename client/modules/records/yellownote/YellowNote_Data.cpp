/*
 * Connects the yellow note actions, menus, frames and indicator to the Note facade, and turns the
 * facade's rows into preview and print output. Scope reduces the current party to three ids that
 * listing, counting and creating share, so they agree on which notes belong to the party. Notes
 * travel as data sets owned by the caller, and changes to them reach the facade through SaveNotes.
 * Opening a frameset or sending the pop-up command both end in ShowPopUp, which decides whether
 * there is something to show.
 */
#include "YellowNote_Data.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DateUtils.h"
#include "FrameDataWaitScope.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "ImageModules.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "NoteFacade.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PartySession.h"
#include "PreViewRich.h"
#include "YellowNoteSettings.h"
#include "YellowNote_Edit.h"
#include "YellowNote_OverView.h"
#include "YellowNote_Settings.h"
#include "ZVFrameData.h"
#include "ZVImageViewList.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ReportRunner.h"
#include "ZVTreeNavigator.h"
#include "frmYellowNotePopUp.h"

namespace qor {

namespace {

using namespace NoteFacade::Fields;

// PrintSet replaces the writer and casebook ids with names, so these two print columns are text of
// this size.
constexpr int kNameSize = 50;
const QString kPrintSetName = QStringLiteral("Yellow_note");

} // namespace

TZVYellowNoteData::TZVYellowNoteData(QObject* owner, TZVBusDispatcher& bus)
    : TZVIndicatedModuleOf(owner, bus),
      m_new(AddModuleAction(QStringLiteral("act07NewYellowNote"), tr("Yellow note"), kActionImageIndex, TActionCategory::New,
                            [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_view(AddModuleAction(QStringLiteral("act07ViewYellowNote"), tr("Yellow notes"), kActionImageIndex,
                             TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    m_new->setToolTip(tr("New yellow note"));
    m_view->setToolTip(tr("Yellow notes overview"));
    // Starts at -1 so that an overlay call that supplies no index can be told apart: the module
    // then falls back to kActionImageIndex, 57. RenderPreview shows the index kept here in its
    // heading.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_new, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kActionImageIndex);
    AddCategoryMenuItem(MenuCreate(), QStringLiteral("muNewYellowNote"), m_new);
    AddCategoryMenuItem(QStringLiteral("muViewYellowNote"), m_view);
    SetMenuCategory({.number = kMenuCategoryOther, .containers = {ContainerType::ctCasebook, ContainerType::ctPatientAdm}});
    SetCaption(tr("Yellow note"));
    AddFrames();
    SetNavigatorNode({ngOther, {}, m_view, -1, m_new});
}

// New and edit share one frame class, which tells them apart by its view state. The pop-up command
// has no entry because CreateFrame handles it before the base class looks for a frame.
void TZVYellowNoteData::AddFrames()
{
    Frames().AddFrame<TZVYellowNoteSettingsFrame>(TModuleCommand::mcSettings);
    Frames().AddFrame<TfrmYellowNoteOverView>(TModuleCommand::mcOverView);
    Frames().AddFrame<TfrmYellowNoteEdit>(TModuleCommand::mcNew);
    Frames().AddFrame<TfrmYellowNoteEdit>(TModuleCommand::mcEdit);
}

FacadeSession TZVYellowNoteData::Session() const
{
    return PartySession(Party());
}

TZVYellowNoteSettings TZVYellowNoteData::Settings() const
{
    return TZVYellowNoteSettings(YellowNoteSettingsRoot(*SessionFrameData().Settings()));
}

TZVYellowNoteData::PartyScope TZVYellowNoteData::Scope() const
{
    // The session is fetched before Party() is dereferenced; by the header's contract it raises
    // when there is none.
    const FacadeSession session = Session();
    return {PartyPatientID(), Party()->JournalTypeID(), session.unitId};
}

FacadeDataSet TZVYellowNoteData::GetNotes()
{
    const PartyScope scope = Scope();
    return FacadeProxy::Call(Session(), NoteFacade::GetNotes, scope.patientId, scope.journalTypeId, scope.unitId);
}

FacadeDataSet TZVYellowNoteData::NewNote()
{
    const PartyScope scope = Scope();
    FacadeDataSet note = FacadeProxy::Call(Session(), NoteFacade::NewNote);
    note->Append();
    note->FieldByName(kPatientID).SetValue(scope.patientId);
    // A journal type of 0 leaves the field null, which the editor and the preview read as a unit
    // note. Patient 12 with type 0 in unit 3 gives the row 12, null, 3; with type 5 it gives 12,
    // 5, 3, and the editor's Save later clears one of the last two.
    if (scope.journalTypeId > 0)
        note->FieldByName(kJournalTypeID).SetValue(scope.journalTypeId);
    note->FieldByName(kUnitID).SetValue(scope.unitId);
    note->Post();
    return note;
}

FacadeDataSet TZVYellowNoteData::GetNote(int noteId)
{
    return FacadeProxy::Call(Session(), NoteFacade::GetNote, noteId);
}

bool TZVYellowNoteData::SaveNotes(DataSet& notes)
{
    FacadeProxy::Call(Session(), NoteFacade::SaveNotes, notes);
    return true;
}

void TZVYellowNoteData::DeleteNote(int noteId)
{
    FacadeDataSet note = GetNote(noteId);
    // The row is removed from the fetched set first, and saving that set is what carries the
    // deletion to the facade. When no record was deleted, nothing is sent.
    if (DeleteFirstRecord(*note))
        SaveNotes(*note);
}

bool TZVYellowNoteData::HasNotes() const
{
    const PartyScope scope = Scope();
    return FacadeProxy::Call(Session(), NoteFacade::CountNotes, scope.patientId, scope.journalTypeId, scope.unitId) > 0;
}

bool TZVYellowNoteData::ShowPopUp(bool force)
{
    const TFrameDataWaitScope wait;
    // The setting is tested before the notes are counted, so a user who turned the pop-up off
    // costs no facade call. With force the setting isn't read, but a party without notes still
    // gets no pop-up.
    if (!force && !Settings().GetAutoPopUp())
        return false;
    if (!HasNotes())
        return false;
    TfrmYellowNotePopUp popUp(nullptr);
    popUp.FillNotes(*this);
    popUp.exec();
    return true;
}

std::unique_ptr<DataSet> TZVYellowNoteData::PrintSet(DataSet& source) const
{
    using namespace FieldDefBuilders;
    // Builds a separate set because the two id columns change type: a CreatedBy of 7 becomes the
    // name of user 7. Only the text and the date keep the source's field definitions. The loop
    // moves the source's cursor to its end, so a caller that needs its position must restore it.
    auto print = std::make_unique<DataSet>();
    print->AddFieldDef(Text(kCreatedBy, kNameSize));
    print->AddFieldDef(Text(kJournalTypeID, kNameSize));
    CopyFieldDefs(*print, source, {kText, kCreatedDate});
    IFrameDataServices* frameData = Party()->FrameData();
    TZVFrameData& users = SessionFrameData();
    for (source.First(); !source.Eof(); source.Next()) {
        print->Append();
        print->FieldByName(kText).SetValue(source.FieldByName(kText).Value());
        print->FieldByName(kCreatedDate).SetValue(source.FieldByName(kCreatedDate).Value());
        print->FieldByName(kCreatedBy).SetAsString(users.GetUserByDataID(source.FieldByName(kCreatedBy).AsInteger()).Name());
        print->FieldByName(kJournalTypeID)
            .SetAsString(frameData->GetCaseBookName(source.FieldByName(kJournalTypeID).AsInteger()));
        print->Post();
    }
    return print;
}

bool TZVYellowNoteData::PrintNotes(const QString& reportName, DataSet& source, bool directPrint)
{
    const bool card = reportName == kCardReport;
    if (!card && reportName != kListReport)
        return true;
    // The copy lives until this function returns, so the report runner must be finished with it by
    // then.
    const std::unique_ptr<DataSet> print = PrintSet(source);
    return PrintCardOrList(m_reportRunner, Party(), reportName, card, *print, kPrintSetName, directPrint);
}

void TZVYellowNoteData::RenderPreview(TfrmPreViewRich& preview, int noteId)
{
    const TFrameDataWaitScope wait;
    // The note is fetched before BeginLoad, so a failing facade call leaves the preview untouched.
    // If the id finds no note, the heading keeps its three columns and picture without texts, and
    // EndLoad still closes the load.
    const FacadeDataSet note = GetNote(noteId);
    note->First();
    preview.BeginLoad();
    TZVPanelHead& head = *preview.Head();
    head.SetCols(3);
    head.SetModuleImage(OrgImageIndex());
    if (!note->IsEmpty()) {
        head.GetColumn(0)->SetText(tr("Yellow note"));
        head.GetColumn(1)->SetText(note->FieldByName(kCreatedDate).AsString());
        head.GetColumn(2)->SetText(NoteWriterInitials(note->FieldByName(kCreatedBy).AsInteger()));
        preview.AddTextRow(tr("Show for users of:"), note->FieldByName(kJournalTypeID).IsNull() ? tr("Unit") : tr("Casebook"));
        preview.AddTextRow(tr("Text:"), note->FieldByName(kText).AsString());
    }
    head.update();
    preview.EndLoad();
}

void TZVYellowNoteData::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    // The pop-up isn't a frame, so frame keeps the value the caller gave it. The force word is
    // matched anywhere in the command's text, with case respected.
    if (command.GetCommand() == TModuleCommand::mcPopUp) {
        ShowPopUp(command.ToString().contains(kForcePopUp));
        return;
    }
    TZVdaModuleOf::CreateFrame(owner, frame, command);
}

void TZVYellowNoteData::FramesetOpened(bool showPopUps)
{
    // The base class goes first because the pop-up is modal and would hold up its work until
    // closed. Passing false keeps the user's AutoPopUp choice in force.
    TZVdaModuleOf::FramesetOpened(showPopUps);
    if (showPopUps)
        ShowPopUp(false);
}

void TZVYellowNoteData::AttachModuleList(TZVImageViewList* list)
{
    TZVdaModuleOf::AttachModuleList(list);
    // A null list goes to the base class alone; the button needs a list to attach to.
    if (list)
        ModuleButton().Attach(*list, *m_view);
}

QString NoteWriterInitials(int userDataId)
{
    TZVFrameData* frameData = FrameData();
    // Ids of 0 or below are not looked up and give an empty text, as does absent frame data.
    return frameData && userDataId > 0 ? frameData->GetUserByDataID(userDataId).Initial() : QString();
}

QString NoteDateText(const QDateTime& created)
{
    return DateTimeToShortStr(created);
}

TZVYellowNoteData& YellowNoteModule(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVYellowNoteData>(frame);
}

bool RegisterYellowNoteModule()
{
    return RegisterModule<TZVYellowNoteData>();
}

} // namespace qor
