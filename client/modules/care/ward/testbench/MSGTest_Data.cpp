/*
 * Connects the bench module to menus, actions and module notifications. The view action opens the
 * overview command, for which the constructor registers the bench frame; the send-to action opens
 * the same command with an exchange document attached. DoModuleNotify sets two flags that decide
 * whether leaving or closing the container asks first. The count of open benches decides whether a
 * timer tick is posted on.
 */
#include "MSGTest_Data.h"

#include "AppFolders.h"
#include "MSGTest_OverView.h"
#include "MessageDialogs.h"
#include "ModuleClassRegistration.h"
#include "ModuleDataExchange.h"
#include "ModuleParamCmdExchange.h"
#include "OpenModuleCommand.h"
#include "ZVApplicationEvents.h"
#include "ZVFrame.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace qor {

TZVMSGTestData::TZVMSGTestData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_view(AddModuleAction(QStringLiteral("act0FViewMSGTest"), QStringLiteral("MSG_TEST"), 0, TActionCategory::OverView,
                             [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_sendTo(AddModuleAction(QStringLiteral("act4CSendTo_MsgTest"), QStringLiteral("MsgTest"), -1, TActionCategory::SendTo,
                               [this] { SendToBench(); }))
{
    SetCaption(QStringLiteral("MSG_TEST"));
    // The menu item forwards to m_view instead of running the command itself. Icon and text are
    // copied once, so later changes to m_view's do not reach it.
    QAction* item = MenuVisa().addAction(m_view->icon(), m_view->text());
    item->setObjectName(QStringLiteral("muViewMSGTest"));
    connect(item, &QAction::triggered, m_view, &QAction::trigger);
    Frames().AddFrame<TfrmMSGTestOverView>(TModuleCommand::mcOverView);
}

void TZVMSGTestData::AdjustBenchCount(bool open)
{
    m_openBenchCount = std::max(0, m_openBenchCount + (open ? 1 : -1));
}

void TZVMSGTestData::SendToBench()
{
    auto exchange = std::make_unique<TZVModuleParamCmdExchange>();
    exchange->SetViewState(TViewState::vsNew);
    // Without a party the command still goes out, carrying the view state but no exchange
    // document.
    if (Party()) {
        ModuleDataExchange::TXMLQorModuleDataExchange document = Party()->NewExchangeDocument();
        // The active frame adds its data before the document is handed to the exchange; with no
        // active frame the party's new document goes as it is.
        if (TZVFrame* frame = ActiveContainerFrame())
            frame->FillModuleMessage(document);
        exchange->SetExchangeDocument(document);
    }
    // The move hands the exchange over to the command, so it must be complete here and cannot be
    // used afterwards.
    TZVOpenModuleCommand open(std::move(exchange));
    open.SetModuleID(ModuleIDToInt(kModuleID));
    open.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, open.ToString());
}

QMenu* TZVMSGTestData::GetMainMenu()
{
    return &MainMenu();
}

void TZVMSGTestData::DoModuleNotify(int value)
{
    // Each pair of values switches one flag; others, kTimerNotify among them, leave both flags as
    // they are.
    switch (value) {
    case kForbidClose:
        m_mayCloseContainer = false;
        break;
    case kAllowClose:
        m_mayCloseContainer = true;
        break;
    case kForbidChange:
        m_mayChangeContainer = false;
        break;
    case kAllowChange:
        m_mayChangeContainer = true;
        break;
    default:
        break;
    }
}

bool TZVMSGTestData::CanChangeParty()
{
    // The question appears only while changing is forbidden, and an answer other than Yes refuses
    // the change.
    return m_mayChangeContainer ||
           MessageDlgDefault(QStringLiteral("Change Container ?"), MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) == mrYes;
}

bool TZVMSGTestData::CanCloseParty()
{
    return m_mayCloseContainer ||
           MessageDlgDefault(QStringLiteral("Close Container ?"), MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) == mrYes;
}

void TZVMSGTestData::NotifyTimer()
{
    // The base class handles its tick first, whether or not a bench is open.
    TZVdaModuleOf::NotifyTimer();
    if (m_openBenchCount > 0)
        PostModuleNotify(kTimerNotify);
}

QString TestBenchMarkerFile()
{
    return GetUserAppDataDir() + QStringLiteral("Debug.txt");
}

bool RegisterMSGTestModule()
{
    // The order matters: without the marker file, RegisterModule is not called at all.
    return QFileInfo::exists(TestBenchMarkerFile()) && RegisterModule<TZVMSGTestData>();
}

} // namespace qor
