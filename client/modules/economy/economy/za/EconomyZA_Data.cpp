#include "EconomyZA_Data.h"

#include "ActionImage.h"
#include "BusMessages.h"
#include "DataRowLinks.h"
#include "ImageModules.h"
#include "IntegrationLinkState.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "OpenModuleCommand.h"
#include "ZVActionManager.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QLocale>
#include <QMenu>

namespace qor {

namespace {

constexpr int kEconomyImage = 23;
constexpr int kClientLinkList = 1;

const QString kPatientIDParam = QStringLiteral("PatientID");

} // namespace

std::optional<QDateTime> ZAStartTime(const QString& appStart)
{
    bool ok = false;
    const double days = QLocale().toDouble(appStart, &ok);
    if (!ok)
        return std::nullopt;
    constexpr double kMSecsPerDay = 86400000.0;
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qRound64(days * kMSecsPerDay));
}

TZVEconomyZAData::TZVEconomyZAData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus), m_patientActions(std::make_unique<TZVActionManager>(this)),
      m_myWorkActions(std::make_unique<TZVActionManager>(this)), m_myWorkMenu(std::make_unique<QMenu>())
{
    SetCaption(tr("Economy (ZA)"));
    m_patientActions->setObjectName(QStringLiteral("ActionManagerPatient"));
    m_myWorkActions->setObjectName(QStringLiteral("ActionManagerMyWork"));
    m_patientNewBill = AddAction(*m_patientActions, QStringLiteral("act07EconomyZAPatientNewBill"), tr("New Bill (ZA)"),
                                 TActionCategory::New, false, [this] { OpenOverview(true); });
    m_patientOverview = AddAction(*m_patientActions, QStringLiteral("act07EconomyZAPatientOverview"), tr("Economy (ZA)"),
                                  TActionCategory::OverView, true, [this] { OpenOverview(false); });
    m_patientSendTo = AddAction(*m_patientActions, QStringLiteral("act40EconomyZAPatientSendTo"), tr("Bill (ZA)"),
                                TActionCategory::SendTo, false, [this] { SendActiveLinkToZA(); });
    m_myWorkOverview = AddAction(*m_myWorkActions, QStringLiteral("act0BEconomyZAMyWorkOverview"), tr("Economy (ZA)"),
                                 TActionCategory::OverView, false, [this] { OpenOverview(false); });
    m_myWorkSendTo = AddAction(*m_myWorkActions, QStringLiteral("act40EconomyZAMyWorkSendTo"), tr("Bill (ZA)"),
                               TActionCategory::SendTo, false, [this] { SendActiveLinkToZA(); });
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_patientNewBill, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex);

    AddCategoryMenuItem(MenuCreate(), QStringLiteral("NewBillZA1"), m_patientNewBill);
    AddCategoryMenuItem(QStringLiteral("EconomyZA2"), m_patientOverview);
    m_myWorkMenu->setObjectName(QStringLiteral("MainMenuMyWork"));
    QMenu* myWorkNew = m_myWorkMenu->addMenu(QStringLiteral("ModuleMenuNew"));
    myWorkNew->setObjectName(QStringLiteral("miModuleMenuNew"));
    myWorkNew->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupCreate);
    QMenu* myWorkOverview = m_myWorkMenu->addMenu(QStringLiteral("ModuleMenuOverview"));
    myWorkOverview->setObjectName(QStringLiteral("miModuleMenuOverview"));
    myWorkOverview->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupView);
    myWorkOverview->addAction(m_myWorkOverview);
    SetMenuCategories({{.number = kMenuCategoryPatientAdministration, .containers = {ContainerType::ctCasebook}},
                       {.containers = {ContainerType::ctUser}, .menu = m_myWorkMenu.get()},
                       {.withoutMenu = true}});
}

TZVEconomyZAData::~TZVEconomyZAData() = default;

QAction* TZVEconomyZAData::AddAction(TZVActionManager& actions, const QString& name, const QString& caption,
                                     TActionCategory category, bool visible, std::function<void()> onTrigger)
{
    QAction* action = actions.AddAction(name, caption);
    action->setToolTip(caption);
    SetActionCategory(*action, category);
    action->setVisible(visible);
    SetActionImageIndex(*action, kEconomyImage);
    action->setIcon(ImageModule2().cxModules_16().GetIcon(kEconomyImage));
    connect(action, &QAction::triggered, this, [onTrigger = std::move(onTrigger)] { onTrigger(); });
    return action;
}

void TZVEconomyZAData::ForwardZARequest(int kind, const QString& data)
{
    ForwardToIntegrationServer(WM_NEW_WITH_DATA, ModuleIDToInt(kModuleID), QString::number(kind) + u':' + data);
}

void TZVEconomyZAData::SendRowToZA(int patientId, TModuleID moduleId, int dataRowId)
{
    ForwardZARequest(zaSendRow, QStringLiteral("%1:%2:%3").arg(patientId).arg(ModuleIDToInt(moduleId)).arg(dataRowId));
}

void TZVEconomyZAData::SendActiveLinkToZA()
{
    TZVFrameData* frameData = FrameData();
    if (!frameData || !ActiveContainerFrame())
        return;
    const auto* links = dynamic_cast<const TZVDataRowLinkList*>(frameData->GetLinkList(kClientLinkList));
    if (!links || links->Count() == 0)
        return;
    const TZVDataRowLink& link = links->GetLink(0);
    SendRowToZA(link.PatientID, link.ModuleID, link.DataRowID);
}

void TZVEconomyZAData::OpenOverview(bool withPatient)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(TModuleCommand::mcOverView);
    if (withPatient)
        command.ParamCommand().ParamList().AddParam(kPatientIDParam, QString::number(PartyPatientID()));
    ExecuteCommand(this, command.ToString());
}

void TZVEconomyZAData::CreateFrame(QWidget*, QWidget*&, const TZVOpenModuleCommand& command)
{
    if (command.GetCommand() != TModuleCommand::mcOverView)
        return;
    const TZVParamList& params = command.ParamCommand().ParamList();
    if (params.IndexOfParam(kPatientIDParam) < 0) {
        ForwardZARequest(zaOpen, QString::number(PartyPatientID()));
        return;
    }
    QString data = params.GetParam(kPatientIDParam) + u':' + params.GetParam(QStringLiteral("ModuleOrigin"));
    if (const std::optional<QDateTime> start = ZAStartTime(params.GetParam(QStringLiteral("AppStart"))))
        data += u':' + start->toString(QStringLiteral("yyyyMMddHHmm"));
    ForwardZARequest(zaOpenPatient, data);
}

void TZVEconomyZAData::DoPartyClosed()
{
    TZVdaModuleOf::DoPartyClosed();
    ForwardZARequest(zaPartyClosed, QString::number(PartyPatientID()));
}

TZVActionManager* TZVEconomyZAData::GetActionManager(ContainerType kind)
{
    switch (kind) {
    case ContainerType::ctCasebook:
        return m_patientActions.get();
    case ContainerType::ctUser:
        return m_myWorkActions.get();
    default:
        return nullptr;
    }
}

void TZVEconomyZAData::GetMiniVariants(ContainerType framesetKind, QString&, bool& visible, QStringList& items)
{
    const int kind = int(framesetKind);
    if (kind < 1 || kind > 3)
        return;
    items.clear();
    visible = false;
}

QMenu* TZVEconomyZAData::GetMainMenu()
{
    m_patientOverview->setVisible(IntegrationLinkConnected());
    return TZVdaModuleOf::GetMainMenu();
}

TZVNavigatorItem* TZVEconomyZAData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    if (context == ContainerType::ctUser || !IntegrationLinkConnected())
        return nullptr;
    return navigator->AddModuleItem(ngPatientAdministration, ModuleIDToInt(kModuleID), QString(), m_patientOverview, -1, nullptr);
}

void TZVEconomyZAData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList&) {}

bool RegisterEconomyZAModule()
{
    return RegisterModule<TZVEconomyZAData>();
}

} // namespace qor
