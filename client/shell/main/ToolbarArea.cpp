/*
 * Keeps a row of tool bars that can be dragged, and ties their buttons and host widgets to the
 * actions of the shown container's modules. The row's layout is the only record of which bars
 * there are and in what order; tags, the sized mark and the owners of controls are kept as
 * properties on the widgets. Buttons and hosts are found through object names built from the
 * action's name. BindModuleActions settles what the bars contain, ShowByContext which of them are
 * seen.
 */
#include "ToolbarArea.h"

#include "ActionHost.h"
#include "ActionNames.h"
#include "ModuleContexts.h"
#include "ZVActionManager.h"
#include "ZVdaModule.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qor {

namespace {

constexpr unsigned kPatientBound = 0x04;
constexpr unsigned kUserBound = 0x08;
constexpr unsigned kBottomPanelGroup = 0x80;
const char* const kTagProperty = "Tag";
// Set once the tool bar was sized to its buttons.
const char* const kSizedProperty = "Sized";

// The order of the checks decides: without a container no bar is shown, while a hidden workspace
// still leaves the bars with kAlwaysTag. The patient administration shares the casebook's bars.
bool Applies(int tag, bool workspaceHidden, bool containerShown, ContainerType kind)
{
    if (!containerShown)
        return false;
    if (tag == TToolbarArea::kAlwaysTag)
        return true;
    if (workspaceHidden)
        return false;
    return tag == (kind == ContainerType::ctUser ? TToolbarArea::kMyWorkTag : TToolbarArea::kCasebookTag);
}

bool OfOwnKind(const QString& actionName, ContainerType kind)
{
    return ActionHasContext(actionName, kind == ContainerType::ctUser ? kUserBound : kPatientBound);
}

// The property holds a guarded pointer to the container, which turns null when the container is
// destroyed; a plain address could not tell that.
const char* const kHostOwnerProperty = "HostOwner";

// The controls an action built in the host for the container owner; a control whose container
// is gone goes.
QList<QWidget*> SortHostControls(QWidget& host, const QObject& owner)
{
    QList<QWidget*> owned;
    // findChildren returns a list of its own, so a control can be deleted while the loop runs.
    for (QWidget* control : host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant tag = control->property(kHostOwnerProperty);
        // A child without the mark was not built for a container and is left as it is.
        if (!tag.isValid())
            continue;
        const QObject* controlOwner = tag.value<QPointer<QObject>>();
        if (!controlOwner)
            delete control;
        else if (controlOwner == &owner)
            owned.append(control);
        else
            control->hide();
    }
    return owned;
}

// Each container gets its own controls in the host, built the first time it is shown.
void BuildInHost(QAction& action, QWidget& host, QObject& owner)
{
    host.setToolTip(action.toolTip().isEmpty() ? action.text() : action.toolTip());
    const QList<QWidget*> owned = SortHostControls(host, owner);
    if (!owned.isEmpty()) {
        for (QWidget* control : owned)
            control->show();
        return;
    }
    // The new controls are found by comparing the host's children before and after the call.
    // Marking them is what lets the next showing find them again instead of building a second set.
    const QList<QWidget*> before = host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    BuildActionControl(action, host);
    for (QWidget* control : host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (before.contains(control))
            continue;
        control->setProperty(kHostOwnerProperty, QVariant::fromValue(QPointer<QObject>(&owner)));
        // Shown now, unless the action hid it on purpose.
        if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide))
            control->show();
    }
}

// A flat tool bar at the bottom bar's top left; freed when the action builds nothing in it.
void AddBottomToolbar(QAction& action, QWidget& bottomBar)
{
    auto* toolbar = new QToolBar(&bottomBar);
    toolbar->setObjectName(QStringLiteral("tbBottom_") + action.objectName());
    toolbar->setMovable(false);
    toolbar->setStyleSheet(QStringLiteral("QToolBar { border: none; }"));
    const std::optional<int> width = BuildActionControl(action, *toolbar);
    if (!width) {
        delete toolbar;
        return;
    }
    toolbar->setFixedWidth(*width);
    // The cast gives null when the bottom bar has no layout yet, so the first tool bar creates the
    // row. Its stretch stays last and holds the tool bars to the left.
    auto* row = qobject_cast<QBoxLayout*>(bottomBar.layout());
    if (!row) {
        row = new QHBoxLayout(&bottomBar);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
    }
    // Inserting at 0 puts each later tool bar to the left of the earlier ones.
    row->insertWidget(0, toolbar, 0, Qt::AlignLeft | Qt::AlignTop);
    toolbar->show();
}

} // namespace

TAreaToolbar::TAreaToolbar(QWidget* parent) : QFrame(parent)
{
    auto* row = new QHBoxLayout(this);
    // The left margin keeps the grip free of buttons, so a press there reaches the bar itself.
    row->setContentsMargins(kGripWidth, 1, 1, 1);
    row->setSpacing(0);
}

// The grip at the left edge drags the tool bar; it drops where the mouse is let go.
void TAreaToolbar::mousePressEvent(QMouseEvent* event)
{
    // Every press sets the start anew, so a press beside the grip or with another button also
    // clears a start left from before.
    m_dragStart = event->button() == Qt::LeftButton && event->position().x() < kGripWidth
                      ? std::optional<QPoint>(event->globalPosition().toPoint())
                      : std::nullopt;
    if (m_dragStart)
        setCursor(Qt::SizeAllCursor);
    QFrame::mousePressEvent(event);
}

void TAreaToolbar::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<QPoint> start = std::exchange(m_dragStart, std::nullopt);
    unsetCursor();
    const QPoint end = event->globalPosition().toPoint();
    // Only the sideways distance counts, because the bars stand in one row. A shorter movement is
    // taken as a click and moves nothing.
    if (start && std::abs(end.x() - start->x()) >= QApplication::startDragDistance())
        emit Dropped(end);
    QFrame::mouseReleaseEvent(event);
}

void TAreaToolbar::AddButton(QToolButton& button)
{
    button.setParent(this);
    button.setAutoRaise(true);
    // Taking the size from the current setting gives a button added after SetLargeButtons the same
    // icons as the others.
    const int side = m_largeButtons ? kLargeIcons : kSmallIcons;
    button.setIconSize(QSize(side, side));
    layout()->addWidget(&button);
}

void TAreaToolbar::AddHost(QWidget& host)
{
    host.setParent(this);
    layout()->addWidget(&host);
}

QStringList TAreaToolbar::Entries() const
{
    // The names come in layout order. A button's name loses its prefix and so reads as the
    // action's name; a host keeps its full object name.
    QStringList entries;
    for (int index = 0; index < layout()->count(); ++index) {
        const QWidget* entry = layout()->itemAt(index)->widget();
        if (qobject_cast<const QToolButton*>(entry))
            entries.append(entry->objectName().mid(kToolButtonPrefix.size()));
        else if (entry)
            entries.append(entry->objectName());
    }
    return entries;
}

void TAreaToolbar::SetLargeButtons(bool large)
{
    m_largeButtons = large;
    const int side = large ? kLargeIcons : kSmallIcons;
    for (QToolButton* button : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        button->setIconSize(QSize(side, side));
}

TToolbarArea::TToolbarArea(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ControlBar_Top"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // This stretch stays the last item of the row; AddToolbar and MoveToolbar insert in front of
    // it, which keeps the bars to the left.
    layout->addStretch();
}

TAreaToolbar* TToolbarArea::AddToolbar(const QString& name, int tag)
{
    auto* toolbar = new TAreaToolbar(this);
    toolbar->setObjectName(name);
    toolbar->setProperty(kTagProperty, tag);
    toolbar->SetLargeButtons(m_largeButtons);
    auto* row = static_cast<QHBoxLayout*>(layout());
    // With two bars and the stretch the count is 3, so the new bar goes in at 2, behind the bars
    // and before the stretch.
    row->insertWidget(row->count() - 1, toolbar);
    // The drop comes in screen coordinates and is converted to the area's own, in which
    // MoveToolbar compares the bars' positions.
    connect(toolbar, &TAreaToolbar::Dropped, this,
            [this, toolbar](const QPoint& globalPos) { MoveToolbar(*toolbar, mapFromGlobal(globalPos).x()); });
    return toolbar;
}

void TToolbarArea::RemoveToolbars()
{
    // Toolbars returns a separate list, so the deletions, which also take the bars out of the
    // layout, do not disturb the loop.
    qDeleteAll(Toolbars());
}

void TToolbarArea::SetLargeButtons(bool large)
{
    m_largeButtons = large;
    for (TAreaToolbar* toolbar : Toolbars())
        toolbar->SetLargeButtons(large);
}

void TToolbarArea::SetRaised(bool raised)
{
    setFrameStyle(raised ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
}

bool TToolbarArea::IsRaised() const
{
    return frameShape() == QFrame::Panel && frameShadow() == QFrame::Raised;
}

QList<TAreaToolbar*> TToolbarArea::Toolbars() const
{
    QList<TAreaToolbar*> toolbars;
    for (int index = 0; index < layout()->count(); ++index) {
        if (auto* toolbar = qobject_cast<TAreaToolbar*>(layout()->itemAt(index)->widget()))
            toolbars.append(toolbar);
    }
    return toolbars;
}

// The tool bar goes before the first other one whose middle lies right of x.
void TToolbarArea::MoveToolbar(TAreaToolbar& toolbar, int x)
{
    auto* row = static_cast<QHBoxLayout*>(layout());
    // The bar is taken out first, so Toolbars lists only the others and index counts places
    // without it. With middles at 50 and 150, a drop at 100 gives index 1. Hidden bars are counted
    // but never stop the search, and past the last bar the place is just before the stretch.
    row->removeWidget(&toolbar);
    int index = 0;
    for (const TAreaToolbar* other : Toolbars()) {
        if (other->isVisible() && other->geometry().center().x() > x)
            break;
        ++index;
    }
    row->insertWidget(index, &toolbar);
    SizeToolbar(toolbar);
    emit ToolbarMoved();
}

int TToolbarArea::TagOf(const TAreaToolbar& toolbar)
{
    return toolbar.property(kTagProperty).toInt();
}

void TToolbarArea::ShowByContext(bool workspaceHidden, bool containerShown, ContainerType kind)
{
    const QList<TAreaToolbar*> toolbars = Toolbars();
    // The bars that go are hidden before others are shown, so the row does not hold both sets at
    // once.
    for (TAreaToolbar* toolbar : toolbars) {
        if (!Applies(TagOf(*toolbar), workspaceHidden, containerShown, kind))
            toolbar->hide();
    }
    for (TAreaToolbar* toolbar : toolbars) {
        toolbar->setVisible(Applies(TagOf(*toolbar), workspaceHidden, containerShown, kind));
        // isVisibleTo asks whether the bar would be seen if the area were, so the sizing also
        // works while the area is hidden. It is done once here; BindModuleActions and MoveToolbar
        // size a bar again when its contents or place change.
        if (toolbar->isVisibleTo(this) && !toolbar->property(kSizedProperty).toBool()) {
            SizeToolbar(*toolbar);
            toolbar->setProperty(kSizedProperty, true);
        }
    }
}

bool TToolbarArea::HasShownToolbars() const
{
    const QList<TAreaToolbar*> toolbars = Toolbars();
    return std::any_of(toolbars.begin(), toolbars.end(), [this](TAreaToolbar* bar) { return bar->isVisibleTo(this); });
}

void TToolbarArea::SizeToolbar(TAreaToolbar& toolbar)
{
    int width = 0;
    for (QWidget* entry : toolbar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden tells the entry's own state and not that of its bar, so a bar that is off the
        // screen can be measured too.
        if (!entry->isHidden())
            width += entry->sizeHint().width();
    }
    const QMargins margins = toolbar.layout()->contentsMargins();
    // The row has no spacing, so the widths and margins add up exactly: two entries of 24 give 48
    // plus the grip and 1 at the right.
    toolbar.setFixedWidth(width + margins.left() + margins.right());
}

// Works in a fixed order: the patient-bound buttons and foreign controls are put away, the
// modules' actions take over what they have a place for, and the bars are sized to the result. A
// patient-bound button that no module claims therefore stays hidden. When several modules offer an
// action of the same name, the button keeps the last one.
void TToolbarArea::BindModuleActions(const QList<TZVdaModule*>& modules, ContainerType kind, QObject& owner, QWidget* bottomBar)
{
    for (QToolButton* button : Buttons()) {
        QAction* action = button->defaultAction();
        if (action && ActionHasContext(action->objectName(), kPatientBound)) {
            button->hide();
            // This disables the action the button had until now, often that of another container.
            // Nothing in this method enables it again; TModuleShortCuts::Apply does so for actions
            // of the shown kind.
            action->setEnabled(false);
        }
    }
    // Only the shown container's controls stay visible in the hosts.
    for (QWidget* host : Hosts()) {
        // This covers every host, also those that no action below asks for; otherwise the controls
        // of the container shown before would stay visible there.
        for (QWidget* control : SortHostControls(*host, owner))
            control->show();
    }
    for (TZVdaModule* module : modules) {
        TZVActionManager* actions = module->GetPermittedActionManager(kind);
        if (module->ModuleID() == TModuleID::miNone || !actions)
            continue;
        // In the patient administration a module that does not take part in it still gets its
        // actions bound, but their buttons stay hidden.
        const bool shown = kind != ContainerType::ctPatientAdm || (module->ModuleContexts() & kContextPatientAdm);
        for (QAction* action : actions->ActionsWithLinked()) {
            const QString name = action->objectName();
            const unsigned groups = ActionNameToMenuGroups(name);
            // An action whose name gives no menu group gets neither button nor control.
            if (!groups)
                continue;
            if (QToolButton* button = FindButton(name)) {
                button->setDefaultAction(action);
                // setDefaultAction sets the button's tool tip itself, so this line has to follow
                // it.
                button->setToolTip(action->toolTip().isEmpty() ? action->text() : action->toolTip());
                button->setVisible(shown);
            }
            // Buttons are bound for actions of either kind, controls only for those of the shown
            // kind.
            if (!OfOwnKind(name, kind))
                continue;
            if (QWidget* host = FindHost(name))
                BuildInHost(*action, *host, owner);
            // Unlike the host controls, these tool bars are not looked up first: each call that
            // passes a bottom bar adds them, and a null one leaves them out.
            if (bottomBar && (groups & kBottomPanelGroup) && kind != ContainerType::ctPatientAdm)
                AddBottomToolbar(*action, *bottomBar);
        }
    }
    // Buttons have been shown or hidden and hosts may have gained controls, so the fixed widths
    // from before no longer fit.
    for (TAreaToolbar* toolbar : Toolbars())
        SizeToolbar(*toolbar);
}

QToolButton* TToolbarArea::FindButton(const QString& actionName) const
{
    // Without this check an empty name would match a button whose name is the bare prefix.
    if (actionName.isEmpty())
        return nullptr;
    const QString name = kToolButtonPrefix + actionName;
    for (QToolButton* button : Buttons()) {
        if (button->objectName() == name)
            return button;
    }
    return nullptr;
}

QWidget* TToolbarArea::FindHost(const QString& actionName) const
{
    const QString part = QStringLiteral("comp_") + actionName;
    const QList<QWidget*> hosts = Hosts();
    // The host's name only has to contain the part, so it may have more text around it; the first
    // match in the order of the bars wins.
    const auto host = std::find_if(hosts.begin(), hosts.end(),
                                   [&part](const QWidget* entry) { return entry->objectName().contains(part); });
    return host == hosts.end() ? nullptr : *host;
}

QList<QWidget*> TToolbarArea::Hosts() const
{
    QList<QWidget*> hosts;
    for (TAreaToolbar* toolbar : Toolbars()) {
        // Only direct children count, so a widget that an action built inside a host is not
        // mistaken for a host. Buttons keeps to the same rule for tool buttons.
        for (QWidget* entry : toolbar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<QToolButton*>(entry) && entry->objectName().contains(QLatin1String("comp_")))
                hosts.append(entry);
        }
    }
    return hosts;
}

QList<QToolButton*> TToolbarArea::Buttons() const
{
    QList<QToolButton*> buttons;
    for (TAreaToolbar* toolbar : Toolbars())
        buttons += toolbar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    return buttons;
}

} // namespace qor
