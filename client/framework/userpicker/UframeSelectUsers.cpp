/*
 * Lists the users of one unit and copies chosen ones into a second list of picks. Each list widget
 * is paired with a vector of entries in which row n shows element n, and the rest of the code
 * indexes one by the other. Start loads the units once, restores the picks stored for the unit and
 * then fills the user list. Buttons, popup menu, double click and keys all end in the same Select
 * and Deselect, after which RedrawLists greys the picked users and UpdateButtons sets what can be
 * pressed.
 */
#include "UframeSelectUsers.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "UfrmProperty.h"
#include "UserListFacade.h"
#include "ZVFrameData.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kUserPicture = 18;
constexpr int kItemHeight = 18;
// User entries with an id from here on are user data ids.
constexpr int kFirstUserDataID = 100000;

// Returns the pointer it was given with its own type, so a widget can be created, named and stored
// in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QListWidget* NewList(const char* name)
{
    auto* list = Named(new QListWidget, name);
    // Holds because Append gives each row the same height; rows of differing heights would be laid
    // out wrongly.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setIconSize(QSize(16, 16));
    return list;
}

} // namespace

TframeSelectUsers::TframeSelectUsers(TZVFrameData& frameData, QWidget* owner) : QFrame(owner), m_frameData(frameData)
{
    setObjectName(QStringLiteral("frameSelectUsers"));
    SetHelpContext(this, kHelpContext);
    // Has to be the first picture: StyleRow shows index 0 for every user entry, and AddImage hands
    // out the indexes after it.
    m_images << ImageModule2().Common_Images16().GetIcon(kUserPicture).pixmap(16, 16);
    // The two calls below use the widgets made here, whose pointers are not set before this.
    BuildForm();
    SetMultiSelect(true);
    UpdateButtons();
}

TframeSelectUsers::~TframeSelectUsers() = default;

// Most widgets are created without a parent; they become children of the frame, and so are freed
// with it, once their layouts are installed.
void TframeSelectUsers::BuildForm()
{
    // The height stays, while the width is replaced when the constructor calls SetMultiSelect.
    resize(479, 354);
    m_unitsPanel = Named(new QFrame, "pnlUnits");
    m_unitsPanel->setFixedHeight(49);
    m_unitCombo = Named(new QComboBox, "cbUnits");
    auto* unitsLabel = new QLabel(tr("U&nits:"));
    unitsLabel->setBuddy(m_unitCombo);
    auto* unitsLayout = new QHBoxLayout(m_unitsPanel);
    unitsLayout->addWidget(unitsLabel);
    unitsLayout->addWidget(m_unitCombo, 1);

    auto* leftPanel = Named(new QFrame, "pnlLeft");
    leftPanel->setFixedWidth(211);
    m_users = NewList("lbUsers");
    m_properties = Named(new QPushButton(tr("User properties")), "btnProperties");
    auto* usersLabel = new QLabel(tr("&Users:"));
    usersLabel->setBuddy(m_users);
    auto* leftLayout = new QVBoxLayout(leftPanel);
    leftLayout->addWidget(usersLabel);
    leftLayout->addWidget(m_users, 1);
    leftLayout->addWidget(m_properties);

    m_rightPanel = Named(new QFrame, "pnlRight");
    m_selectedLabel = new QLabel(tr("&Selected users:"));
    m_select = Named(new QPushButton(QStringLiteral(">")), "btnSelect");
    m_deselect = Named(new QPushButton(QStringLiteral("<")), "btnDeselect");
    m_picked = NewList("lbSelected");
    m_deleteAll = Named(new QPushButton(tr("&Delete all")), "btnDeleteAll");
    m_selectedLabel->setBuddy(m_picked);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(m_select);
    moves->addWidget(m_deselect);
    moves->addStretch();
    auto* pickedColumn = new QVBoxLayout;
    pickedColumn->addWidget(m_selectedLabel);
    pickedColumn->addWidget(m_picked, 1);
    pickedColumn->addWidget(m_deleteAll);
    auto* rightLayout = new QHBoxLayout(m_rightPanel);
    rightLayout->addLayout(moves);
    rightLayout->addLayout(pickedColumn, 1);

    auto* lists = new QHBoxLayout;
    lists->addWidget(leftPanel);
    lists->addWidget(m_rightPanel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_unitsPanel);
    layout->addLayout(lists, 1);

    m_popup = Named(new QMenu(this), "pmUsers");
    QAction* properties = Named(m_popup->addAction(tr("Properties")), "mnuProperties");
    m_popup->addSeparator();
    QAction* select = Named(m_popup->addAction(tr("Select")), "mnuSelect");
    QAction* remove = Named(m_popup->addAction(tr("Delete")), "mnuDelete");
    // The menu is shared by both lists, so what it offers is decided at opening time by the focus,
    // which ShowPopup sets beforehand.
    connect(m_popup, &QMenu::aboutToShow, this, [this, select, remove] {
        select->setEnabled(m_canSelect && m_users->hasFocus());
        remove->setEnabled(m_canSelect && m_picked->hasFocus());
    });
    connect(properties, &QAction::triggered, this, &TframeSelectUsers::PropertiesOfFocusedList);
    connect(select, &QAction::triggered, this, &TframeSelectUsers::Select);
    connect(remove, &QAction::triggered, this, &TframeSelectUsers::Deselect);

    connect(m_select, &QPushButton::clicked, this, &TframeSelectUsers::Select);
    connect(m_deselect, &QPushButton::clicked, this, &TframeSelectUsers::Deselect);
    connect(m_deleteAll, &QPushButton::clicked, this, &TframeSelectUsers::ClearPicked);
    // Goes by current rows and not by focus, because clicking the button can take the focus away
    // from the list. The mouse handling clears the current row of the other list, so normally one
    // list qualifies.
    connect(m_properties, &QPushButton::clicked, this, [this] {
        if (m_users->currentRow() >= 0 && !m_users->selectedItems().isEmpty())
            ShowProperties(*m_userEntries[size_t(m_users->currentRow())]);
        else if (m_picked->currentRow() >= 0)
            ShowProperties(*m_pickedEntries[size_t(m_picked->currentRow())]);
    });
    connect(m_users, &QListWidget::itemDoubleClicked, this, &TframeSelectUsers::Select);
    // This signal comes only from a choice by the user, so filling the combo or calling SelectUnit
    // does not load the users a second time. The picks are left alone, which lets them be gathered
    // from several units.
    connect(m_unitCombo, &QComboBox::activated, this, [this] {
        LoadUsers();
        UpdateButtons();
    });
    // Both objects need the filter: key presses arrive at the list, mouse presses at its viewport.
    for (QListWidget* list : {m_users, m_picked}) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::itemSelectionChanged, this, &TframeSelectUsers::UpdateButtons);
    }
}

void TframeSelectUsers::SetMultiSelect(bool value)
{
    m_multiSelect = value;
    m_rightPanel->setVisible(value);
    // Single choice has a focused entry only, never a selection.
    m_users->setSelectionMode(value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::NoSelection);
    resize(value ? 475 : 275, height());
}

void TframeSelectUsers::SetShowUnits(bool value)
{
    m_showUnits = value;
    m_unitsPanel->setVisible(value);
}

void TframeSelectUsers::SetCanSelect(bool value)
{
    // Select, Deselect and ClearPicked test this flag themselves too, since keys and double clicks
    // do not pass through the disabled buttons.
    m_canSelect = value;
    UpdateButtons();
}

void TframeSelectUsers::SetSelectedCaption(const QString& value)
{
    m_selectedLabel->setText(value);
}

// The result is meant for an entry's ImageIndex. The first picture added gets 1, as the list then
// holds two.
int TframeSelectUsers::AddImage(const QPixmap& bitmap)
{
    m_images << bitmap;
    return int(m_images.size()) - 1;
}

// Adds a copy of the entry at the end of both the vector and the widget, so the same user can
// stand in both lists with separate owners. Entries are held by pointer, so the returned reference
// survives growth of the vector.
TZVSelectItem& TframeSelectUsers::Append(QListWidget& list, Entries& entries, const TZVSelectItem& entry)
{
    entries.push_back(std::make_unique<TZVSelectItem>(entry));
    auto* row = new QListWidgetItem(entry.Name, &list);
    row->setSizeHint(QSize(0, kItemHeight));
    // Needs the entry and the row in place already, as it looks up both by the same index.
    StyleRow(list, entries, int(entries.size()) - 1, false);
    return *entries.back();
}

// Takes the row out of the widget and the vector together; dropping only one would shift all later
// rows against their entries. takeItem gives up ownership, hence the delete.
void TframeSelectUsers::RemoveRow(QListWidget& list, Entries& entries, int row)
{
    delete list.takeItem(row);
    entries.erase(entries.begin() + row);
}

// The entry starts without a picture. A caller in OnFillList can set ImageIndex on the returned
// reference, and the redraw at the end of LoadUsers shows it. The next load destroys the entry.
TZVSelectItem& TframeSelectUsers::AddCustomItem(const QString& name, int id)
{
    return Append(*m_users, m_userEntries, {kCustomKind, id, name, -1});
}

void TframeSelectUsers::AddSelectedUsers(const QList<std::pair<QString, int>>& users)
{
    // Entries are appended without a check for duplicates, unlike in Select.
    for (const auto& [name, id] : users)
        Append(*m_picked, m_pickedEntries, {kUserKind, id, name, -1});
}

TZVSelectItem& TframeSelectUsers::AddSelectedCustomItem(const QString& name, int id, int unitId)
{
    // The beep is only a signal; the entry is appended in either case.
    if (unitId != m_unitCombo->currentData().toInt() || unitId == -1)
        QApplication::beep();
    return Append(*m_picked, m_pickedEntries, {kCustomKind, id, name, -1});
}

void TframeSelectUsers::LoadUnits()
{
    m_unitCombo->clear();
    const FacadeSession session = m_frameData.Facade();
    std::unique_ptr<DataSet> units = UserUnitsOnly
                                         ? FacadeProxy::Call(session, UserListFacade::GetUserUnits, m_frameData.LoginUser().ID())
                                         : FacadeProxy::Call(session, UserListFacade::GetUnits);
    // The name is what the user sees; the id is stored as item data, where SelectUnit and
    // LoadUsers find it.
    for (units->First(); !units->Eof(); units->Next())
        m_unitCombo->addItem(units->FieldByName("Name").AsString(), units->FieldByName("UnitID").AsInteger());
    // Set last, so that if a call above throws, the next request loads the units again, starting
    // from the cleared combo.
    m_unitsLoaded = true;
}

// An id that is not in the drop-down, for instance a unit outside the user's own, falls back to
// the first unit.
void TframeSelectUsers::SelectUnit(int unitId)
{
    const int index = m_unitCombo->findData(unitId);
    m_unitCombo->setCurrentIndex(index >= 0 ? index : 0);
}

int TframeSelectUsers::GetCurrentUnitID()
{
    if (!m_unitsLoaded)
        LoadUnits();
    if (m_unitCombo->count() == 0)
        return -1;
    return m_unitCombo->itemData(std::max(m_unitCombo->currentIndex(), 0)).toInt();
}

void TframeSelectUsers::LoadUsers()
{
    // Without any unit in the drop-down the users of the frame data's unit are listed.
    const int unitId = m_unitCombo->currentIndex() >= 0 ? m_unitCombo->currentData().toInt() : m_frameData.UnitID();
    m_users->clear();
    m_userEntries.clear();
    // Runs after the clearing, which would otherwise wipe the handler's entries, and before the
    // query, so they stand above the users.
    if (OnFillList)
        OnFillList(*this);
    const FacadeSession session = m_frameData.Facade();
    std::unique_ptr<DataSet> users = FacadeProxy::Call(session, UserListFacade::GetUnitUsers, unitId);
    for (users->First(); !users->Eof(); users->Next()) {
        // Inactive users are left out of the list.
        if (users->FieldByName("Active").AsBoolean())
            Append(*m_users, m_userEntries,
                   {kUserKind, users->FieldByName("UserID").AsInteger(), users->FieldByName("Name").AsString(), -1});
    }
    m_currentUnitId = GetCurrentUnitID();
    // Append draws rows in the normal colour, so users already picked turn grey only here.
    RedrawLists();
}

void TframeSelectUsers::Start()
{
    // Only the first start chooses the unit; later ones keep the unit the user last chose.
    if (!m_unitsLoaded) {
        LoadUnits();
        SelectUnit(m_frameData.UnitID());
    }
    const int unitId = GetCurrentUnitID();
    if (const auto stored = m_storedSelections.find(unitId); stored != m_storedSelections.end()) {
        m_picked->clear();
        m_pickedEntries.clear();
        for (const TZVSelectItem& entry : stored->second)
            AddSelectedCustomItem(entry.Name, entry.ID, -1).Assign(entry);
        // The rows were styled before Assign gave them their kind and picture.
        RedrawLists();
    }
    // Creates an empty record on the unit's first start. Entries are stored by value, because the
    // picked ones are destroyed when they are removed or restored.
    std::vector<TZVSelectItem>& copy = m_storedSelections[unitId];
    copy.clear();
    for (const auto& entry : m_pickedEntries)
        copy.push_back(*entry);
    // Comes after the picks are in place, since the greying compares the users with them.
    LoadUsers();
    UpdateButtons();
}

// The pointers refer to entries the frame owns: they end with the entry's removal, with a restore
// in Start or, in single choice, with the next load of users.
QList<const TZVSelectItem*> TframeSelectUsers::GetSelected() const
{
    QList<const TZVSelectItem*> selected;
    if (m_multiSelect) {
        for (const auto& entry : m_pickedEntries)
            selected << entry.get();
    } else if (m_users->currentRow() >= 0) {
        selected << m_userEntries[size_t(m_users->currentRow())].get();
    }
    return selected;
}

// Compares kind and id, not name or picture: user 7 and custom entry 7 are different, while a
// renamed user 7 is still the same.
bool TframeSelectUsers::IsPicked(const TZVSelectItem& entry) const
{
    return std::any_of(m_pickedEntries.cbegin(), m_pickedEntries.cend(),
                       [&](const auto& picked) { return picked->SameAs(entry); });
}

// Copies the selected rows, in list order, to the picks; the user list keeps them. In single
// choice nothing is ever selected, so nothing is copied.
void TframeSelectUsers::Select()
{
    if (!m_canSelect)
        return;
    for (int row = 0; row < m_users->count(); ++row) {
        if (!m_users->item(row)->isSelected())
            continue;
        const TZVSelectItem& entry = *m_userEntries[size_t(row)];
        if (!IsPicked(entry))
            Append(*m_picked, m_pickedEntries, entry);
        else if (!AlreadySelectedText.trimmed().isEmpty())
            ShowMessageDlg(QString(AlreadySelectedText).replace(QStringLiteral("%s"), entry.Name), MsgDlgType::mtInformation,
                           mbOK);
    }
    if (m_picked->count() > 0) {
        if (m_picked->currentRow() < 0)
            m_picked->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        if (m_picked->isEnabled()) {
            m_users->clearSelection();
            UpdateButtons();
        }
    }
    RedrawLists();
}

void TframeSelectUsers::Deselect()
{
    if (!m_canSelect || m_picked->currentRow() < 0)
        return;
    // Read before the loop, because the list moves its current row when that row is taken out.
    const int removed = m_picked->currentRow();
    // Runs from the end so that a removal does not shift rows still to be looked at. The current
    // row goes even when it is not selected.
    for (int row = m_picked->count() - 1; row >= 0; --row) {
        if (row == removed || m_picked->item(row)->isSelected())
            RemoveRow(*m_picked, m_pickedEntries, row);
    }
    // An empty list must not reach the clamp, whose upper bound would be -1, below the lower one.
    if (m_picked->count() > 0) {
        // Aims at the row above the removed one. With five rows, 2 to 4 selected and 4 current,
        // two rows remain and 3 is clamped to 1.
        const int next = std::clamp(removed - 1, 0, m_picked->count() - 1);
        m_picked->setCurrentRow(next, QItemSelectionModel::ClearAndSelect);
    }
    UpdateButtons();
    RedrawLists();
}

void TframeSelectUsers::ClearPicked()
{
    if (!m_canSelect)
        return;
    m_picked->clear();
    m_pickedEntries.clear();
    RedrawLists();
    UpdateButtons();
}

// The conditions follow what the actions work on: Select takes selected rows, so a current row
// alone is not enough, while Deselect needs only a current row.
void TframeSelectUsers::UpdateButtons()
{
    const bool userFocused = m_users->currentRow() >= 0 && !m_users->selectedItems().isEmpty();
    const bool pickedFocused = m_picked->currentRow() >= 0 && m_picked->count() > 0;
    m_select->setEnabled(m_canSelect && userFocused);
    m_deselect->setEnabled(m_canSelect && pickedFocused);
    m_deleteAll->setEnabled(m_canSelect && m_picked->count() > 0);
    m_properties->setEnabled(userFocused || m_picked->currentRow() >= 0);
}

void TframeSelectUsers::StyleRow(QListWidget& list, const Entries& entries, int row, bool grey)
{
    const TZVSelectItem& entry = *entries[size_t(row)];
    // A user's own ImageIndex is ignored. For other entries an index outside the images, such as
    // the default -1, gives an empty icon.
    const int picture = entry.Kind == kUserKind ? 0 : entry.ImageIndex;
    QListWidgetItem* item = list.item(row);
    item->setIcon(picture >= 0 && picture < m_images.size() ? QIcon(m_images[picture]) : QIcon());
    // Only the colour is that of disabled text; a grey row can still be selected, which is why
    // Select checks for duplicates.
    item->setForeground(palette().brush(grey ? QPalette::Disabled : QPalette::Active, QPalette::Text));
}

// Has to follow each change of the picks, or the grey marks go stale. Each user is compared with
// the picks in turn: 200 users and 30 picks take up to 6000 comparisons.
void TframeSelectUsers::RedrawLists()
{
    for (int row = 0; row < m_users->count(); ++row)
        StyleRow(*m_users, m_userEntries, row, IsPicked(*m_userEntries[size_t(row)]));
    for (int row = 0; row < m_picked->count(); ++row)
        StyleRow(*m_picked, m_pickedEntries, row, false);
}

void TframeSelectUsers::ShowProperties(const TZVSelectItem& entry)
{
    TfrmProperty dialog(this);
    QStringList lines;
    if (entry.Kind == kUserKind) {
        dialog.setWindowTitle(tr("User properties"));
        // The size of the id tells which lookup applies: 99999 is looked up as a user id, 100000
        // as a data id.
        const TZVPerson& user = entry.ID < kFirstUserDataID ? m_frameData.GetUserByUserID(entry.ID)
                                                            : m_frameData.GetUserByDataID(entry.ID);
        lines << QStringLiteral("Init=") + user.Initial() << QStringLiteral("Title=") + user.Title();
    } else {
        dialog.setWindowTitle(tr("Custom"));
    }
    lines << QStringLiteral("Name=") + entry.Name;
    dialog.LoadProperties(lines);
    dialog.exec();
}

void TframeSelectUsers::PropertiesOfFocusedList()
{
    // If neither list has the focus, the picked list is used.
    QListWidget& list = m_users->hasFocus() ? *m_users : *m_picked;
    const Entries& entries = &list == m_users ? m_userEntries : m_pickedEntries;
    if (list.currentRow() >= 0)
        ShowProperties(*entries[size_t(list.currentRow())]);
}

// The position is relative to the viewport. popup returns at once, so the chosen action arrives
// later through its signal.
void TframeSelectUsers::ShowPopup(QListWidget& list, const QPoint& position)
{
    list.setFocus();
    m_popup->popup(list.viewport()->mapToGlobal(position));
}

bool TframeSelectUsers::eventFilter(QObject* watched, QEvent* event)
{
    QListWidget* list = watched == m_users || watched == m_users->viewport()     ? m_users
                        : watched == m_picked || watched == m_picked->viewport() ? m_picked
                                                                                 : nullptr;
    if (!list)
        return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (list == m_users && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Insert)) {
            Select();
            UpdateButtons();
            // Swallowing the key keeps Enter from reaching the default button of a surrounding
            // dialog, which would close it instead of picking.
            return true;
        }
        if (list == m_picked && key == Qt::Key_Delete) {
            Deselect();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == list->viewport()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QListWidget* other = list == m_users ? m_picked : m_users;
        // A press in one list clears the other's selection and current row, so the buttons and the
        // properties apply to the list last clicked.
        other->clearSelection();
        other->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        if (mouse->button() == Qt::RightButton) {
            // Below the last row indexAt gives row -1, and no menu opens.
            if (const int row = list->indexAt(mouse->position().toPoint()).row(); row >= 0) {
                list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
                ShowPopup(*list, mouse->position().toPoint());
            }
            UpdateButtons();
            // The list never sees the right click, which is why the row was made current by hand
            // above. Other buttons go on to the list's own selection handling.
            return true;
        }
        UpdateButtons();
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace qor
