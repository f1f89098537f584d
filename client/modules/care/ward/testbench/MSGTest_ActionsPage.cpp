/*
 * Shows QAction objects and short-cut entries as rows of one tree, for checking their names,
 * categories and contexts by eye. A button only emits ListingRequested with its text; the owner
 * answers by calling one of the List methods, which clears the tree and fills it again. Rows made
 * from an action carry a pointer to it in a hidden column, which the pop-up menu reads back
 * through ActionOf to run or toggle that action. The colours are set while a row is built, so the
 * order of the marking steps decides which one stays visible.
 */
#include "MSGTest_ActionsPage.h"

#include "ActionCategory.h"
#include "ActionImage.h"
#include "ActionNames.h"
#include "ImageModules.h"
#include "MSGTest_Controls.h"
#include "ModuleRegistry.h"
#include "ZVActionManager.h"
#include "ZVShortCutList.h"
#include "ZVdaModule.h"

#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// The contexts a double click lists, in this order, with the flag bit each stands for.
const std::pair<unsigned, const char*> kActionContexts[] = {
    {0x01, "01:acShortCut"}, {0x02, "02:acButton"},    {0x04, "04:acPatient"},  {0x08, "08:acUser"},
    {0x80, "xx:acFrameSet"}, {0x10, "10:acComponent"}, {0x20, "20:acPnlBotom"}, {0x40, "40:acSendTo"},
};
// The same bits as the "acUser", "acPatient" and "acFrameSet" rows of the table above; they must
// stay in step, because a listing is checked with these and a double click with the table.
constexpr unsigned kUserBit = 0x08;
constexpr unsigned kPatientBit = 0x04;
constexpr unsigned kFramesetBit = 0x80;

const QColor kSkyBlue(0xA6, 0xCA, 0xF0);
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

// The listing context of a container kind: "acUser" in My work, "acPatient" in casebooks.
std::pair<QString, unsigned> ListingContext(ContainerType kind)
{
    if (kind == ContainerType::ctUser)
        return {QStringLiteral("acUser"), kUserBit};
    if (kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm)
        return {QStringLiteral("acPatient"), kPatientBit};
    // For other container kinds the zero bit switches the context check off, so their names are
    // still checked for "act" but not against a context.
    return {QString(), 0};
}

// Compares by category name because the row holds only text; the caller paints a category outside
// these three magenta.
bool IsOfferedCategory(const QString& category)
{
    for (TActionCategory offered : {TActionCategory::OverView, TActionCategory::New, TActionCategory::SendTo}) {
        if (category == ActionCategoryName(offered))
            return true;
    }
    return false;
}

// Red for a name without "act", magenta for "act00", silver when the flags lack the context.
void MarkActionName(QTreeWidgetItem& row, int column, unsigned contextBit)
{
    // The tests run from the coarsest fault to the finest and stop at the first hit: a name such
    // as "btnSave" turns red, "act00Save" turns magenta, and neither is then compared with the
    // context.
    const QString name = row.text(column);
    if (!name.contains(QLatin1String("act")))
        row.setForeground(column, Qt::red);
    else if (name.startsWith(QLatin1String("act00")))
        row.setForeground(column, Qt::magenta);
    else if (contextBit != 0 && !IsActionInContext(name, contextBit))
        row.setBackground(column, Qt::lightGray);
}

// Names the look of a tool bar component. The order of the tests matters: a checkable action with
// a menu gives "DropDown", not "Check", and a component that is neither a separator nor a tool
// button gives an empty text.
QString ToolButtonStyle(const QAction& action, const QWidget* widget)
{
    if (action.isSeparator())
        return QStringLiteral("separator");
    const auto* button = qobject_cast<const QToolButton*>(widget);
    if (!button)
        return QString();
    if (button->menu() || action.menu())
        return QStringLiteral("DropDown");
    if (action.isCheckable())
        return QStringLiteral("Check");
    if (button->toolButtonStyle() == Qt::ToolButtonTextOnly)
        return QStringLiteral("TxtBtn");
    return QStringLiteral("Btn");
}

} // namespace

TMSGTestActionsPage::TMSGTestActionsPage(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("tsActions"));
    m_list = Named(new QTreeWidget(this), QStringLiteral("treAction"));
    // The labels follow the order of the Column enum, eleven for eleven columns; the empty one
    // belongs to the hidden colAction. A new column needs its label at the same position.
    m_list->setHeaderLabels({QStringLiteral("Enabled"), QStringLiteral("Caption"), QStringLiteral("Name"),
                             QStringLiteral("Category"), QStringLiteral("ShortCut"), QStringLiteral("ModuleID"),
                             QStringLiteral("ModuleType"), QString(), QStringLiteral("Context"), QStringLiteral("Tag"),
                             QStringLiteral("ICO")});
    m_list->setColumnHidden(colAction, true);
    m_list->setRootIsDecorated(false);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(this);
    connect(popup->addAction(QStringLiteral("Execute")), &QAction::triggered, this, &TMSGTestActionsPage::ExecuteCurrent);
    connect(popup->addAction(QStringLiteral("Togle Enable")), &QAction::triggered, this,
            &TMSGTestActionsPage::ToggleCurrentEnabled);
    // The position arrives in viewport coordinates, so the viewport, not the tree, has to map it
    // to the screen; otherwise the menu would be off by the height of the header.
    connect(m_list, &QTreeWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& at) { popup->popup(m_list->viewport()->mapToGlobal(at)); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) { ShowContexts(*row); });
    m_memo = Named(new QPlainTextEdit(this), QStringLiteral("Memo1"));

    // Two rows of three, so the page fits beside the navigator of a 1024 pixel wide window.
    constexpr int kButtonsPerRow = 3;
    auto* buttons = new QGridLayout;
    int index = 0;
    for (const auto& [name, caption] :
         {std::pair{"btnContainerAction", "ContainerAction"}, std::pair{"btnFrameSetShortCut", "FrameSetShortCut"},
          std::pair{"btnModuleShortCut", "ModuleShortCut"}, std::pair{"btnAssignedActions", "AssignedActions"},
          std::pair{"btnDubbleParty", "DubbleParty"}, std::pair{"btnToolbar", "Toolbar"}}) {
        QPushButton* button = BenchButton(this, name, caption);
        // The index runs along the rows: the fifth button, index 4, lands in row 1, column 1.
        buttons->addWidget(button, index / kButtonsPerRow, index % kButtonsPerRow);
        ++index;
        OnClicked(button, this, [this, text = button->text()] { emit ListingRequested(text); });
    }
    // The empty fourth column takes the spare width and keeps the buttons together at the left.
    buttons->setColumnStretch(kButtonsPerRow, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_list, 3);
    layout->addWidget(m_memo, 1);
}

// Makes the part of a row that depends on the action alone; the callers add module data and
// colours afterwards. The Category and tag come from dynamic properties and stay blank when the
// action lacks them.
QTreeWidgetItem* TMSGTestActionsPage::AddActionRow(QAction& action, const QString& context)
{
    auto* row = new QTreeWidgetItem(m_list);
    row->setText(colCaption, action.text());
    row->setText(colName, action.objectName());
    row->setText(colCategory, action.property("Category").toString());
    row->setText(colShortCut, action.shortcut().toString());
    // Stored as a QObject pointer, the type ActionOf asks the variant for. The row does not own
    // the action, so it may be used only while the action lives.
    row->setData(colAction, Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(&action)));
    row->setText(colContext, context);
    row->setText(colTag, action.property("tag").toString());
    const int image = ActionImageIndex(action);
    // The action's own icon wins; without one the shared image list supplies the picture for the
    // index, and the number is shown in either case.
    row->setIcon(colIco, action.icon().isNull() ? ImageModule2().cxModules_16().GetIcon(image) : action.icon());
    row->setText(colIco, QString::number(image));
    ShowEnabled(*row, action.isEnabled());
    return row;
}

void TMSGTestActionsPage::ShowEnabled(QTreeWidgetItem& row, bool enabled)
{
    row.setText(colEnabled, enabled ? QStringLiteral("True") : QStringLiteral("False"));
    // An enabled row takes back the background of its caption cell, so a shaded row stays shaded
    // after it is toggled; a disabled one turns yellow.
    row.setBackground(colEnabled, enabled ? row.background(colCaption) : QBrush(Qt::yellow));
}

// Adds rows without clearing the tree, so a listing can call it several times. A module without a
// permitted action manager for the kind adds no rows.
void TMSGTestActionsPage::AddModuleActions(TZVdaModule& module, ContainerType kind, bool shaded)
{
    TZVActionManager* manager = module.GetPermittedActionManager(kind);
    if (!manager)
        return;
    const auto [context, bit] = ListingContext(kind);
    const ModuleContexts contexts = module.ModuleContexts();
    QList<QAction*> actions = manager->Actions();
    // Appends the actions of the directly linked lists after the manager's own; lists linked to
    // those in turn are not followed here.
    for (const TZVActionManager* linked : manager->LinkedActionLists())
        actions += linked->Actions();
    for (QAction* action : actions) {
        QTreeWidgetItem* row = AddActionRow(*action, context);
        if (shaded)
            for (int column = 0; column < kColumnCount; ++column)
                row->setBackground(column, palette().toolTipBase());
        // The shading above has just painted over the yellow set by AddActionRow, so the state is
        // shown again. The marks below also have to follow the shading, or it would cover them.
        ShowEnabled(*row, action->isEnabled());
        row->setText(colModuleID, ModuleIDToStr(module.ModuleID()));
        row->setText(colModuleType, ModuleTypeText(int(contexts)));
        MarkActionName(*row, colName, bit);
        // Grey context cell: a container of this kind would not create the module, judged by the
        // module's contexts.
        if (!ContainerCreatesModule(kind, contexts))
            row->setBackground(colContext, Qt::lightGray);
        if (!IsOfferedCategory(row->text(colCategory)))
            row->setForeground(colCategory, Qt::magenta);
        // Shown in My work although the module's contexts lack it: the type cell turns green, and
        // the id cell turns blue as well when the id is below 100.
        if (kind == ContainerType::ctUser && !(contexts & kContextMyWork)) {
            if (ModuleIDToInt(module.ModuleID()) < 100)
                row->setBackground(colModuleID, kSkyBlue);
            row->setBackground(colModuleType, kMoneyGreen);
        }
    }
}

void TMSGTestActionsPage::ListContainerActions(const QList<TZVdaModule*>& modules, ContainerType kind)
{
    m_list->clear();
    bool shaded = false;
    for (TZVdaModule* module : modules) {
        AddModuleActions(*module, kind, shaded);
        shaded = !shaded;
    }
}

// The two kinds of one module follow each other, so its rows can be compared: modules A and B give
// A for My work, A for a casebook, then B in the same way. No shading is used here.
void TMSGTestActionsPage::ListDoubleParty(const QList<TZVdaModule*>& modules)
{
    m_list->clear();
    for (TZVdaModule* module : modules)
        for (const ContainerType kind : {ContainerType::ctUser, ContainerType::ctCasebook})
            AddModuleActions(*module, kind, false);
}

void TMSGTestActionsPage::ListAssignedActions(const QWidget& mainWindow)
{
    m_list->clear();
    // Looks only at direct children, so actions owned by child widgets of the window, such as its
    // tool bars or pages, are left out.
    for (QAction* action : mainWindow.findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        QTreeWidgetItem* row = AddActionRow(*action, QString());
        MarkActionName(*row, colCategory, 0);
    }
}

void TMSGTestActionsPage::AddShortCutRows(const TZVShortCutList& list, const QString& context, unsigned bit)
{
    m_list->clear();
    for (int index = 0; index < list.Count(); ++index) {
        const TZVShortCutItem& item = list.GetItem(index);
        // A short cut without an action gets a bare row with no state, context or stored pointer,
        // so the pop-up menu does nothing on it.
        auto* row = item.Action() ? AddActionRow(*item.Action(), context) : new QTreeWidgetItem(m_list);
        // The entry's own texts replace those copied from the action, so the row shows what the
        // short-cut list holds even where the two differ.
        row->setText(colCaption, item.Caption());
        row->setText(colName, item.Name());
        row->setText(colCategory, item.Category());
        row->setText(colShortCut, item.GetShortCutText());
        // Names starting with "me" are set apart in cyan and skip the check. For the others a
        // missing "act" and a wrong context share one colour, red, and a zero bit leaves out the
        // context test.
        if (item.Name().startsWith(QLatin1String("me")))
            row->setBackground(colName, Qt::cyan);
        else if (!item.Name().contains(QLatin1String("act")) || (bit != 0 && !IsActionInContext(item.Name(), bit)))
            row->setForeground(colName, Qt::red);
    }
}

void TMSGTestActionsPage::ListShortCuts(const TZVShortCutList& list, ContainerType kind)
{
    const auto [context, bit] = ListingContext(kind);
    AddShortCutRows(list, context, bit);
}

void TMSGTestActionsPage::ListFramesetShortCuts(const TZVShortCutList& list)
{
    AddShortCutRows(list, QStringLiteral("acFrameSet"), kFramesetBit);
}

// Fills the columns differently from the other listings: the name cell holds the name of the
// component's widget, the short-cut cell the action's text and the module id cell the action's
// name.
void TMSGTestActionsPage::ListToolbars(const QWidget& mainWindow)
{
    m_list->clear();
    const QList<QToolBar*> bars = mainWindow.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
    for (qsizetype barIndex = 0; barIndex < bars.size(); ++barIndex) {
        const QToolBar& bar = *bars[barIndex];
        const QList<QAction*> components = bar.actions();
        for (qsizetype index = 0; index < components.size(); ++index) {
            QAction& action = *components[index];
            const QWidget* widget = bar.widgetForAction(&action);
            auto* row = new QTreeWidgetItem(m_list);
            const QString blanks = QStringLiteral("   ");
            row->setText(colEnabled, action.isEnabled() ? QStringLiteral("True") : QStringLiteral("False"));
            // The caption starts with the bar and the position on it, both counted from zero: the
            // third component of the second bar begins with "1:2".
            row->setText(colCaption, QStringLiteral("%1:%2").arg(barIndex).arg(index) + blanks + bar.objectName() + blanks +
                                         bar.windowTitle() + u':' + bar.property("tag").toString());
            row->setText(colName, widget ? widget->objectName() : action.objectName());
            row->setText(colCategory, ToolButtonStyle(action, widget));
            row->setText(colShortCut, action.text());
            row->setText(colModuleID, action.objectName());
            // Storing the action here as well makes "Execute" and "Togle Enable" work on tool bar
            // rows.
            row->setData(colAction, Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(&action)));
            row->setIcon(colIco, action.icon());
            row->setText(colIco, QString::number(ActionImageIndex(action)));
        }
    }
}

// Appends to the memo without clearing it, so the results of several double clicks can be
// compared.
void TMSGTestActionsPage::ShowContexts(const QTreeWidgetItem& row)
{
    QString name = row.text(colName);
    // A row whose name does not start with "act" is looked up by the text of its category cell
    // instead.
    if (!name.startsWith(QLatin1String("act")))
        name = row.text(colCategory);
    m_memo->appendPlainText(name);
    m_memo->appendPlainText(QString());
    for (const auto& [bit, text] : kActionContexts)
        if (IsActionInContext(name, bit))
            m_memo->appendPlainText(QString::fromLatin1(text));
}

QAction* TMSGTestActionsPage::ActionOf(const QTreeWidgetItem* row) const
{
    // Gives nullptr for no row and also for a row that stores no action, because an empty variant
    // yields a null object; callers need just this one test.
    return row ? qobject_cast<QAction*>(row->data(colAction, Qt::UserRole).value<QObject*>()) : nullptr;
}

void TMSGTestActionsPage::ExecuteCurrent()
{
    if (QAction* action = ActionOf(m_list->currentItem()))
        action->trigger();
}

void TMSGTestActionsPage::ToggleCurrentEnabled()
{
    QTreeWidgetItem* row = m_list->currentItem();
    // A non-null action implies a non-null row, so the row can be used below without a test of its
    // own.
    if (QAction* action = ActionOf(row)) {
        action->setEnabled(!action->isEnabled());
        // Reads the state back instead of assuming the toggle took effect, since an action may
        // stay disabled through its action group.
        ShowEnabled(*row, action->isEnabled());
    }
}

} // namespace qor
