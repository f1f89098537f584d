/*
 * Gathers new health issues in memory and saves them together. The data set m_picked and the tree
 * m_pickedList run in parallel: row n of the one belongs to entry n of the other, so an add or a
 * delete must change both. Selecting an entry moves the data set to its row and shows the details,
 * and an edit in the details is written back to that row. The user settings must be loaded before
 * InitializeFrame for the last register to be chosen again, and InitializeFrame must run before an
 * issue can be added.
 */
#include "HealthIssues_New.h"

#include "Clock.h"
#include "AdminHealthIssuesFacade.h"
#include "ControlHelpers.h"
#include "DataRowFrameModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "HealthIssueDetails.h"
#include "HealthIssueFacade.h"
#include "HealthIssueForm.h"
#include "HealthIssuesSettings.h"
#include "HealthIssues_Data.h"
#include "HelpService.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace qor {

namespace {

using namespace HealthIssueFacade::Fields;
namespace Registers = AdminHealthIssuesFacade::Fields;

// The item id of a register's issue is kept on its tree entry under this role, and btnAddClick
// copies it from there into the new row.
constexpr int kItemIdRole = Qt::UserRole;

// The index of the list's current entry; -1 for none.
int CurrentIndex(const QTreeWidget& list)
{
    return list.indexOfTopLevelItem(list.currentItem());
}

// An index outside the list gives a null item, which leaves the list without a current entry.
void SelectIndex(QTreeWidget& list, int index)
{
    list.setCurrentItem(list.topLevelItem(index));
}

// The party's patient, casebook, unit, care provider, working date, use of time and private mark
// on every new row.
void StampNewRows(DataSet& rows, const TZVParty& party)
{
    // This runs when saving, not when an issue is picked, so a working date or private mark
    // changed in between applies to every picked row.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        rows.FieldByName(QStringLiteral("PatientID")).SetAsInteger(party.Patient().ID());
        rows.FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(party.JournalTypeID());
        rows.FieldByName(QStringLiteral("UnitID")).SetAsInteger(SessionFrameData().UnitID());
        rows.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(party.CareLiable().DataID());
        rows.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(party.GetDataDate());
        rows.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
        rows.FieldByName(QStringLiteral("Private")).SetAsBoolean(party.NewRowsPrivate());
        rows.Post();
    }
}

} // namespace

TfrmHealthIssuesNew::TfrmHealthIssuesNew(QWidget* owner, TZVBusDispatcher& bus) : TZVNoteEditFrame(owner, bus)
{
    SetHelpContext(this, kHelpContext);
    SetCaption(tr("New health issue"));
    SetModuleId(TModuleID::miHealthIssue);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    QToolButton* save = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    QToolButton* sign = AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"));
    save->setEnabled(false);
    SetNoteButtons(save, sign);
    // The frame closes only when something was saved; with no issue picked, Save returns false and
    // the frame stays open.
    connect(save, &QToolButton::clicked, this, [this] {
        if (Save())
            CloseFrame();
    });
    connect(sign, &QToolButton::clicked, this, &TfrmHealthIssuesNew::btnSignClick);
    const THealthIssueForm form = BuildHealthIssueForm(*BackPanel());
    m_registers = form.registers;
    m_items = form.items;
    m_btnAdd = form.add;
    m_btnDelete = form.remove;
    m_pickedList = form.picked;
    m_details = form.details;
    connect(m_registers, &QComboBox::activated, this, &TfrmHealthIssuesNew::RegisterChanged);
    connect(m_btnAdd, &QPushButton::clicked, this, &TfrmHealthIssuesNew::btnAddClick);
    connect(m_btnDelete, &QPushButton::clicked, this, &TfrmHealthIssuesNew::btnDeleteClick);
    connect(m_items, &QTreeWidget::itemDoubleClicked, this, [this] { btnAddClick(); });
    // Each change of the current entry, by the user or by SelectIndex, brings the details in line
    // with it.
    connect(m_pickedList, &QTreeWidget::currentItemChanged, this, [this] { ShowPicked(CurrentIndex(*m_pickedList)); });
    connect(m_details, &THealthIssueDetails::Edited, this, &TfrmHealthIssuesNew::StorePicked);
    m_items->installEventFilter(this);
    m_pickedList->installEventFilter(this);
}

TfrmHealthIssuesNew::~TfrmHealthIssuesNew() = default;

void TfrmHealthIssuesNew::LoadUserSettings(TRegItem& item)
{
    TZVNoteEditFrame::LoadUserSettings(item);
    m_lastRegisterId = TZVHealthIssueSettings(&item).LastRegisterID();
}

void TfrmHealthIssuesNew::SaveUserSettings(TRegItem& item)
{
    TZVNoteEditFrame::SaveUserSettings(item);
    // With no register chosen the stored id is left as it was.
    if (m_registers->currentIndex() >= 0)
        TZVHealthIssueSettings(&item).SetLastRegisterID(m_registers->currentData().toInt());
}

void TfrmHealthIssuesNew::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    TZVHealthIssuesData& module = HealthIssuesModuleOf(*this);
    // The row that comes with the new data set is deleted, as only its fields are wanted. If it
    // stayed, the first picked issue would be row 1 while its tree entry is 0, and the details
    // would go to the wrong row.
    m_picked = module.Facade().NewDataRow();
    m_picked->First();
    m_picked->Delete();
    const std::unique_ptr<DataSet> types = module.IssueTypes();
    m_details->FillIssueTypes(*types);
    // The details stay disabled until ShowPicked finds a row that they can be stored in.
    m_details->setEnabled(false);
    FillRegisters();
    // With the first issue current and the focus on the list, Enter adds it at once.
    if (m_items->topLevelItemCount() > 0) {
        SelectIndex(*m_items, 0);
        m_items->setFocus();
    }
    UpdateNoteButtons();
}

// The active registers; the one chosen last is chosen again when it is among them.
void TfrmHealthIssuesNew::FillRegisters()
{
    const std::unique_ptr<DataSet> registers = HealthIssuesModuleOf(*this).Registers();
    for (registers->First(); !registers->Eof(); registers->Next())
        if (registers->FieldByName(Registers::kActive).AsBoolean())
            m_registers->addItem(registers->FieldByName(Registers::kName).AsString(),
                                 registers->FieldByName(Registers::kHealthIssuesListID).AsInteger());
    // A combo box selects its first entry by itself when filled, so the index is set even when the
    // register is not found: findData then gives -1, which clears the choice.
    const int last = m_registers->findData(m_lastRegisterId);
    m_registers->setCurrentIndex(last);
    if (last < 0) {
        m_lastRegisterId = -1;
        return;
    }
    // The combo box signals only a choice made by the user, not one set by code, so the issues are
    // loaded by a direct call.
    RegisterChanged();
}

// The register's active issues; picked issues keep their details.
void TfrmHealthIssuesNew::RegisterChanged()
{
    if (m_registers->currentIndex() < 0)
        return;
    const std::unique_ptr<DataSet> items = HealthIssuesModuleOf(*this).RegisterItems(m_registers->currentData().toInt());
    m_items->clear();
    if (!items->IsEmpty())
        m_btnAdd->setEnabled(true);
    for (items->First(); !items->Eof(); items->Next()) {
        if (!items->FieldByName(Registers::kActive).AsBoolean())
            continue;
        auto* item = new QTreeWidgetItem(m_items, {items->FieldByName(Registers::kName).AsString()});
        item->setData(0, kItemIdRole, items->FieldByName(Registers::kHealthIssuesItemId).AsInteger());
    }
}

void TfrmHealthIssuesNew::btnAddClick()
{
    const QTreeWidgetItem* item = m_items->currentItem();
    if (!item || !m_picked)
        return;
    // The row must be complete and posted before the tree entry is selected, because the selection
    // calls ShowPicked, which reads the row at the same index. With two issues picked, the new one
    // becomes row 2 and entry 2, and RecordCount is 3 by the time MoveToPicked checks it.
    m_picked->Append();
    m_picked->FieldByName(kName).SetAsString(item->text(0));
    m_picked->FieldByName(kHealthIssuesItemId).SetAsInteger(item->data(0, kItemIdRole).toInt());
    m_picked->FieldByName(kHealthIssuesListID).SetAsInteger(m_registers->currentData().toInt());
    m_picked->FieldByName(kStartDate).SetAsString(DateToShortStr(false, Now()));
    m_picked->Post();
    new QTreeWidgetItem(m_pickedList, {item->text(0)});
    SelectIndex(*m_pickedList, m_pickedList->topLevelItemCount() - 1);
    m_btnDelete->setEnabled(true);
    MarkModified();
}

void TfrmHealthIssuesNew::btnDeleteClick()
{
    const int index = CurrentIndex(*m_pickedList);
    // With no entry selected nothing is removed; only the button is brought in line with the list.
    if (!MoveToPicked(index)) {
        m_btnDelete->setEnabled(m_pickedList->topLevelItemCount() > 0);
        return;
    }
    m_picked->Delete();
    delete m_pickedList->takeTopLevelItem(index);
    if (m_pickedList->topLevelItemCount() > 0) {
        SelectIndex(*m_pickedList, m_pickedList->topLevelItemCount() - 1);
        return;
    }
    // With the last picked issue gone there is nothing left to save, so the frame no longer counts
    // as modified.
    m_btnDelete->setEnabled(false);
    ClearModified();
    m_items->setFocus();
}

// Puts the data set on the row of a tree index and tells whether there is one. The -1 of an empty
// selection is refused. Index 2 goes to the first row and two further, which is the third issue
// picked.
bool TfrmHealthIssuesNew::MoveToPicked(int index)
{
    if (!m_picked || index < 0 || index >= m_picked->RecordCount())
        return false;
    m_picked->First();
    m_picked->MoveBy(index);
    return true;
}

void TfrmHealthIssuesNew::ShowPicked(int index)
{
    const bool has = MoveToPicked(index);
    if (has)
        m_details->Show(*m_picked);
    else
        m_details->Reset();
    m_details->setEnabled(has);
}

// Runs at each edit in the details, so the row is up to date by the time Save reads it; without a
// selected entry the edit has no row and is dropped.
void TfrmHealthIssuesNew::StorePicked()
{
    if (!MoveToPicked(CurrentIndex(*m_pickedList)))
        return;
    m_picked->Edit();
    m_details->Store(*m_picked);
    m_picked->Post();
    MarkModified();
}

bool TfrmHealthIssuesNew::Save()
{
    TZVNoteEditFrame::Save();
    if (!m_picked || m_picked->IsEmpty())
        return false;
    StampNewRows(*m_picked, *Party());
    // All rows go to the facade in one call. An exception from it skips the announcement and the
    // clearing of the modified mark below.
    SaveAndSign(HealthIssuesModuleOf(*this).Facade(), *m_picked, m_signWhenSaving);
    PostDataRowAdded();
    ClearModified();
    return true;
}

void TfrmHealthIssuesNew::btnSignClick()
{
    // The mark must be set before Save, which passes it on to SaveAndSign.
    m_signWhenSaving = true;
    Save();
    CloseFrame();
}

bool TfrmHealthIssuesNew::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A key handled here is reported as consumed, so the list does not act on it as well;
        // other keys go on to the base class.
        if (watched == m_pickedList && key == Qt::Key_Delete) {
            btnDeleteClick();
            return true;
        }
        if (watched == m_items && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            btnAddClick();
            return true;
        }
    }
    return TZVNoteEditFrame::eventFilter(watched, event);
}

} // namespace qor
