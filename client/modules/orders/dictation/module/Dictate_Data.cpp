/*
 * Ties dictations into the client: the constructor registers the actions, menus, frames and mini
 * panels, and the other methods read, save, print and preview dictation rows through the facade.
 * Work on a dictation starts in StartWork, which may ask the user first and then executes the
 * command string of BuildWorkCommand. Playing and recording go through one dictation client, by
 * default shared by the whole program, whose single panel is moved into the host control of the
 * party that needs it. TakeHostControl creates that control, and DoPartyClosed does nothing until
 * it exists. m_activeTape is the party's own tape; while it is writable, CanChangeParty refuses a
 * change of party.
 */
#include "Dictate_Data.h"

#include "ActionHost.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetHelpers.h"
#include "DictateFacade.h"
#include "Dictate_Edit.h"
#include "Dictate_Mini.h"
#include "Dictate_OverView.h"
#include "Dictate_Settings.h"
#include "Dictate_View.h"
#include "DictationClient.h"
#include "DictationPlugins.h"
#include "DictationSession.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "ModuleCategoryMenu.h"
#include "MessageDialogs.h"
#include "ModuleClassRegistration.h"
#include "ModuleFrameTable.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "RegItem.h"
#include "Registry.h"
#include "TZVADOBlobStream.h"
#include "ZVActionManager.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ReportRunner.h"
#include "ZVPerson.h"
#include "ZVTreeNavigator.h"
#include "ZvTerm.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QMenu>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DictateFacade::Fields;
using DictateCodes::TWorkKind;

// A prefix and not a complete path: the setting's name is appended without a separator, so "X" is
// stored under "Binary_X".
const QString kSettingsPath = QStringLiteral("dbUser\\Module\\miDictate\\Binary_");
const QString kCreatedBy = QStringLiteral("CreatedBy");
constexpr QSize kMiniDefaultSize{410, 90};

// The fields every dictation printout copies, then those of a worklist or of a casebook.
const QStringList kPrintedFields = {kName, kComment, kPriority, kDuration, QStringLiteral("Version"), QStringLiteral("DataDate")};
const QStringList kPrintedWorklistFields = {kPatientName, kCodeNumber, kJournalName};
const QStringList kPrintedCasebookFields = {kInstruction,
                                            kTemplateID,
                                            QStringLiteral("UnitID"),
                                            kCreatedBy,
                                            QStringLiteral("OwnedBy"),
                                            QStringLiteral("Created"),
                                            QStringLiteral("SignedBy"),
                                            QStringLiteral("SignedDate")};
// Room for the status text, which replaces the one-letter code in print. The longest English text,
// "Transcription completed", has 23 characters; a translation has to fit too.
constexpr int kPrintedStatusSize = 50;

// The printed copy of the rows: the fields of source, the status as its text and the priority as
// its print value.
void FillPrintRows(DataSet& print, DataSet& source, const QStringList& extraFields)
{
    CopyFieldDefs(print, source, kPrintedFields);
    // Defined by hand and left out of the copied fields, because the printed status is a text and
    // not the code of the source.
    print.AddFieldDef({kStatus, FieldType::String, kPrintedStatusSize});
    CopyFieldDefs(print, source, extraFields);
    const QStringList copied = kPrintedFields + extraFields;
    // Moves the cursor of source and leaves it at the end; a caller that needs its current row
    // must find it again.
    for (source.First(); !source.Eof(); source.Next()) {
        print.Append();
        CopyFieldValues(print, source, copied);
        print.FieldByName(kStatus).SetAsString(DictateCodes::StatusText(source.FieldByName(kStatus).AsString()));
        // CopyFieldValues has just written the priority code, so this must come after it: "H"
        // becomes "1".
        print.FieldByName(kPriority).SetAsString(DictateCodes::PrintPriority(source.FieldByName(kPriority).AsString()));
        print.Post();
    }
    print.First();
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVDictateData", text);
}

// The question before working on a dictation another user created; empty when none is asked.
QString WorkQuestion(const QString& status, const QString& creator)
{
    if (status == DictateCodes::kStarted)
        return Tr("You have chosen to work with a dictate that is marked as uncompleted.\r\n%1 has started the "
                  "dictation.\r\nAre you sure you want to continue working with this dictate?")
            .arg(creator);
    if (status == DictateCodes::kTranscribing)
        return Tr("You have chosen to continue a transcription from a dictate\r\nthat %1 has already started to "
                  "transcribe.\r\nAre you sure this is what you want to do?")
            .arg(creator);
    // A completed or transcribed dictation, like one with an unknown code, is opened without a
    // question.
    return QString();
}

} // namespace

// Builds one line per term, indented by two blanks for each level of the tree. A term's depth is
// its parent's depth plus one, taken from the rows already read, so parents must come before their
// children. With rows (1, parent 0), (2, parent 1) and (3, parent 2) the levels are 0, 1 and 2,
// and the third name is indented by four blanks.
QStringList TemplateTermLines(DataSet& terms, const std::function<QString(int termId)>& termName)
{
    // Indexed by TTermID and not by row; the row count is just a first size, which grows when an
    // id is larger.
    QList<int> levels(terms.RecordCount(), 0);
    QStringList lines;
    for (terms.First(); !terms.Eof(); terms.Next()) {
        const int ttermId = terms.FieldByName(kTTermID).AsInteger();
        const int parent = terms.FieldByName(kParentTtermID).AsInteger();
        // A negative id cannot index levels, so its row gives no line.
        if (ttermId < 0)
            continue;
        if (ttermId >= levels.size())
            levels.resize(ttermId + 1, 0);
        // A parent of 0 marks a root, and a parent id beyond the end of the list belongs to no row
        // read so far, so that term is placed at the root as well.
        const int level = parent == 0 || parent >= levels.size() ? 0 : levels[parent] + 1;
        levels[ttermId] = level;
        lines << QString(2 * level, u' ') + termName(terms.FieldByName(kTermID).AsInteger());
    }
    return lines;
}

// Packs what is needed to open the dictation into a macro command and returns its text form: the
// casebook by journal type and patient, then the module, the row and the frame. mcEdit leads to
// TfrmDictateEdit and mcView to TfrmDictateView, as registered in the constructor.
QString BuildWorkCommand(DataSet& row, TWorkKind kind)
{
    if (kind == TWorkKind::None)
        return QString();
    const bool dictate = kind == TWorkKind::Dictate;
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(row.FieldByName(QStringLiteral("JournalTypeID")).AsInteger());
    command.Journal().SetPatientID(row.FieldByName(QStringLiteral("PatientID")).AsInteger());
    command.Journal().SetShowPopUps(false);
    command.Module().SetModuleID(DictateFacade::kDictateModuleID);
    command.Module().SetCommand(dictate ? TModuleCommand::mcEdit : TModuleCommand::mcView);
    command.Module().ParamCommand().SetViewState(dictate ? TViewState::vsEdit : TViewState::vsView);
    command.Module().ParamCommand().SetDataRowID(row.FieldByName(QStringLiteral("DataRowID")).AsInteger());
    // Transcribing is done on behalf of the dictation's owner and for its date, so that view also
    // gets a work-for part; dictating on does without it.
    if (!dictate) {
        TZVWorkForCommand& workFor = command.Journal().WorkFor();
        const int owner = row.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
        TZVFrameData* frameData = FrameData();
        // OwnedBy holds a data ID, while the command wants the user's ID. Without frame data there
        // is nothing to translate with, and the number is passed on as it is.
        workFor.SetUserID(frameData ? frameData->GetUserByDataID(owner).ID() : owner);
        workFor.SetDate(row.FieldByName(QStringLiteral("DataDate")).AsDateTime().date());
        workFor.SetShow(true);
    }
    TZVParamList& params = command.Module().ParamCommand().ParamList();
    // Sends the number behind the enumerator, 0 for Dictate and 2 for Transcribe, so renumbering
    // TWorkKind changes the command.
    params.AddParam(QStringLiteral("UpdateStatus"), QString::number(int(kind)));
    params.AddParam(QStringLiteral("InMyWorkFlow"), QStringLiteral("-1"));
    return command.ToString();
}

// Created at the first call and kept until the program ends. The registry values are read and the
// plug-ins loaded at that moment, so a changed configuration takes effect at the next start of the
// program, while CurrentDictationSession follows a change of login.
TzvDictationClient& DictationClient()
{
    static const Registry machine(RegistryRoot::LocalMachine);
    static TzvDictationClient client(ConfiguredDictationPlugins(machine), std::make_unique<CurrentDictationSession>());
    return client;
}

// The actions are added to the lists while the members are being initialised. Members are
// initialised in the order of their declaration, so the three action lists must be declared before
// the actions.
TZVDictateData::TZVDictateData(QObject* owner, TZVBusDispatcher& bus)
    : TZVIndicatedModuleOf(owner, bus), m_casebookActions(AddActionList(QStringLiteral("actmgrCaseBook"))),
      m_userActions(AddActionList(QStringLiteral("actmgrUser"))), m_commonActions(AddActionList(QStringLiteral("CommonActions"))),
      m_casebookPlayer(AddModuleAction(m_casebookActions, QStringLiteral("act36MediaPLayer"), QString(), kDictateImageIndex,
                                       TActionCategory::None, [this] { TakeCasebookHostControl(); })),
      m_newDictate(AddModuleAction(m_casebookActions, QStringLiteral("act07NewDicate"), Tr("Dictate"), kDictateImageIndex,
                                   TActionCategory::New, [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_userPlayer(AddModuleAction(m_userActions, QStringLiteral("act3AMediaPLayer"), QString(), kDictateImageIndex,
                                   TActionCategory::None, [this] { TakeHostControl(*m_userPlayer, QStringLiteral("User")); })),
      m_viewDictations(AddModuleAction(m_commonActions, QStringLiteral("act0FDictationsOverView"), Tr("Dictations"),
                                       kDictateImageIndex, TActionCategory::OverView,
                                       [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    // The overview action is added to the common list alone; linking that list gives it to both
    // the casebook and the user container.
    for (TZVActionManager* list : {&m_casebookActions, &m_userActions})
        list->LinkActionList(m_commonActions);
    SetContainerActions(ContainerType::ctCasebook, m_casebookActions);
    SetContainerActions(ContainerType::ctUser, m_userActions);
    SetCaption(Tr("Dictation"));
    // A value that is still negative after the overlay call means that no original image was
    // reported, and the module's own image index is used.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newDictate, orgImageIndex, ModuleID());
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kDictateImageIndex);
    m_newDictate->setToolTip(Tr("New dictate"));
    m_viewDictations->setToolTip(Tr("Dictations overview"));
    MenuCreate().addAction(m_newDictate);
    MenuVisa().addAction(m_viewDictations);
    m_userMenu.setObjectName(QStringLiteral("MainMenu"));
    QMenu* userOverviews = m_userMenu.addMenu(Tr("ModuleMenuOverview"));
    userOverviews->setObjectName(QStringLiteral("mnuVisa"));
    userOverviews->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupView);
    AddCategoryMenuItem(*userOverviews, QStringLiteral("muViewDictate"), m_viewDictations);
    SetMenuCategories({{.number = kMenuCategoryTracking, .containers = {ContainerType::ctUser}, .menu = &m_userMenu},
                       {.containers = {ContainerType::ctCasebook}},
                       {.withoutMenu = true}});
    for (QAction* player : {m_casebookPlayer, m_userPlayer})
        SetActionCategory(*player, QStringLiteral("Diktering"));
    m_facade.SetModule(DictateFacade::DictateModule());
    Frames().AddFrame<TfrmDictateEdit>(TModuleCommand::mcNew);
    Frames().AddFrame<TfrmDictateEdit>(TModuleCommand::mcEdit);
    Frames().AddFrame<TfrmDictateView>(TModuleCommand::mcView);
    Frames().AddFrame<TfrmDictateOverView>(TModuleCommand::mcOverView);
    // Settings and preview need a factory, as their frames are not made from the usual arguments:
    // one takes this module, the other is filled from a row.
    Frames().AddFrame(TModuleCommand::mcSettings, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) {
        return new TZVDictateSettingsFrame(*this, owner);
    });
    Frames().SetMiniPanelContainers({ContainerType::ctUser, ContainerType::ctCasebook});
    // All three variants are registered for both containers; GetMiniVariants later sorts out which
    // of them a container offers.
    Frames().AddMiniPanel<TfrmDictateMini>(TfrmDictateMini::kStartedVariant, Tr("Started dictations"), kMiniDefaultSize);
    Frames().AddMiniPanel<TfrmDictateMini>(TfrmDictateMini::kUntranscribedVariant, Tr("Untranscribed dictations"),
                                           kMiniDefaultSize);
    Frames().AddMiniPanel<TfrmDictateMini>(TfrmDictateMini::kCasebookVariant, Tr("Dictation"), kMiniDefaultSize);
    Frames().AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return CreatePreview(owner, command.ParamCommand().DataRowID());
    });
}

FacadeSession DictateSession(const TZVParty* party)
{
    return PartySession(party);
}

FacadeSession TZVDictateData::Session() const
{
    return DictateSession(Party());
}

// A client set in m_client goes before the shared one. Methods here ask Client() and not
// DictationClient(), so they all work on the same client, panel and tapes.
TzvDictationClient& TZVDictateData::Client() const
{
    return m_client ? *m_client : DictationClient();
}

// Sets the party anew at each call, so the facade does not work with one set earlier. Use this
// method and not m_facade directly when reading rows.
const TZVDRFacade& TZVDictateData::Facade()
{
    m_facade.SetParty(Party());
    return m_facade;
}

// A negative version asks for the current row, 0 or more for that stored version. The caller gets
// a row that is not empty or an exception, so it needs no check of its own.
std::unique_ptr<DataSet> TZVDictateData::RowInVersion(int dataRowId, int version)
{
    auto row = version < 0 ? Facade().GetDataRow(dataRowId) : Facade().GetDataRowVersion(dataRowId, version);
    if (row->IsEmpty())
        throw Exception(QStringLiteral("The dictation does not exist"));
    return row;
}

void TZVDictateData::LoadTapeAudio(DataSet& row, TzvDictationTape* tape)
{
    if (!tape)
        return;
    // Emptied before anything can fail or return, so a dictation without a recording, or a failed
    // call, does not leave the previous sound on the tape.
    tape->SetState(TapeState::Empty);
    if (row.FieldByName(kRecordingID).IsNull())
        return;
    auto audio = FacadeProxy::Call(Session(), DictateFacade::GetDictationAudio,
                                   row.FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                                   row.FieldByName(kRecordingID).AsInteger());
    TZVADOBlobStream stream;
    stream.LoadFromField(audio->FieldByName(kAudio));
    tape->LoadFromStream(stream);
}

std::unique_ptr<DataSet> TZVDictateData::NewAudio() const
{
    return FacadeProxy::Call(Session(), DictateFacade::NewDictationAudio);
}

// Hands the row and its audio over in one call, and returns the number the facade answers with.
int TZVDictateData::SaveWithAudio(DataSet& row, DataSet& audio) const
{
    return FacadeProxy::Call(Session(), DictateFacade::SaveDictationAudio, row, audio);
}

QStringList TZVDictateData::TemplateTerms(int templateId) const
{
    auto terms = FacadeProxy::Call(Session(), DictateFacade::GetDictationTemplateTerms, templateId);
    return TemplateTermLines(*terms, [](int termId) {
        TZVFrameData* frameData = FrameData();
        const TzvTerm* term = frameData ? frameData->GetTerm(termId) : nullptr;
        // An unknown term gives an empty name and not a missing line, so the other terms keep
        // their places and their indentation.
        return term ? term->termName : QString();
    });
}

// Reads the row afresh, so the question rests on the stored status and creator and not on what a
// list still shows. A negative id or a row that no longer exists ends the work silently.
void TZVDictateData::StartWork(TZVModuleFrame& frame, int dataRowId, TWorkKind kind)
{
    if (dataRowId < 0)
        return;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(dataRowId);
    if (row->IsEmpty())
        return;
    TZVFrameData* frameData = FrameData();
    const int creator = row->FieldByName(kCreatedBy).AsInteger();
    // Both sides are data IDs. Users get no question about a dictation they created themselves,
    // and without frame data there is no login to compare with.
    if (frameData && creator != frameData->LoginUser().DataID()) {
        const QString question = WorkQuestion(row->FieldByName(kStatus).AsString(), frameData->GetUserByDataID(creator).Name());
        // Anything but OK, closing the dialog included, leaves the dictation alone.
        if (!question.isEmpty() &&
            MessageDlgWithCaption(Tr("Attention"), question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
            return;
    }
    ExecuteCommand(&frame, BuildWorkCommand(*row, kind));
}

// Returns defaultValue while there is no session, no settings tree or no such item, so it can be
// called without a login; WriteBoolSetting throws there instead.
bool TZVDictateData::ReadBoolSetting(const QString& name, bool defaultValue) const
{
    TZVFrameData* frameData = FrameData();
    TRegItem* settings = frameData ? frameData->Settings() : nullptr;
    TRegItem* item = settings ? settings->Find(kSettingsPath + name) : nullptr;
    if (!item)
        return defaultValue;
    item->SetDataType(TRegDataType::dtString);
    const QString value = item->GetValueText().trimmed();
    // "True" in any case and any number but 0 count as true. toInt gives 0 for text that is no
    // number, so "-1" is true, while "0", "yes" and an empty value are false.
    return value.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0 || value.toInt() != 0;
}

void TZVDictateData::WriteBoolSetting(const QString& name, bool value)
{
    TRegItem* settings = SessionFrameData().Settings();
    if (!settings)
        throw Exception(QStringLiteral("The session has no settings"));
    bool create = true;
    TRegItem* item = settings->FindOrAdd(kSettingsPath + name, create);
    item->SetDataType(TRegDataType::dtString);
    // Stored as a number in text form, which ReadBoolSetting recognises by its toInt test.
    item->SetValue(value ? QStringLiteral("-1") : QStringLiteral("0"));
}

bool TZVDictateData::HasDictations() const
{
    // The party is tested first, because the patient and the journal type of the count come from
    // it; without a party the answer is false and no call is made.
    return Party() &&
           FacadeProxy::Call(Session(), DictateFacade::CountDictations, PartyPatientID(), Party()->JournalTypeID()) > 0;
}

// Prints a converted copy, so the codes in source stay as they are. Returns false for a report
// name that is not one of the three dictation reports, before any row is touched.
bool TZVDictateData::PrintDictations(const QString& reportName, DataSet& source, bool directPrint)
{
    const bool casebookList = reportName == kDictateListCasebookReport;
    if (!casebookList && reportName != kDictateListUserReport && reportName != kDictateCardCasebookReport)
        return false;
    const ContainerType container = PartyContainer();
    DataSet print;
    // The extra columns follow the party's container and not the report name; a container other
    // than user or casebook prints the common fields alone.
    FillPrintRows(print, source,
                  container == ContainerType::ctUser       ? kPrintedWorklistFields
                  : container == ContainerType::ctCasebook ? kPrintedCasebookFields
                                                           : QStringList());
    return PrintCardOrList(m_reportRunner, Party(), reportName, casebookList, print, QStringLiteral("Dictate"), directPrint);
}

QWidget* TZVDictateData::CreatePreview(QWidget* owner, int dataRowId)
{
    // The smart pointer deletes the preview if reading the row or filling it throws. After release
    // the Qt parent owns it, so owner should not be null unless the caller deletes the frame.
    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
    FillPreview(*preview, *Facade().GetDataRow(dataRowId));
    return preview.release();
}

void TZVDictateData::FillPreview(TfrmDataRowPreViewRich& preview, const DataSet& row) const
{
    preview.BeginLoad();
    preview.SetModuleImage(OrgImageIndex());
    preview.SetCaption(Tr("Dictation"));
    // For a row that does not exist, the preview still gets its image and caption and is otherwise
    // left blank.
    if (!row.IsEmpty()) {
        preview.LoadHeaderFromDataSet(row);
        int index = 0;
        preview.SetTextRow(index++, Tr("Status"), DictateCodes::StatusText(row.FieldByName(kStatus).AsString()));
        preview.SetTextRow(index++, Tr("Priority"), DictateCodes::PriorityText(row.FieldByName(kPriority).AsString()));
        preview.SetTextRow(index++, Tr("Duration"), DictateCodes::LongDurationText(row.FieldByName(kDuration).AsInteger()));
        // The index advances just for rows that are written, so no gap appears. Status, priority
        // and duration take 0 to 2; without a comment the instruction moves up from 4 to 3.
        for (const auto& [field, caption] : {std::pair{kComment, "Comment"}, std::pair{kInstruction, "Instruction"}})
            if (!row.FieldByName(field).AsString().isEmpty())
                preview.SetTextRow(index++, Tr(caption), row.FieldByName(field).AsString());
    }
    preview.EndLoad();
}

void TZVDictateData::RenderDataRowPreview(IDataRow& target)
{
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    if (row->RecordCount() != 1)
        return;
    // A dictation named "Visit" of 125 seconds reads "Visit  Length 02:05". Without a name a
    // single blank stands in, and the length is left out too.
    const QString text = row->FieldByName(kName).IsNull()
                             ? QStringLiteral(" ")
                             : row->FieldByName(kName).AsString() + QStringLiteral("  ") + Tr("Length") + u' ' +
                                   DictateCodes::DurationText(row->FieldByName(kDuration).AsInteger());
    target.AddTextItem(Tr("Dictation"), kDataRowHeadLevel, text);
    if (!row->FieldByName(kComment).IsNull())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, row->FieldByName(kComment).AsString());
}

bool TZVDictateData::CanChangeParty()
{
    // A tape opened just for listening does not hold the user back. StopTape clears m_activeTape
    // and so lifts the block.
    if (!m_activeTape || m_activeTape->ReadOnly())
        return true;
    ShowMessageDlg(Tr("One can not change active casebook while dictating.\r\n It is always wise to save the dictation "
                      "prior to opening another casebook."),
                   MsgDlgType::mtWarning, mbOK);
    return false;
}

void TZVDictateData::AttachModuleList(TZVImageViewList* list)
{
    TZVdaModuleOf::AttachModuleList(list);
    if (list && PartyContainer() == ContainerType::ctCasebook)
        ModuleButton().Attach(*list, *m_viewDictations);
}

TZVNavigatorItem* TZVDictateData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    if (context == ContainerType::ctCasebook)
        return navigator->AddModuleItem(ngCasebook, ModuleIDToInt(kModuleID), QString(), m_viewDictations, 0, m_newDictate);
    // The user container gets no action for a new dictation, since m_newDictate belongs to the
    // casebook actions.
    if (context == ContainerType::ctUser)
        return navigator->AddModuleItem(ngTracking, ModuleIDToInt(kModuleID), QString(), m_viewDictations, -1, nullptr);
    return nullptr;
}

void TZVDictateData::GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items)
{
    TZVdaModuleOf::GetMiniVariants(framesetKind, caption, visible, items);
    const bool casebook = framesetKind == ContainerType::ctCasebook;
    // Runs after the base class has filled the list. An item begins with its variant and a
    // semicolon; it is removed when being the casebook variant and being in a casebook disagree. A
    // casebook thus keeps that one variant, and other containers keep the rest.
    items.removeIf(
        [casebook](const QString& item) { return item.startsWith(TfrmDictateMini::kCasebookVariant + u';') != casebook; });
}

void TZVDictateData::TakeCasebookHostControl()
{
    const TZVParty* party = Party();
    // The journal type and the patient tell the controls of open casebooks apart: type 2 and
    // patient 17 give "Party_2_17".
    TakeHostControl(*m_casebookPlayer, party
                                           ? QStringLiteral("Party_%1_%2").arg(party->JournalTypeID()).arg(party->Patient().ID())
                                           : QStringLiteral("Party"));
}

void TZVDictateData::TakeHostControl(QAction& action, const QString& name)
{
    QWidget* host = ActionHost(action);
    if (!host)
        return;
    // A control of this party's own in the tool bar's host, which the other parties share.
    auto* control = new QWidget(host);
    if (host->layout())
        host->layout()->addWidget(control);
    // Must be set before MovePanelIntoHost, which puts the panel into whatever m_hostControl
    // names.
    m_hostControl = control;
    control->setObjectName(name);
    // Stays hidden, panel included, until DoPartyClosed finds an active tape to show.
    control->hide();
    MovePanelIntoHost();
    AnswerActionControl(action, Client().GetPanel()->width());
}

// A widget has one parent, so taking the panel here removes it from the control of another party.
// m_hostControl must not be null; both callers see to that.
void TZVDictateData::MovePanelIntoHost()
{
    QWidget* panel = Client().GetPanel();
    if (panel->parentWidget() == m_hostControl)
        return;
    panel->setParent(m_hostControl);
    // Created at the first move and reused when the panel comes back later.
    if (!m_hostControl->layout())
        (new QVBoxLayout(m_hostControl))->setContentsMargins(0, 0, 0, 0);
    m_hostControl->layout()->addWidget(panel);
    // setParent hides a widget, so the panel has to be shown again explicitly.
    panel->show();
}

// Brings the shared client in line with this party. The tape that is open, perhaps another
// party's, is closed before the panel moves, and this party's own tape is opened last, when its
// control is visible and holds the panel. Without an active tape the control is hidden.
void TZVDictateData::DoPartyClosed()
{
    if (!m_hostControl)
        return;
    TzvDictationClient& client = Client();
    client.CloseTape();
    MovePanelIntoHost();
    if (m_activeTape) {
        m_hostControl->show();
        client.GetPanel()->update();
        client.OpenTape(m_activeTape);
    } else {
        m_hostControl->hide();
    }
}

void TZVDictateData::StopTape(TzvDictationTape* tape)
{
    TzvDictationClient& client = Client();
    // Another tape may be current by now, and it must go on undisturbed; the client and the
    // control are touched just for the tape that was asked for.
    if (client.Tapes().Current() == tape) {
        client.CloseTape();
        if (m_hostControl)
            m_hostControl->hide();
    }
    // Checked on its own, because the party can still remember a tape that is not current in the
    // client.
    if (m_activeTape == tape)
        m_activeTape = nullptr;
}

void TZVDictateData::ReleaseTape(TzvDictationTape* tape)
{
    // Stopping comes first, so that neither the client's current tape nor m_activeTape still
    // refers to the tape when it leaves the list.
    StopTape(tape);
    Client().Tapes().Remove(tape);
}

TZVDictateData& DictateModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVDictateData>(frame);
}

bool RegisterDictateModule()
{
    return RegisterModule<TZVDictateData>();
}

} // namespace qor
