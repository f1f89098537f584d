/*
 * Lets the user pick planner resources of a unit by moving them from an available list to a chosen
 * list, or by ticking them in check mode. Choosing a unit runs OnUnitSelected. Clicks, keys,
 * buttons and check boxes end in AddResource or RemoveResource, which keep the visible chosen list
 * and the per-unit lists in m_chosenPerUnit in step; their callers then notify the owner and
 * refresh colours and buttons. Resources are compared by ID, while list items hold bare pointers,
 * so a resource must outlive its items. The dialog at the end wraps the frame and loads it when
 * shown.
 */
#include "UFrmZvResourceSelect.h"

#include "ImageModules.h"
#include "ZVUnitsCache.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kCheckBoxWidth = 37;
constexpr int kResourceRole = Qt::UserRole;
// The common 16-pixel image that marks users among the available resources.
constexpr int kUserImage = 18;

// The context is fixed, so the dialog's OK, Cancel and Help are looked up under the frame's name
// too.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TFrmZvResourceSelect", text);
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Rows come back in ascending order. UnselectHighlighted depends on that when it walks them
// backwards and when it takes the first one as the topmost.
QList<int> HighlightedRows(const QListWidget* list)
{
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            rows << row;
    return rows;
}

} // namespace

// The callback may rebuild the items, so the selection is remembered by its text and not by its
// index. If the text is gone afterwards, findText gives -1 and nothing is selected. Signals are
// blocked so that listeners do not see the index change in between.
void TZvUnitsCombo::Refill()
{
    if (!OnDropDown)
        return;
    const QString selected = currentIndex() >= 0 ? currentText() : QString();
    const QSignalBlocker blocker(this);
    OnDropDown(this);
    setCurrentIndex(selected.isEmpty() ? -1 : findText(selected));
}

// Refilling has to come before the base call, which opens the popup with the items present at that
// moment.
void TZvUnitsCombo::showPopup()
{
    Refill();
    QComboBox::showPopup();
}

TFrmZvResourceSelect::TFrmZvResourceSelect(QWidget* owner) : QFrame(owner)
{
    setObjectName(QStringLiteral("FrmZvResourceSelect"));
    resize(468, 388);
    BuildControls();
}

// The child lists still exist here, since QObject deletes children only in its own destructor,
// which runs later.
TFrmZvResourceSelect::~TFrmZvResourceSelect()
{
    ClearAll();
}

void TFrmZvResourceSelect::BuildControls()
{
    m_unitsPanel = Named(new QFrame(this), "pnlUnits");
    m_units = Named(new TZvUnitsCombo(m_unitsPanel), "cmbUnits");
    auto* unitsLayout = new QVBoxLayout(m_unitsPanel);
    auto* unitsLabel = new QLabel(Tr("U&nits"), m_unitsPanel);
    unitsLabel->setBuddy(m_units);
    unitsLayout->addWidget(unitsLabel);
    unitsLayout->addWidget(m_units);

    auto* selectPanel = Named(new QFrame(this), "pnlSelect");
    selectPanel->setFixedWidth(201);
    m_available = Named(new QListWidget(selectPanel), "cxLstAvailResources");
    m_available->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* availableLabel = new QLabel(Tr("&Resources"), selectPanel);
    availableLabel->setBuddy(m_available);
    auto* selectLayout = new QVBoxLayout(selectPanel);
    selectLayout->addWidget(availableLabel);
    selectLayout->addWidget(m_available);

    m_selectedPanel = Named(new QFrame(this), "pnlSelected");
    m_select = Named(new QPushButton(QStringLiteral(">"), m_selectedPanel), "btnSelect");
    m_unselect = Named(new QPushButton(QStringLiteral("<"), m_selectedPanel), "btnUnselect");
    m_selected = Named(new QListWidget(m_selectedPanel), "lstSelectedResources");
    m_selected->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_unselectAll = Named(new QPushButton(Tr("&Unselect all"), m_selectedPanel), "btnUnselectAll");
    // Nothing is highlighted or chosen yet; UpdateButtons turns the buttons on later.
    for (QPushButton* button : {m_select, m_unselect, m_unselectAll})
        button->setEnabled(false);
    auto* selectedLabel = new QLabel(Tr("&Selected resources"), m_selectedPanel);
    selectedLabel->setBuddy(m_selected);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(m_select);
    arrows->addWidget(m_unselect);
    arrows->addStretch();
    auto* chosen = new QVBoxLayout;
    chosen->addWidget(selectedLabel);
    chosen->addWidget(m_selected);
    chosen->addWidget(m_unselectAll);
    auto* selectedLayout = new QHBoxLayout(m_selectedPanel);
    selectedLayout->addLayout(arrows);
    selectedLayout->addLayout(chosen);

    // With this policy Qt builds the context menu from the actions added to the list, so no menu
    // object is needed.
    m_selected->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* properties = Named(new QAction(Tr("Properties"), m_selected), "mnuProperties");
    properties->setVisible(false);
    auto* separator = new QAction(m_selected);
    separator->setSeparator(true);
    auto* selectAction = Named(new QAction(Tr("Select"), m_selected), "mnuSelect");
    auto* deleteAction = Named(new QAction(Tr("Delete"), m_selected), "mnuDelete");
    m_selected->addActions({properties, separator, selectAction, deleteAction});

    auto* lists = new QHBoxLayout;
    lists->addWidget(selectPanel);
    lists->addWidget(m_selectedPanel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_unitsPanel);
    layout->addLayout(lists);

    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex. That is
    // why Load calls UnitChosen itself after picking the first unit.
    connect(m_units, &QComboBox::activated, this, [this] { UnitChosen(); });
    connect(m_available, &QListWidget::itemClicked, this, [this] { AvailableClicked(); });
    connect(m_available, &QListWidget::itemDoubleClicked, this, [this] { AvailableDoubleClicked(); });
    // Qt emits itemChanged for changes made by code as well, including the text colour set in
    // Redraw. The handler has to tell those from a click on a check box.
    connect(m_available, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { AvailableCheckChanged(item); });
    connect(m_selected, &QListWidget::itemClicked, this, [this] { ChosenClicked(); });
    connect(m_selected, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(m_available, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(m_select, &QPushButton::clicked, this, [this] { SelectHighlighted(); });
    connect(selectAction, &QAction::triggered, this, [this] { SelectHighlighted(); });
    connect(m_unselect, &QPushButton::clicked, this, [this] { UnselectHighlighted(); });
    connect(deleteAction, &QAction::triggered, this, [this] { UnselectHighlighted(); });
    connect(m_unselectAll, &QPushButton::clicked, this, [this] { UnselectAll(); });
    // Key and focus events arrive at the list itself but mouse events at its viewport, so the
    // available list needs the filter on both.
    m_available->installEventFilter(this);
    m_available->viewport()->installEventFilter(this);
    m_selected->installEventFilter(this);
}

// Hands out the combo's own callback, so assigning to the result installs it. The reference is
// valid only as long as the frame.
std::function<void(QComboBox*)>& TFrmZvResourceSelect::OnUnitsDropDown()
{
    return m_units->OnDropDown;
}

void TFrmZvResourceSelect::SetCheckMode(bool value)
{
    if (value == m_checkMode)
        return;
    // Must be set before the loop, because SetItemChecked reads it to decide between adding and
    // removing the check box.
    m_checkMode = value;
    for (int row = 0; row < m_available->count(); ++row)
        SetItemChecked(m_available->item(row), IsChosen(ResourceOf(m_available->item(row))));
    // In check mode the ticks show what is chosen, so the second list is hidden, though it is
    // still kept up to date.
    m_selectedPanel->setVisible(!value);
}

void TFrmZvResourceSelect::SetSelectButtonsVisible(bool visible)
{
    for (QPushButton* button : {m_select, m_unselect, m_unselectAll})
        button->setVisible(visible);
}

QList<TzvPlannerResource*> TFrmZvResourceSelect::GetAvailable() const
{
    QList<TzvPlannerResource*> resources;
    for (int row = 0; row < m_available->count(); ++row)
        resources << ResourceOf(m_available->item(row));
    return resources;
}

void TFrmZvResourceSelect::SetShowUnits(bool value)
{
    if (value == m_showUnits)
        return;
    m_showUnits = value;
    m_unitsPanel->setVisible(value);
}

// Brings the combo back to the unit in m_unitId. When no unit is selected after that, the first
// one is taken through UnitChosen, which also records its ID; otherwise only the callback runs,
// for the unit already shown.
void TFrmZvResourceSelect::Load()
{
    m_units->Refill();
    // An item without data would convert to 0 and pass for unit 0, hence the test for valid data.
    for (int i = 0; i < m_units->count(); ++i)
        if (m_units->itemData(i).toInt() == m_unitId && m_units->itemData(i).isValid())
            m_units->setCurrentIndex(i);
    if (m_units->currentIndex() < 0 && m_units->count() > 0) {
        m_units->setCurrentIndex(0);
        UnitChosen();
    } else if (m_units->currentIndex() >= 0 && OnUnitSelected) {
        OnUnitSelected(this);
    }
    if (m_available->count() > 0 && HighlightedRows(m_available).isEmpty())
        m_available->setCurrentRow(0);
    UpdateButtons();
}

// Data that is missing or not a number gives unit -1. The ID is stored before the callback runs,
// so the callback already finds the new unit, and the colours are redone afterwards because it may
// have changed the lists.
void TFrmZvResourceSelect::UnitChosen()
{
    bool ok = false;
    const int unitId = m_units->currentData().toInt(&ok);
    m_unitId = ok ? unitId : -1;
    if (OnUnitSelected)
        OnUnitSelected(this);
    Redraw();
}

// A null item gives a null resource. The pointer is stored as void*, so the code that stores it
// must convert from exactly TzvPlannerResource* for this cast back to be valid.
TzvPlannerResource* TFrmZvResourceSelect::ResourceOf(const QListWidgetItem* item)
{
    return item ? static_cast<TzvPlannerResource*>(item->data(kResourceRole).value<void*>()) : nullptr;
}

// m_checking makes AvailableCheckChanged ignore the change made here. It is reset to false and not
// to its earlier value, so do not call this inside another stretch guarded by the flag.
void TFrmZvResourceSelect::SetItemChecked(QListWidgetItem* item, bool checked)
{
    m_checking = true;
    if (m_checkMode) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    } else {
        // An item with no check state data is drawn without a check box, whereas Qt::Unchecked
        // would still show an empty one.
        item->setData(Qt::CheckStateRole, QVariant());
    }
    m_checking = false;
}

// A null resource adds nothing, so together with clearFirst it simply empties the list. A resource
// whose ID is already listed is not added twice.
void TFrmZvResourceSelect::AddAvailable(TzvPlannerResource* resource, bool clearFirst)
{
    if (clearFirst)
        m_available->clear();
    if (!resource || IsAvailable(resource)) {
        Redraw();
        return;
    }
    auto* item = new QListWidgetItem(resource->GetName());
    item->setData(kResourceRole, QVariant::fromValue(static_cast<void*>(resource)));
    if (resource->Kind() == TzvPlannerResource::kUser)
        item->setIcon(ImageModule2().Common_Images16().GetIcon(kUserImage));
    m_checking = true;
    m_available->addItem(item);
    m_checking = false;
    const bool chosen = IsChosen(resource);
    SetItemChecked(item, chosen);
    if (chosen && m_checkMode)
        item->setSelected(true);
    Redraw();
}

// Searches the visible chosen list only; IsChosen is the test that also knows the per-unit lists.
int TFrmZvResourceSelect::ChosenRow(const TzvPlannerResource* resource) const
{
    for (int row = 0; row < m_selected->count(); ++row)
        if (ResourceOf(m_selected->item(row))->GetID() == resource->GetID())
            return row;
    return -1;
}

// With per-unit lists the answer comes from the list of the resource's own unit. If ID 7 of unit 5
// was chosen, another object with ID 7 and unit 5 counts as chosen too, but one with ID 7 and unit
// 6 does not.
bool TFrmZvResourceSelect::IsChosen(const TzvPlannerResource* resource) const
{
    if (!m_keepPerUnitLists)
        return ChosenRow(resource) >= 0;
    const auto unit = m_chosenPerUnit.find(resource->GetUnitID());
    if (unit == m_chosenPerUnit.end())
        return false;
    return std::any_of(unit->second.begin(), unit->second.end(),
                       [&](const TzvPlannerResource* chosen) { return chosen->GetID() == resource->GetID(); });
}

bool TFrmZvResourceSelect::IsAvailable(const TzvPlannerResource* resource) const
{
    for (int row = 0; row < m_available->count(); ++row)
        if (ResourceOf(m_available->item(row))->GetID() == resource->GetID())
            return true;
    return false;
}

// Without multi-select the old choice is cleared first, so even choosing the same resource again
// adds it anew. Notifying the owner is left to the callers.
void TFrmZvResourceSelect::AddResource(TzvPlannerResource* resource)
{
    if (!m_multiSelect) {
        m_chosenPerUnit.clear();
        m_selected->clear();
    }
    if (IsChosen(resource))
        return;
    if (m_keepPerUnitLists)
        m_chosenPerUnit[resource->GetUnitID()].append(resource);
    // Passing the list to the constructor already appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(resource->GetName(), m_selected);
    item->setData(kResourceRole, QVariant::fromValue(static_cast<void*>(resource)));
    // When the unit may not change, the first choice locks the combo. RemoveResource unlocks it
    // again once the chosen list is empty.
    if (!m_allowUnitChange) {
        m_units->setEnabled(false);
        m_unselectAll->setEnabled(true);
    }
}

// Matches by ID in both stores, so the object passed in need not be the one that was added. The
// unit's list may end up empty but stays in the map, where IsChosen finds nothing in it.
void TFrmZvResourceSelect::RemoveResource(TzvPlannerResource* resource)
{
    if (const auto unit = m_chosenPerUnit.find(resource->GetUnitID()); unit != m_chosenPerUnit.end())
        unit->second.removeIf([&](const TzvPlannerResource* chosen) { return chosen->GetID() == resource->GetID(); });
    if (const int row = ChosenRow(resource); row >= 0) {
        // takeItem gives up ownership of the item, so it has to be deleted here. The resource it
        // points to is left alone.
        delete m_selected->takeItem(row);
        m_units->setEnabled(m_allowUnitChange || m_selected->count() == 0);
        m_unselectAll->setEnabled(m_selected->count() > 0);
    }
}

// Toggles each highlighted row: a resource not yet chosen is added, a chosen one is removed. Rows
// are taken from the bottom, so with new resources in rows 1 and 3 highlighted, row 3 enters the
// chosen list before row 1. Without multi-select each addition replaces the one before, which
// leaves row 1.
void TFrmZvResourceSelect::SelectHighlighted(bool touchChecks)
{
    const QList<int> rows = HighlightedRows(m_available);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        QListWidgetItem* item = m_available->item(*row);
        TzvPlannerResource* resource = ResourceOf(item);
        // Has to be worked out before the add or remove, since either one reverses the answer, and
        // the check box below needs it as well.
        const bool choose = !IsChosen(resource);
        if (choose) {
            AddResource(resource);
            if (m_onResourceAdded)
                m_onResourceAdded(this, resource);
        } else {
            RemoveResource(resource);
            if (m_onResourceRemoved)
                m_onResourceRemoved(this, resource);
        }
        if (touchChecks)
            SetItemChecked(item, choose);
    }
    Redraw();
    UpdateButtons();
    // Overrides what UpdateButtons has just worked out; its next call decides again.
    m_select->setEnabled(false);
}

// Does nothing unless per-unit lists are kept. Going from the bottom up keeps the remaining row
// numbers right: with rows 1 and 3 highlighted, removing row 1 first would turn row 3 into row 2.
void TFrmZvResourceSelect::UnselectHighlighted()
{
    if (!m_keepPerUnitLists)
        return;
    const QList<int> rows = HighlightedRows(m_selected);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // Read before RemoveResource, which deletes the list item holding the pointer.
        TzvPlannerResource* resource = ResourceOf(m_selected->item(*row));
        RemoveResource(resource);
        if (m_onResourceRemoved)
            m_onResourceRemoved(this, resource);
        for (int available = 0; available < m_available->count(); ++available)
            if (ResourceOf(m_available->item(available))->GetID() == resource->GetID())
                SetItemChecked(m_available->item(available), false);
    }
    // Highlights the row that moved up into the topmost gap, or the last row if there is none.
    // Removing row 3 of four rows gives min(3, 2) = 2.
    if (!rows.isEmpty() && m_selected->count() > 0)
        m_selected->setCurrentRow(std::min(int(rows.first()), m_selected->count() - 1));
    Redraw();
    UpdateButtons();
}

void TFrmZvResourceSelect::UnselectAll()
{
    while (m_selected->count() > 0) {
        m_selected->clearSelection();
        m_selected->item(m_selected->count() - 1)->setSelected(true);
        UnselectHighlighted();
    }
    ChosenClicked();
}

// Empties the lists without calling m_onResourceRemoved for what was chosen.
void TFrmZvResourceSelect::ClearAll()
{
    m_chosenPerUnit.clear();
    m_available->clear();
    m_selected->clear();
}

// Follows the visible list, so the resources come in the order in which they were added.
QList<TzvPlannerResource*> TFrmZvResourceSelect::GetSelected() const
{
    QList<TzvPlannerResource*> resources;
    for (int row = 0; row < m_selected->count(); ++row)
        resources << ResourceOf(m_selected->item(row));
    return resources;
}

// In check and immediate mode a chosen row stays active, because using it again takes the resource
// back out. Otherwise a chosen row counts as disabled. A row outside the list gives false.
bool TFrmZvResourceSelect::IsAvailableItemEnabled(int row) const
{
    const QListWidgetItem* item = m_available->item(row);
    return item && (m_checkMode || m_immediate || !IsChosen(ResourceOf(item)));
}

// Changes only the text colour. The item flags stay as they are, so a greyed row can still be
// highlighted.
void TFrmZvResourceSelect::Redraw()
{
    const QPalette palette = m_available->palette();
    for (int row = 0; row < m_available->count(); ++row)
        m_available->item(row)->setForeground(
            palette.brush(IsAvailableItemEnabled(row) ? QPalette::Active : QPalette::Disabled, QPalette::Text));
}

void TFrmZvResourceSelect::UpdateButtons()
{
    const QList<int> highlighted = HighlightedRows(m_available);
    // One active row among the highlighted ones is enough, even if the others are already chosen.
    m_select->setEnabled(
        std::any_of(highlighted.begin(), highlighted.end(), [this](int row) { return IsAvailableItemEnabled(row); }));
    m_unselect->setEnabled(!HighlightedRows(m_selected).isEmpty());
    m_unselectAll->setEnabled(m_selected->count() > 0);
}

void TFrmZvResourceSelect::AvailableClicked()
{
    // Clearing the other list leaves a highlight on one side only; ChosenClicked does the same in
    // the opposite direction.
    m_selected->clearSelection();
    if (m_immediate)
        SelectHighlighted();
    UpdateButtons();
}

void TFrmZvResourceSelect::AvailableDoubleClicked()
{
    // A press on the check box is handled by Qt and arrives as an item change, so a double click
    // there must not toggle the choice as well. With a width of 37, x = 36 is ignored and x = 37
    // counts.
    if (m_checkMode && m_lastMouseDownX < kCheckBoxWidth)
        return;
    SelectHighlighted(false);
}

// Acts only where the check box and the stored choice disagree. A change event for a ticked item
// that is already chosen, such as a new text colour, matches neither branch.
void TFrmZvResourceSelect::AvailableCheckChanged(QListWidgetItem* item)
{
    if (m_checking || !m_checkMode)
        return;
    // A partial state becomes a full tick, and the code below then treats it as checked.
    if (item->checkState() == Qt::PartiallyChecked) {
        SetItemChecked(item, true);
    }
    TzvPlannerResource* resource = ResourceOf(item);
    if (item->checkState() == Qt::Checked && !IsChosen(resource)) {
        AddResource(resource);
        if (m_onResourceAdded)
            m_onResourceAdded(this, resource);
    } else if (item->checkState() == Qt::Unchecked && IsChosen(resource)) {
        RemoveResource(resource);
        if (m_onResourceRemoved)
            m_onResourceRemoved(this, resource);
    }
}

void TFrmZvResourceSelect::ChosenClicked()
{
    m_available->clearSelection();
    UpdateButtons();
}

// Remembers where the mouse went down for AvailableDoubleClicked and turns keys into moves: Enter
// or Insert in the available list, Enter or Delete in the chosen one. Returning true keeps those
// keys from the list and from the dialog's default button; mouse and focus events are passed on.
bool TFrmZvResourceSelect::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends a double-click event in place of the second press, so both types have to update the
    // position.
    if (watched == m_available->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        m_lastMouseDownX = static_cast<QMouseEvent*>(event)->position().toPoint().x();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == m_available && (enter || key == Qt::Key_Insert)) {
            SelectHighlighted();
            return true;
        }
        if (watched == m_selected && (enter || key == Qt::Key_Delete)) {
            UnselectHighlighted();
            return true;
        }
    }
    // Gives keyboard users a highlighted row on entering the list. currentRow is -1 when there is
    // no current row, and max then picks row 0.
    if (watched == m_available && event->type() == QEvent::FocusIn && HighlightedRows(m_available).isEmpty() &&
        m_available->count() > 0)
        m_available->item(std::max(0, m_available->currentRow()))->setSelected(true);
    return QFrame::eventFilter(watched, event);
}

TfrmSelectResources::TfrmSelectResources(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmSelectResources"))
{
    setWindowTitle(QStringLiteral("frmSelectResource"));
    SetHelpContext(116018);
    m_frame = new TFrmZvResourceSelect(this);
    auto* buttons = Named(new QFrame(this), "pnlButton");
    buttons->setFixedHeight(48);
    buttons->setFrameShape(QFrame::NoFrame);
    m_ok = Named(new QPushButton(Tr("OK"), buttons), "btnOK");
    auto* cancel = Named(new QPushButton(Tr("Cancel"), buttons), "btnCancel");
    auto* help = Named(new QPushButton(Tr("Help"), buttons), "btnHelp");
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->addStretch();
    for (QPushButton* button : {m_ok, cancel, help})
        buttonLayout->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    layout->addWidget(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

// Both this and SetCheckMode set the width, so the later call wins: multi-select followed by check
// mode ends at 275, the reverse order at 475.
void TfrmSelectResources::SetMultiSelect(bool value)
{
    m_frame->SetMultiSelect(value);
    resize(value ? 475 : 275, height());
}

// Check mode gets the narrow width because the frame then hides its chosen panel.
void TfrmSelectResources::SetCheckMode(bool value)
{
    m_frame->SetCheckMode(value);
    resize(value ? 275 : 475, height());
}

void TfrmSelectResources::SetOKEnabled(bool enabled)
{
    m_ok->setEnabled(enabled);
}

// Loading happens on show and not in the constructor, so callbacks and modes set on the frame in
// between take effect, and the lists are filled before the base class handles the event.
void TfrmSelectResources::showEvent(QShowEvent* event)
{
    m_frame->Load();
    TZVStoredPosForm::showEvent(event);
}

} // namespace qor
