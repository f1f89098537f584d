#include "MainWindow.h"

#include "FramePopupRouter.h"
#include "MenuEntry.h"
#include "MessageDialogs.h"
#include "ZVFrame.h"
#include "ZVFramesetContainer.h"
#include "ZVMiniFrame.h"
#include "ZVdaModule.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace qor {

namespace {

constexpr auto kMergeSuffix = "_Merge";
constexpr auto kNewCaption = "New ";

QString MergedName(const QString& name)
{
    return name + QLatin1String(kMergeSuffix);
}

// A copy of the entry, owned by target's menu and running the entry's action.
void CopyMenuItem(QMenu& target, QAction& source)
{
    if (source.isSeparator()) {
        QAction* separator = target.addSeparator();
        separator->setObjectName(MergedName(source.objectName()));
        return;
    }
    if (QMenu* sourceMenu = source.menu()) {
        QMenu* copy = target.addMenu(source.icon(), source.text());
        copy->setObjectName(MergedName(sourceMenu->objectName()));
        copy->menuAction()->setObjectName(MergedName(source.objectName()));
        copy->menuAction()->setVisible(source.isVisible());
        copy->menuAction()->setEnabled(source.isEnabled());
        for (QAction* entry : sourceMenu->actions())
            CopyMenuItem(*copy, *entry);
        return;
    }
    auto* copy = new QAction(source.icon(), source.text(), &target);
    copy->setObjectName(MergedName(source.objectName()));
    copy->setToolTip(source.toolTip());
    copy->setShortcut(source.shortcut());
    copy->setCheckable(source.isCheckable());
    copy->setChecked(source.isChecked());
    copy->setEnabled(source.isEnabled());
    copy->setVisible(source.isVisible());
    copy->setData(source.data());
    QObject::connect(copy, &QAction::triggered, &source, [&source] { source.trigger(); });
    target.addAction(copy);
}

} // namespace

// The context menu every frame and overview panel uses; the active frame's module menu joins it
// while it opens.
void TfrmMain::BuildMainPopupMenu()
{
    m_actions.act00MakeNew = NewAction("act00MakeNew", kNewCaption);
    m_actions.act00MakeNew->setVisible(false);
    connect(m_actions.act00MakeNew, &QAction::triggered, this, [this] {
        ReportingFailures([this] {
            if (m_makeNewMiniFrame)
                m_makeNewMiniFrame->NewItem();
        });
    });
    qApp->installEventFilter(new TFramePopupRouter(
        *m_framesetPanel, [this](QWidget& frame, const QPoint& globalPos) { ShowMainPopupFor(frame, globalPos); }, this));
    m_actions.act00SendTo = NewAction("act00SendTo", "Send to");
    m_sendToMenu = new QMenu(QStringLiteral("Send to"), this);
    m_sendToMenu->setObjectName(QStringLiteral("mnuSendTo"));
    m_actions.act00SendTo->setMenu(m_sendToMenu);
    connect(m_sendToMenu, &QMenu::aboutToShow, this, &TfrmMain::act00SendToExecute);

    // A null action is a separator.
    const struct {
        const char* text;
        QAction* TMainActions::*action;
    } entries[] = {
        {nullptr, nullptr},
        {"Cu&t", &TMainActions::act02EditCut},
        {"&Copy", &TMainActions::act02EditCopy},
        {"&Paste", &TMainActions::act02EditPaste},
        {"Select &All", &TMainActions::act02EditSelectAll},
        {nullptr, nullptr},
        {"Cop&y Link", &TMainActions::act03CopyLink},
        {"P&aste Link", &TMainActions::act03PasteLink},
        {"Send to", &TMainActions::act00SendTo},
        {nullptr, nullptr},
        {"Split horizontally", &TMainActions::act03SplitH},
        {"Split vertically", &TMainActions::act03SplitV},
        {"No split", &TMainActions::act03NoSplit},
        {"Shift contents", &TMainActions::act03ToggleSplit},
        {"Split up", &TMainActions::act03SplitUp},
        {nullptr, nullptr},
        {"Refresh", &TMainActions::act00Refresh},
        {nullptr, nullptr},
    };
    QMenu& popup = *m_mainPopupMenu;
    popup.addAction(m_actions.act00MakeNew);
    for (const auto& entry : entries) {
        if (!entry.action)
            popup.addSeparator();
        else if (entry.action == &TMainActions::act00SendTo)
            popup.addAction(m_actions.act00SendTo);
        else
            AddActionEntry(popup, QString::fromUtf8(entry.text), *(m_actions.*entry.action));
    }
    connect(&popup, &QMenu::aboutToShow, this, &TfrmMain::MainPopupMenuPopup);
}

void TfrmMain::MainPopupMenuPopup()
{
    const TZVFramesetContainer* active = IsLoggedIn() ? ActiveContainer() : nullptr;
    UpdateSplitActions(active, active && m_controlsLocks == 0);
    TZVFrame* frame = active ? active->GetActiveFrame() : nullptr;
    if (!frame) {
        RemoveMergedItems(*m_mainPopupMenu);
    } else {
        const struct {
            QAction* action;
            bool (TZVFrame::*can)(bool&);
        } editEntries[] = {{m_actions.act02EditCopy, &TZVFrame::CanCopy},
                           {m_actions.act02EditCut, &TZVFrame::CanCut},
                           {m_actions.act02EditPaste, &TZVFrame::CanPaste}};
        for (const auto& entry : editEntries) {
            bool decided = false;
            const bool enabled = (frame->*entry.can)(decided);
            if (decided)
                entry.action->setEnabled(enabled);
        }
        QMenu* moduleMenu = frame->GetModuleMenu(m_mainPopupMenu);
        if (moduleMenu != m_mergedModuleMenu || frame->ModuleMenuChanged()) {
            RemoveMergedItems(*m_mainPopupMenu);
            m_mergedModuleMenu = moduleMenu;
            MergeModuleMenu(*m_mainPopupMenu, moduleMenu, true);
        }
    }
    OfferMiniFrameNew(qobject_cast<TZVMiniFrame*>(m_popupControl.data()));
    m_popupControl = nullptr;
}

void TfrmMain::ShowMainPopupFor(QWidget& frame, const QPoint& globalPos)
{
    m_popupControl = &frame;
    m_mainPopupMenu->popup(globalPos);
}

// An overview's mini frame offers its module's new item first, disabled where the module may not
// be used; anywhere else "New" is hidden.
void TfrmMain::OfferMiniFrameNew(TZVMiniFrame* miniFrame)
{
    const bool allowed = miniFrame && miniFrame->IsModuleAllowed();
    QAction& makeNew = *m_actions.act00MakeNew;
    m_makeNewMiniFrame = allowed ? miniFrame : nullptr;
    makeNew.setText(QString::fromLatin1(kNewCaption) + (allowed ? miniFrame->GetNewCaption() : QString()));
    const TZVdaModule* module = allowed ? miniFrame->DataModule() : nullptr;
    makeNew.setIcon(module ? module->GetModuleImage(miniFrame->Params()).Icon() : QIcon());
    makeNew.setVisible(miniFrame != nullptr);
    makeNew.setEnabled(allowed);
}

// From the last to the first, every entry a merge added.
void TfrmMain::RemoveMergedItems(QMenu& popup)
{
    m_mergedModuleMenu = nullptr;
    const QList<QAction*> entries = popup.actions();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!(*entry)->objectName().contains(QLatin1String(kMergeSuffix)))
            continue;
        popup.removeAction(*entry);
        if (QMenu* subMenu = (*entry)->menu(); subMenu && subMenu->parent() == &popup)
            delete subMenu;
        else if ((*entry)->parent() == &popup)
            delete *entry;
    }
}

// Without showOwnItems the popup's own entries are hidden; with it they keep their state.
void TfrmMain::MergeModuleMenu(QMenu& popup, QMenu* moduleMenu, bool showOwnItems)
{
    if (!showOwnItems) {
        for (QAction* entry : popup.actions())
            entry->setVisible(false);
    }
    if (!moduleMenu)
        return;
    for (QAction* entry : moduleMenu->actions())
        CopyMenuItem(popup, *entry);
}

} // namespace qor
