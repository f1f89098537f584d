/*
 * Connects the economy module to the application: it builds the actions and menus, maps incoming
 * commands to frames and offers the user's cash registers. Actions do not create frames
 * themselves; they compose a command text and execute it, and the frame makers registered in
 * AddFrames pick the frame from the command's kind and Name. The cash register list is shared, and
 * the methods that build menus, navigator items and commands read it through SessionCashRegisters,
 * which loads it when needed. Menus that depend on that list are therefore not filled in the
 * constructor but on the first GetMainMenu.
 */
#include "Economy_Data.h"

#include "BusMessages.h"
#include "EconomyClaimDiagnosis.h"
#include "EconomyPatientPreview.h"
#include "EconomySummationImport.h"
#include "FacadeSession.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PatientCardView.h"
#include "PartyServices.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

constexpr int kCashRegisterImage = 23;
constexpr int kReportImage = 0;
constexpr int kCompanyListImage = 66;
constexpr int kCompanyInvoiceImage = 67;
constexpr int kPeriodSummationImage = 68;
constexpr int kClaimBasisImage = 69;
constexpr TBusFlags kEconomyBusFlags = 0x310;
constexpr auto kCashRegisterView = "CashRegister";
constexpr auto kPatientStatusMini = "MINIMODPATSTATUS";

const QString kNameParam = QStringLiteral("Name");

// The frame that an mcOverView command names.
const std::pair<const char*, TEconomyFrame> kOverviewFrames[] = {
    {kCashRegisterView, TEconomyFrame::CashRegister},
    {"PeriodSummationOverView", TEconomyFrame::PeriodSummationOverView},
    {"PeriodSummationView", TEconomyFrame::PeriodSummationView},
    {"SessionReport", TEconomyFrame::SessionReport},
    {"CustReports", TEconomyFrame::CustReports},
    {"CompanyInvoice", TEconomyFrame::CompanyInvoice},
    {"CompanyOverview", TEconomyFrame::CompanyOverview},
    {"EcReportDisplay", TEconomyFrame::EcReportDisplay},
    {"SessionHistory", TEconomyFrame::SessionHistory},
    {"ClaimBasisOverView", TEconomyFrame::ClaimBasisOverView},
    {"ClaimBasisView", TEconomyFrame::ClaimBasisView},
    {"PendingArticle", TEconomyFrame::PendingArticle},
    {"ClaimList", TEconomyFrame::ClaimList},
    {"ExportFileView", TEconomyFrame::ExportFileView},
};
// "ClaimBasisView" is also in the overview table, where it means another frame. The command kind
// chooses the table, so the two must stay separate.
const std::pair<const char*, TEconomyFrame> kNewFrames[] = {
    {"PeriodSummationNew", TEconomyFrame::PeriodSummationNew},
    {"ClaimBasisView", TEconomyFrame::NewClaimBasis},
};
const std::pair<const char*, TEconomyFrame> kViewFrames[] = {
    {"ClaimView", TEconomyFrame::ClaimView},
};

// The frame of the command's Name in the table, compared exactly.
template <std::size_t N>
std::optional<TEconomyFrame> NamedFrame(const std::pair<const char*, TEconomyFrame> (&frames)[N],
                                        const TZVOpenModuleCommand& command)
{
    const QString name = command.ParamCommand().ParamList().GetParam(kNameParam);
    for (const auto& [frameName, frame] : frames)
        if (name == QLatin1StringView(frameName))
            return frame;
    // No match is left to the caller to handle: the makers for mcOverView and mcView return no
    // frame, while the one for mcNew goes on to the export file import.
    return std::nullopt;
}

// Name, EcCashRegID, EcModuleID, EcCashRegName, EcModuleName of a cash register command.
void AddCashRegisterParams(TZVParamList& params, const TModuleAndCashRegItem& entry)
{
    // CashRegisterCommand and GetModuleCommands both use these parameters, so a command from
    // either names the same view and register.
    params.AddParam(kNameParam, QLatin1StringView(kCashRegisterView));
    params.AddParam(QStringLiteral("EcCashRegID"), QString::number(entry.EcCashRegID));
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(entry.EcModuleID));
    params.AddParam(QStringLiteral("EcCashRegName"), entry.EcCashRegName);
    params.AddParam(QStringLiteral("EcModuleName"), entry.EcModuleName);
}

// These are the same two kinds that AddFrames gives to the mini panels and AddActions to the
// patient menu; a change here has to be matched there.
bool IsPatientKind(ContainerType kind)
{
    return kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm;
}

} // namespace

TZVEconomyData::TZVEconomyData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus)
{
    SetCaption(tr("Economy"));
    AddActions();
    AddFrames();
    // A settings message reloads the list even if it was already loaded for this session and unit.
    Events().SetOnMessage([this](const TBusMessage& message, bool&) {
        if (message.Msg == WM_SETTINGS_LOADED)
            LoadCashRegisterList();
    });
    Events().SetOnNewWithData([this](TModuleID sender, const QString& text) { HandleDiagnosisMessage(sender, text); });
}

void TZVEconomyData::HandleDiagnosisMessage(TModuleID sender, const QString& text)
{
    const int patientId = PartyPatientID();
    // The flag is read from the shared list as it stands; a diagnosis message does not trigger a
    // load. Without a patient in the party there is nothing to match the message against.
    if (sender != TModuleID::miDiagnose || !EconomyCashRegisters().ClaimDiagnosisEnabled || patientId <= 0)
        return;
    const QList<TMessageDiagnosis> diagnoses = PatientDiagnoses(text, patientId);
    // OfferClaimDiagnosis lets facade errors out, so they are caught and reported here instead of
    // reaching the event caller. An empty diagnosis list is passed on as well, since that function
    // then shows nothing.
    ReportingFailures([&] { OfferClaimDiagnosis(EconomyFrameData(*this).Facade(), patientId, diagnoses); });
}

void TZVEconomyData::AddFrames()
{
    // Turns a name table into a frame maker. The maker keeps a reference to the table and runs
    // long after this method has returned, which works because the tables have static storage; a
    // local table would dangle.
    const auto named = [this](auto& frames) {
        return [this, &frames](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
            const std::optional<TEconomyFrame> frame = NamedFrame(frames, command);
            return frame ? TFrameMakers::Make(*frame, *this, owner, command) : nullptr;
        };
    };
    Frames().AddFrame(TModuleCommand::mcOverView, named(kOverviewFrames));
    // A new command of another name delivers a summation's export file.
    Frames().AddFrame(TModuleCommand::mcNew, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
        // Known names are tried first, so "PeriodSummationNew" and "ClaimBasisView" are not taken
        // for an import. Any other name goes to the import, which yields no frame and does nothing
        // when its parameters are absent.
        if (const std::optional<TEconomyFrame> frame = NamedFrame(kNewFrames, command))
            return TFrameMakers::Make(*frame, *this, owner, command);
        ImportSummationExportFile(EconomyFrameData(*this).Facade(), command.ParamCommand().ParamList(),
                                  [this](const QString& text) { ExecuteCommand(this, text); });
        return nullptr;
    });
    Frames().AddFrame(TModuleCommand::mcView, named(kViewFrames));
    Frames().AddFrame(TModuleCommand::mcSettings, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return TFrameMakers::Make(TEconomyFrame::Settings, *this, owner, command);
    });
    Frames().AddFramePart<TPatientCardView>(TModuleCommand::mcPatientPreView, [this](TPatientCardView& view) {
        // Without a party there is no patient to write about, and the card gets no economy part.
        if (!Party())
            return;
        WriteEconomyPatientPreview(EconomyFrameData(*this).Facade(), view, PartyPatientID());
    });
    Frames().SetMiniPanelContainers({ContainerType::ctCasebook, ContainerType::ctPatientAdm});
    Frames().AddMiniPanel(QLatin1StringView(kPatientStatusMini), tr(" Patient status"),
                          [this](QWidget* owner, TZVBusDispatcher&) -> QWidget* {
                              // A mini panel is not opened by a command, but the frame makers
                              // expect one, so a minimal command with just module and kind is made
                              // up for it.
                              TZVOpenModuleCommand command;
                              command.SetModuleID(ModuleIDToInt(kModuleID));
                              command.SetCommand(TModuleCommand::mcMini);
                              return TFrameMakers::Make(TEconomyFrame::PatientStatus, *this, owner, command);
                          });
}

QAction* TZVEconomyData::AddViewAction(const QString& name, const QString& caption, int imageIndex, TModuleCommand kind,
                                       const QString& viewName)
{
    // Kind and view name are captured by value because the action is triggered long after this
    // call. The action's category follows from the command kind.
    return AddModuleAction(name, caption, imageIndex, CommandCategory(kind), [this, kind, viewName] { RunView(kind, viewName); });
}

void TZVEconomyData::AddActions()
{
    using enum TModuleCommand;
    // The default register is looked up when the action is triggered, not here, because the list
    // may be loaded or reloaded later. Its Index counts from 1 and positions from 0: Index 3 opens
    // position 2, and Index 0 gives -1, which OpenCashRegisterAt ignores. The action joins a menu
    // later, in AddCashRegisterItem.
    m_newPaymentDefault = AddModuleAction(QStringLiteral("act0FNewPaymentDefault"), tr("Payment"), kCashRegisterImage,
                                          TActionCategory::New, [this] {
                                              OpenCashRegisterAt(SessionCashRegisters().DefaultCashRegister.Index - 1, true);
                                          });
    m_openCashRegDefault = AddModuleAction(QStringLiteral("act0BOpenCashRegDefault"), tr("Cash register"), kCashRegisterImage,
                                           TActionCategory::OverView, [this] {
                                               OpenCashRegisterAt(SessionCashRegisters().DefaultCashRegister.Index - 1, false);
                                           });
    QMenu& economy = *MenuVisa().addMenu(tr("Economy"));
    economy.setObjectName(QStringLiteral("Economy"));
    economy.addAction(AddViewAction(QStringLiteral("act0BPeriodSummation"), tr("Period summation"), kPeriodSummationImage,
                                    mcOverView, QStringLiteral("PeriodSummationOverView")));
    economy.addAction(AddViewAction(QStringLiteral("act0BEcCustReports"), tr("Reports"), kReportImage, mcOverView,
                                    QStringLiteral("CustReports")));
    // Opens the same view as "Reports"; the additional ReportType parameter is what sets the two
    // commands apart.
    QAction* instant = AddModuleAction(
        QStringLiteral("act08InstantReport"), tr("Instant report"), kReportImage, TActionCategory::OverView,
        [this] { RunView(TModuleCommand::mcOverView, QStringLiteral("CustReports"), QStringLiteral("InstantReport")); });
    economy.addAction(instant);
    economy.addAction(AddViewAction(QStringLiteral("act08SessionReport"), tr("Session History"), kReportImage, mcOverView,
                                    QStringLiteral("SessionHistory")));
    economy.addAction(AddViewAction(QStringLiteral("act0BCompanyOverView"), tr("Company list"), kCompanyListImage, mcOverView,
                                    QStringLiteral("CompanyOverview")));
    economy.addAction(AddViewAction(QStringLiteral("act0BEconomyCompanyInvoice"), tr("Company invoice"), kCompanyInvoiceImage,
                                    mcOverView, QStringLiteral("CompanyInvoice")));
    economy.addAction(AddViewAction(QStringLiteral("act08PendingArticle"), tr("Pending article"), kReportImage, mcOverView,
                                    QStringLiteral("PendingArticle")));
    // This submenu is kept in a guarded pointer because GetMainMenu may delete it once the cash
    // register list is known.
    m_claimMenu = MenuVisa().addMenu(tr("Claim/Reimbursement"));
    m_claimMenu->setObjectName(QStringLiteral("ClaimsAndReimbursement"));
    m_claimMenu->menuAction()->setProperty("Tag", 1);
    m_claimMenu->addAction(AddViewAction(QStringLiteral("act0BCurrentClaimBasis"), tr("Claim basis in progress"),
                                         kClaimBasisImage, mcOverView, QStringLiteral("ClaimBasisView")));
    m_claimMenu->addAction(
        AddViewAction(QStringLiteral("act08ClaimList"), tr("Claim list"), kReportImage, mcOverView, QStringLiteral("ClaimList")));
    m_claimMenu->addAction(AddViewAction(QStringLiteral("act08ClaimBasisOverView"), tr("Claim basis - log"), kReportImage,
                                         mcOverView, QStringLiteral("ClaimBasisOverView")));
    // As an mcNew command this goes through the table of new frames, and RunView gives it the view
    // state for a new item.
    QAction* newSummation = AddViewAction(QStringLiteral("act0BNewPeriodSummation"), tr("Summation"), kPeriodSummationImage,
                                          mcNew, QStringLiteral("PeriodSummationNew"));
    QAction* newClaimBasis = AddViewAction(QStringLiteral("act0BNewClaimBasis"), tr("Claim basis"), kClaimBasisImage, mcNew,
                                           QStringLiteral("ClaimBasisView"));
    MenuCreate().addAction(newSummation);
    MenuCreate().addAction(newClaimBasis);
    for (QAction* overlaid : {m_newPaymentDefault, newSummation, newClaimBasis}) {
        // Reset for each action, so that no index carries over from the one before. Just the
        // payment action's index is stored for the module.
        int orgImageIndex = -1;
        ImageModule2().ApplyModuleOverlay(*overlaid, orgImageIndex, kModuleID);
        if (overlaid == m_newPaymentDefault)
            SetOrgImageIndex(orgImageIndex);
    }
    // This menu has no parent widget and belongs to the module through the unique_ptr, while the
    // menu categories below receive a plain pointer to it. It has to live as long as they are
    // used. The payment items are added to its create group later, by BuildCashRegisterMenus.
    m_patientMenu = std::make_unique<QMenu>();
    m_patientMenu->setObjectName(QStringLiteral("MainMenu1"));
    m_patientMenuNew = m_patientMenu->addMenu(QStringLiteral("ModuleMenuNew"));
    m_patientMenuNew->setObjectName(QStringLiteral("MenuItem1"));
    m_patientMenuNew->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupCreate);
    QMenu* overview = m_patientMenu->addMenu(QStringLiteral("ModuleMenuOverview"));
    overview->setObjectName(QStringLiteral("MenuItem3"));
    overview->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupView);
    SetMenuCategories(
        {{.containers = {ContainerType::ctCasebook, ContainerType::ctPatientAdm}, .menu = m_patientMenu.get()}, {}});
}

void TZVEconomyData::RunView(TModuleCommand kind, const QString& viewName, const QString& reportType)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(kind);
    // The view state follows from the kind. RunView(mcNew, "ClaimBasisView") sends vsNew and ends
    // in the NewClaimBasis frame; the same name with mcOverView sends vsView and ends in
    // ClaimBasisView.
    command.ParamCommand().SetViewState(kind == TModuleCommand::mcNew ? TViewState::vsNew : TViewState::vsView);
    command.ParamCommand().ParamList().AddParam(kNameParam, viewName);
    if (!reportType.isEmpty())
        command.ParamCommand().ParamList().AddParam(QStringLiteral("ReportType"), reportType);
    ExecuteCommand(this, command.ToString());
}

ContainerType TZVEconomyData::PartyKind() const
{
    return Party() ? Party()->GetContainerType() : ContainerType::ctNone;
}

void TZVEconomyData::LoadCashRegisterList()
{
    const IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
    // Without a party or its frame data there is no session or unit to load for, and the shared
    // list stays as it was.
    if (!frameData)
        return;
    EconomyCashRegisters().Load(frameData->Facade(), frameData->UnitID());
}

const TEconomyCashRegisters& TZVEconomyData::SessionCashRegisters()
{
    const IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
    TEconomyCashRegisters& registers = EconomyCashRegisters();
    // Loads only when the list belongs to another session or unit, so frequent calls from menu and
    // navigator code stay cheap. If there is no frame data or the load fails, the list is still
    // returned, and callers must cope with one that has no registers.
    if (frameData && !registers.IsLoadedFor(frameData->Facade(), frameData->UnitID()))
        ReportingFailures([&] { registers.Load(frameData->Facade(), frameData->UnitID()); });
    return registers;
}

QString TZVEconomyData::CashRegisterCommand(const TModuleAndCashRegItem& entry, bool payment) const
{
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(0);
    macro.Journal().SetPatientID(0);
    // A reference into the macro: everything set on the command and its parameters below becomes
    // part of the text returned at the end.
    TZVOpenModuleCommand& command = macro.Module();
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(TModuleCommand::mcOverView);
    TZVParamList& params = command.ParamCommand().ParamList();
    AddCashRegisterParams(params, entry);
    params.AddParam(QStringLiteral("Index"), QString::number(entry.Index));
    // The patient is the one difference between a payment and plain opening. Outside a casebook or
    // patient administration, both produce the same command.
    if (payment && IsPatientKind(PartyKind()))
        params.AddParam(QStringLiteral("EcPatientID"), QString::number(PartyPatientID()));
    return macro.ToString();
}

void TZVEconomyData::OpenCashRegisterAt(int position, bool payment)
{
    const QList<TModuleAndCashRegItem>& list = SessionCashRegisters().CashRegisterList;
    // Rejects the -1 that a default register without Index leads to, a position beyond a list that
    // has since become shorter, and entries without a cash register id.
    if (position < 0 || position >= list.size() || list.at(position).EcCashRegID == 0)
        return;
    // The command is turned into text before it is executed, so the list entry is no longer needed
    // while the command runs.
    ExecuteCommand(this, CashRegisterCommand(list.at(position), payment));
}

void TZVEconomyData::StartMessages()
{
    TZVdaModuleOf::StartMessages();
    SetMessageFlags(kEconomyBusFlags);
}

TZVActionManager* TZVEconomyData::GetActionManager(ContainerType kind)
{
    // The captions are refreshed on each call, before the check for ctNone, because the list can
    // change after the actions were made. With two or more registers both default actions show the
    // default register's caption, which tells them apart from their siblings in the submenus;
    // otherwise they show the plain texts.
    const TEconomyCashRegisters& registers = SessionCashRegisters();
    const bool several = registers.CashRegisterList.size() >= 2;
    m_openCashRegDefault->setText(several ? CashRegisterCaption(registers.DefaultCashRegister) : tr("Cash register"));
    m_newPaymentDefault->setText(several ? CashRegisterCaption(registers.DefaultCashRegister) : tr("Payment"));
    if (kind == ContainerType::ctNone)
        return nullptr;
    return TZVdaModuleOf::GetActionManager(kind);
}

QMenu* TZVEconomyData::GetMainMenu()
{
    // Deleting the menu also takes its entry out of the overview menu and clears the guarded
    // pointer, so a second call skips this and ClaimMenu() returns null.
    if (!SessionCashRegisters().SwePrivateModulePresent && m_claimMenu)
        delete m_claimMenu.data();
    // Runs before the base class returns the menu, so that the cash register items are already in
    // it.
    BuildCashRegisterMenus();
    return TZVdaModuleOf::GetMainMenu();
}

void TZVEconomyData::BuildCashRegisterMenus()
{
    // GetMainMenu can be called repeatedly; without this flag each call would add the same items
    // again.
    if (m_cashRegisterMenusBuilt)
        return;
    m_cashRegisterMenusBuilt = true;
    AddCashRegisterItem(MenuVisa(), tr("Cash register"), false);
    AddCashRegisterItem(MenuCreate(), tr("Payment"), true);
    AddCashRegisterItem(*m_patientMenuNew, tr("Payment"), true);
}

void TZVEconomyData::AddCashRegisterItem(QMenu& parent, const QString& caption, bool payment)
{
    QAction* defaultAction = payment ? m_newPaymentDefault : m_openCashRegDefault;
    const TEconomyCashRegisters& registers = SessionCashRegisters();
    if (!registers.HasCashRegister())
        return;
    // A submenu with one entry would be pointless, so the default action goes straight into the
    // parent menu.
    if (registers.CashRegisterList.size() == 1) {
        parent.addAction(defaultAction);
        return;
    }
    QMenu& menu = *parent.addMenu(caption);
    for (int position = 0; position < registers.CashRegisterList.size(); ++position) {
        const TModuleAndCashRegItem& entry = registers.CashRegisterList.at(position);
        // The default register reuses the default action in its place in the list. With ids 5, 7
        // and 9 and 7 as the default, payment gets new actions actNewPaymentDyn0 and
        // actNewPaymentDyn2, with the default action between them.
        if (entry.EcCashRegID == registers.DefaultCashRegister.EcCashRegID) {
            menu.addAction(defaultAction);
            continue;
        }
        // The submenu owns the new action, which is deleted along with it.
        auto* action = new QAction(CashRegisterCaption(entry), &menu);
        action->setObjectName((payment ? QStringLiteral("actNewPaymentDyn") : QStringLiteral("actOpenCashRegDyn")) +
                              QString::number(position));
        SetActionCategory(*action, payment ? TActionCategory::New : TActionCategory::OverView);
        action->setData(position);
        // The position is captured rather than the entry, because entry refers into the shared
        // list and could dangle after a reload. OpenCashRegisterAt checks the position again when
        // triggered.
        connect(action, &QAction::triggered, this, [this, position, payment] { OpenCashRegisterAt(position, payment); });
        menu.addAction(action);
    }
}

void TZVEconomyData::GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items)
{
    if (IsPatientKind(framesetKind))
        TZVdaModuleOf::GetMiniVariants(framesetKind, caption, visible, items);
    else
        visible = false;
}

TZVNavigatorItem* TZVEconomyData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    // Cash registers are offered in the user's own navigator context; in other contexts the module
    // adds nothing.
    if (context != ContainerType::ctUser)
        return nullptr;
    const int moduleId = ModuleIDToInt(kModuleID);
    const TEconomyCashRegisters& registers = SessionCashRegisters();
    if (!registers.HasCashRegister())
        return nullptr;
    if (registers.CashRegisterList.size() == 1)
        return navigator->AddModuleItem(ngAdministration, moduleId, tr("Cash register"), m_openCashRegDefault, -1, nullptr);
    // With several registers the parent item has no action of its own and just groups the children
    // below it.
    TZVNavigatorItem* parent = navigator->AddModuleItem(ngAdministration, moduleId, tr("Cash register"), nullptr, -1, nullptr);
    if (!parent)
        return nullptr;
    for (int position = 0; position < registers.CashRegisterList.size(); ++position) {
        const TModuleAndCashRegItem& entry = registers.CashRegisterList.at(position);
        QAction* open = m_openCashRegDefault;
        if (entry.EcCashRegID != registers.DefaultCashRegister.EcCashRegID) {
            // Here the module owns the action, as there is no submenu to own it. The default
            // register's child uses the shared default action instead.
            open = new QAction(CashRegisterCaption(entry), this);
            connect(open, &QAction::triggered, this, [this, position] { OpenCashRegisterAt(position, false); });
        }
        navigator->AddChildModuleItem(parent, ngAdministration, moduleId, CashRegisterCaption(entry), open, position, nullptr);
    }
    return parent;
}

void TZVEconomyData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    const TEconomyCashRegisters& registers = SessionCashRegisters();
    if (!registers.HasCashRegister())
        return;
    for (const TModuleAndCashRegItem& entry : registers.CashRegisterList) {
        // Builds a text such as "Cash register Desk/Clinic" for a register named Desk in a module
        // named Clinic. The returned index is needed to reach the new command and add its
        // parameters.
        const int index = list.Add(tr("Cash register") + QLatin1Char(' ') + entry.EcCashRegName + QLatin1Char('/') +
                                       entry.EcModuleName,
                                   TModuleCommand::mcOverView);
        // Unlike the commands from CashRegisterCommand, these carry neither the list Index nor a
        // patient, and they are not wrapped in a macro.
        AddCashRegisterParams(list.GetItem(index).command->ParamCommand().ParamList(), entry);
    }
}

bool RegisterEconomyModule()
{
    return RegisterModule<TZVEconomyData>();
}

IFrameDataServices& EconomyFrameData(TZVEconomyData& module)
{
    // Looked up anew on each call, so a party that the module gets later is used from then on. A
    // caller should ask again rather than keep the reference across a change of party.
    IFrameDataServices* frameData = module.Party() ? module.Party()->FrameData() : nullptr;
    return frameData ? *frameData : SessionFrameData();
}

} // namespace qor
