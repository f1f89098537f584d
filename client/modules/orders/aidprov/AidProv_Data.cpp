/*
 * Sets up the aid and provision module and connects its actions, menus, frames, previews, printout
 * and sending. The constructor creates the actions, fills the frame table that maps module
 * commands to frames, and then places the navigator node. An action for a new set builds a command
 * whose text parameter carries the kind and executes it, and the editor reads that text back.
 * Stored sets come through FacadeProxy with the party's session as a header and article rows; an
 * empty header means there is nothing to show or send. Layout of the texts is left to the rule
 * functions, and the patient info is kept in the module between calls.
 */
#include "AidProv_Data.h"

#include "AidProvRules.h"
#include "Aid_Edit.h"
#include "Aid_Mini.h"
#include "Aid_OverView.h"
#include "Aid_Settings.h"
#include "Aid_View.h"
#include "Clock.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DefinedMacroCommands.h"
#include "MessageDialogs.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "ModuleClassRegistration.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "PrescriptionSvSending.h"
#include "SilConnection.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace qor {

namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;

// Variant texts of the two mini panels; GetModuleImage compares the command name with the first to
// pick the image.
const QString kAidVariant = QStringLiteral("1");
const QString kProvisionVariant = QStringLiteral("2");
constexpr int kNavigatorGroupCasebook = 1007;

void AddMenuItem(QMenu& menu, const QString& name, QAction* action, const QString& caption = QString())
{
    // The entry is an action of its own, owned by the menu, that triggers the module's action.
    // This lets one action stand in several menus under different object names and captions. Icon
    // and text are taken over once, so a later change of the action's text does not reach the
    // entry.
    QAction* item = menu.addAction(action->icon(), caption.isEmpty() ? action->text() : caption);
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
}

} // namespace

TZVAidData::TZVAidData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus)
{
    SetCaption(tr("Aid/Provisions (SV)"));
    // The actions must exist before the navigator node is set, because m_viewAid and m_newAid are
    // null until AddActions has run.
    AddActions();
    AddFrames();
    SetNavigatorNode({kNavigatorGroupCasebook, {}, m_viewAid, -1, m_newAid});
}

// Defined here, where QMenu and DataSet are complete types; the header only declares them, and the
// unique_ptr members need the full types to delete their objects.
TZVAidData::~TZVAidData() = default;

void TZVAidData::AddActions()
{
    m_newAid = AddModuleAction(QStringLiteral("act07NewAid"), tr("Aid"), kAidImageIndex, TActionCategory::New,
                               [this] { RunNewCommand(kAidRegType); });
    m_viewAid = AddModuleAction(QStringLiteral("act07ViewAid"), tr("Aid/Provisons"), kAidImageIndex, TActionCategory::OverView,
                                [this] { RunModuleCommand(TModuleCommand::mcOverView); });
    m_newProvision = AddModuleAction(QStringLiteral("act07NewProvision"), tr("Provision"), kProvisionImageIndex,
                                     TActionCategory::New, [this] { RunNewCommand(kProvisionRegType); });
    m_newAid->setToolTip(tr("New Aid"));
    m_viewAid->setToolTip(tr("Aid / Provisons overview"));
    m_newProvision->setToolTip(tr("New Provison"));
    // The overlay call reports an image index through this variable. While it stays negative the
    // member keeps its default from the header.
    int original = -1;
    ImageModule2().ApplyModuleOverlay(*m_newAid, original, kModuleID);
    if (original >= 0)
        m_aidImageIndex = original;
    // Reset so that the aid's index cannot be taken for the provision's when the second call sets
    // nothing.
    original = -1;
    ImageModule2().ApplyModuleOverlay(*m_newProvision, original, kModuleID);
    if (original >= 0)
        m_provisionImageIndex = original;
    SetOrgImageIndex(m_aidImageIndex);
    AddMenuItem(MenuCreate(), QStringLiteral("muNewAid"), m_newAid);
    AddMenuItem(MenuCreate(), QStringLiteral("muNewProvision"), m_newProvision);
    AddMenuItem(MenuVisa(), QStringLiteral("muViewAid"), m_viewAid);
    // The popup belongs to the module; GetNavigatorPopup lends out the bare pointer.
    m_navigatorPopup = std::make_unique<QMenu>();
    m_navigatorPopup->setObjectName(QStringLiteral("PopupNavigatorMenu"));
    AddMenuItem(*m_navigatorPopup, QStringLiteral("Aid1"), m_newAid, tr("New Aid"));
    AddMenuItem(*m_navigatorPopup, QStringLiteral("Provision1"), m_newProvision, tr("New Provision"));
    AddMenuItem(*m_navigatorPopup, QStringLiteral("AidProvisons1"), m_viewAid);
}

void TZVAidData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    frames.SetMiniPanelContainers({ContainerType::ctCasebook});
    // Both kinds share one panel class and differ by the variant text and caption.
    frames.AddMiniPanel<TfrmAidMini>(kAidVariant, tr("Aid"), TfrmAidMini::kDefaultSize);
    frames.AddMiniPanel<TfrmAidMini>(kProvisionVariant, tr("Provisions"), TfrmAidMini::kDefaultSize);
    frames.AddFrame<TZVAidSettingsFrame>(TModuleCommand::mcSettings);
    frames.AddFrame<TfrmAidOverView>(TModuleCommand::mcOverView);
    // New and edit open the same frame class, which tells them apart by the view state in the
    // command.
    frames.AddFrame<TfrmAidEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmAidEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmAidView>(TModuleCommand::mcView);
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return CreatePreview(owner, command.ParamCommand().DataRowID());
    });
}

FacadeSession TZVAidData::Session() const
{
    return PartySession(Party());
}

// The text decides what the editor starts with: its ParseCommand maps it to aids or provisions and
// makes the frame close for a text it does not know.
void TZVAidData::RunNewCommand(const QString& paramText)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(TModuleCommand::mcNew);
    command.ParamCommand().SetViewState(TViewState::vsNew);
    command.ParamCommand().SetParamsText(paramText);
    ExecuteCommand(this, command.ToString());
}

QWidget* TZVAidData::CreatePreview(QWidget* owner, int dataRowId)
{
    // Held by a unique_ptr while rendering, so an exception from the facade call deletes the
    // half-made widget; release then passes it to the caller.
    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
    RenderPreview(*preview, dataRowId, -1);
    return preview.release();
}

std::unique_ptr<DataSet> TZVAidData::RenderPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version)
{
    const TFrameDataWaitScope wait;
    // Version -1 takes the call without a version number; any other value asks for exactly that
    // version.
    auto [header, items] = version == -1 ? FacadeProxy::Call(Session(), GetAidProv, dataRowId)
                                         : FacadeProxy::Call(Session(), GetAidProvVersion, dataRowId, version);
    preview.BeginLoad();
    preview.SetModuleImage(m_aidImageIndex);
    preview.SetCaption(tr("Aid/Provisions (SV)"));
    // For an empty header the preview keeps just its image and caption, BeginLoad and EndLoad
    // still pair up, and the empty header goes back for the caller to test.
    if (!header->IsEmpty()) {
        header->First();
        preview.LoadHeaderFromDataSet(*header);
        for (const TAidPreviewRow& row : AidPreviewRows(*items))
            preview.AddTextRow(row.caption, row.value);
    }
    preview.EndLoad();
    // The move is needed: a structured binding is not moved implicitly on return, and a unique_ptr
    // cannot be copied.
    return std::move(header);
}

// The reference is to the module's own data set, and a reload replaces that object, so do not hold
// it across a later LoadPatientInfo(true). When the facade call throws, the assignment does not
// happen and the former data stay.
DataSet& TZVAidData::LoadPatientInfo(bool reload)
{
    if (!m_patientInfo || reload)
        m_patientInfo = FacadeProxy::Call(Session(), GetPatientPrescriptionInfo, PartyPatientID());
    m_patientInfo->First();
    return *m_patientInfo;
}

void TZVAidData::OpenPatientInfo()
{
    // The page is the prescription module's, hence that module's id in the command rather than
    // this one's.
    TZVEditPatientInfoMacroCommand command;
    command.SetModuleID(TModuleID::miPrescription);
    ExecuteCommand(this, command.GetCommandText());
}

void TZVAidData::PrintList(const QString& reportName, DataSet& list)
{
    // Only the name kAidCurrentListReport drops the lines a year old or older; any other report
    // name prints them all.
    const std::unique_ptr<DataSet> print = AidPrintList(list, Today(), reportName == kAidCurrentListReport);
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    report.AddMainDataSet(*print, QStringLiteral("Prescriptions"));
    RunReport(m_reportRunner, report, false);
}

QMenu* TZVAidData::GetNavigatorPopup(TZVNavigatorItem*, bool& useDefault)
{
    // Outside a casebook useDefault is left as the caller set it and no popup is offered. In a
    // casebook the module's popup replaces the default one.
    if (!Party() || Party()->GetContainerType() != ContainerType::ctCasebook)
        return nullptr;
    useDefault = false;
    return m_navigatorPopup.get();
}

TModuleImage TZVAidData::GetModuleImage(const QString& commandName) const
{
    // Every command name other than "1" gets the provision image.
    return {&ImageModule2().cxModules_32().Icons(), commandName == kAidVariant ? m_aidImageIndex : m_provisionImageIndex};
}

void TZVAidData::RenderDataRowPreview(IDataRow& target)
{
    // The base class writes its part first and the article lines are appended to it; for an empty
    // header its part is all there is.
    TZVdaModule::RenderDataRowPreview(target);
    auto [header, items] = FacadeProxy::Call(Session(), GetAidProv, target.GetDataRowID());
    if (header->IsEmpty())
        return;
    header->First();
    for (const TAidJournalLine& line : AidJournalLines(header->FieldByName(kRegType).AsString(), *items))
        target.AddTextItem(line.caption, line.level, line.text);
}

// Collects the facts of the stored set, has them checked and sends only when the check returns an
// empty text. False stands for a set that was not found, for problems already shown to the user,
// or for a sending that itself answered false.
bool TZVAidData::SendDataRow(int dataRowID)
{
    auto [header, items] = FacadeProxy::Call(Session(), GetAidProv, dataRowID);
    if (header->IsEmpty())
        return false;
    header->First();
    TZVFrameData& frameData = SessionFrameData();
    TPrescriptionSendFacts facts;
    facts.dataRowId = dataRowID;
    facts.patientId = header->FieldByName(kPatientID).AsInteger();
    facts.unitId = header->FieldByName(kUnitID).AsInteger();
    facts.ownedBy = header->FieldByName(kOwnedBy).AsInteger();
    facts.fee = header->FieldByName(kFee).AsInteger();
    facts.addressId = header->FieldByName(kAddressID).AsInteger();
    // The list is fetched for the owner of the set, not for whoever is sending: the OwnedBy value
    // is first mapped to that user's ID and then combined with the set's unit.
    const std::unique_ptr<DataSet> central = FacadeProxy::Call(Session(), GetCentralPharmacyList,
                                                               frameData.GetUserByDataID(facts.ownedBy).ID(), facts.unitId);
    central->First();
    facts.centralPharmacy = IsInPharmacyList(central->FieldByName(kCentralPharmacyList).AsString(), facts.addressId);
    // With a null service the classifier connects when it is called, so building it here opens no
    // connection.
    TPrescriptionSvSending sending(frameData, AssortmentClassifier(nullptr));
    const QString problems = sending.Check(facts);
    if (!problems.isEmpty()) {
        ShowMessageDlg(problems, MsgDlgType::mtError, mbOK);
        return false;
    }
    return sending.SendAidProvisionSv(dataRowID);
}

AidArticleClassifier AssortmentClassifier(std::shared_ptr<SilDB2> service)
{
    // The service is captured by value, so the returned function keeps it alive for as long as the
    // function itself exists.
    return [service](const QStringList& articleNumbers) -> std::optional<QSet<QString>> {
        const std::shared_ptr<SilDB2> connected = service ? service : PrescriptionSvCommon().ConnectSilService(true);
        // No value means that nobody could be asked, whereas an empty set means that the service
        // answered and no article matched.
        if (!connected)
            return std::nullopt;
        QSet<QString> classified;
        // Asked for "1" and "2", an answer holding "1" and "3", both with code "26", gives just
        // "1": articles that were not asked for are dropped.
        for (const sil::NoneDrugArticle& article : connected->getNoneDrugArticlesByArticleNoList(articleNumbers, false))
            if (article.assortmentCode == QLatin1String("26") && articleNumbers.contains(article.articleNo))
                classified.insert(article.articleNo);
        return classified;
    };
}

TZVAidData& AidModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVAidData>(frame);
}

bool RegisterAidProvModule()
{
    return RegisterModule<TZVAidData>();
}

} // namespace qor
