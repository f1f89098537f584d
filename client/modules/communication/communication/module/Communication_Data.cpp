#include "Communication_Data.h"

#include "ActionImage.h"
#include "CommunicationSettingsFrame.h"
#include "ImageModules.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "InputMessageFrames.h"
#include "ZVCaseBookInputMessage.h"
#include "ZVDocumentInputMessage.h"
#include "ZVLabResultInputMessage.h"
#include "ZVTreeNavigator.h"
#include "frmCommunicationEdit.h"
#include "frmCommunicationInbox.h"
#include "frmCommunicationMini.h"
#include "frmCommunicationMiniToSend.h"
#include "frmCommunicationOutView.h"
#include "frmCommunicationOutbox.h"
#include "frmCommunicationToSend.h"

#include <QAction>

namespace qor {

namespace {

constexpr int kOutboxImageIndex = 16;
constexpr QSize kMiniSize{300, 100};
constexpr int kToSendImageIndex = 17;
constexpr int kInboxActionImageIndex = 15;

} // namespace

TZVCommunicationData::TZVCommunicationData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus)
{
    SetCaption(tr("Communication"));
    m_viewInbox = AddModuleAction(QStringLiteral("act0BViewInBox"), tr("Inbox"), kInboxActionImageIndex,
                                  TActionCategory::OverView, [this] { OpenList(kInbox); });
    m_viewOutbox = AddModuleAction(QStringLiteral("act0BViewOutBox"), tr("Outbox"), kOutboxImageIndex, TActionCategory::OverView,
                                   [this] { OpenList(kOutbox); });
    m_viewOutbox->setToolTip(tr("Outbox overview"));
    m_viewToSend = AddModuleAction(QStringLiteral("act0BOverWiewToSend"), tr("ToSend"), kToSendImageIndex,
                                   TActionCategory::OverView, [this] { OpenList(kToSend); });
    AddCategoryMenuItem(QStringLiteral("Inbox1"), m_viewInbox);
    AddCategoryMenuItem(QStringLiteral("muViewCommunication"), m_viewOutbox);
    AddCategoryMenuItem(QStringLiteral("oSend1"), m_viewToSend);
    SetMenuCategory({.number = kMenuCategoryCommunication});

    Frames().AddFrame<TZVCommunicationSettingsFrame>(TModuleCommand::mcSettings);
    Frames().AddFrame<TfrmCommunicationEdit>(TModuleCommand::mcEdit);
    Frames().AddFrame(TModuleCommand::mcOverView, [](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) -> QWidget* {
        const QString list = command.ParamCommand().GetParamsText();
        if (list == kInbox)
            return new TfrmCommunicationInbox(owner);
        if (list == kOutbox)
            return new TfrmCommunicationOutbox(owner);
        if (list == kToSend)
            return new TfrmCommunicationToSend(owner);
        return nullptr;
    });
    Frames().AddFrame<TfrmCommunicationOutView>(TModuleCommand::mcView);
    Frames().AddMiniPanel<TfrmCommunicationMini>(kInbox, tr("Inbox"), kMiniSize);
    Frames().AddMiniPanel<TfrmCommunicationMiniToSend>(kToSend, tr("To send"), kMiniSize);
    Frames().AddMiniPanel<TfrmCommunicationMini>(kOutbox, tr("Outbox"), kMiniSize);
}

QString TZVCommunicationData::ListCaption(const QString& parameter)
{
    if (parameter == kInbox)
        return tr("Inbox");
    if (parameter == kOutbox)
        return tr("Outbox");
    if (parameter == kToSend)
        return tr("To send");
    return QString();
}

void TZVCommunicationData::OpenList(const QString& parameter)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().SetParamsText(parameter);
    ExecuteCommand(this, command.ToString());
}

QAction* TZVCommunicationData::ListAction(const QString& parameter) const
{
    if (parameter == kOutbox)
        return m_viewOutbox;
    if (parameter == kToSend)
        return m_viewToSend;
    return m_viewInbox;
}

TZVNavigatorItem* TZVCommunicationData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    TZVNavigatorItem* first = nullptr;
    for (QAction* action : {m_viewInbox, m_viewOutbox, m_viewToSend}) {
        TZVNavigatorItem* item = navigator->AddModuleItem(ngCommunication, ModuleIDToInt(kModuleID), action->text(), action, -1,
                                                          nullptr);
        if (!first)
            first = item;
    }
    return first;
}

QString TZVCommunicationData::GetCommandCaption(const QString& commandText) const
{
    TZVOpenModuleCommand command;
    command.Parse(commandText);
    return Caption() + u'-' + ListCaption(command.ParamCommand().GetParamsText());
}

TModuleImage TZVCommunicationData::GetModuleImage(const QString& commandName) const
{
    return {&ImageModule2().cxModules_32().Icons(), ActionImageIndex(*ListAction(commandName))};
}

void TZVCommunicationData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    for (const QString& parameter : {kInbox, kOutbox, kToSend}) {
        const int index = list.Add(tr("Overview") + QStringLiteral(" - ") + ListCaption(parameter), TModuleCommand::mcOverView);
        list.GetItem(index).command->ParamCommand().SetParamsText(parameter);
    }
}

bool RegisterCommunicationModule()
{
    RegisterDocumentInputMessage();
    RegisterInputMessageFrame(QStringLiteral("QorCasebook"), [](QWidget* owner) { return new TZVCaseBookInputMessage(owner); });
    RegisterInputMessageFrame(QStringLiteral("QorLabResult"), [](QWidget* owner) { return new TZVLabResultInputMessage(owner); });
    return RegisterModule<TZVCommunicationData>();
}

} // namespace qor
