/*
 * Collects one or more new procedures and saves them together. They are picked from a search or a
 * list's tree, entered as plain text or copied from earlier rows, and each way ends in
 * AppendChosen. The chosen ones are held twice, as records in m_chosen and as items of
 * m_cxGridChoosen, and a row number must mean the same procedure in both. ShowChosen fills the
 * editors from the current record and StoreEditors writes them back. InitializeFrame has to create
 * m_chosen before anything is added; Save adds the casebook values and sends the records.
 */
#include "Measure_New.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MeasureFacade.h"
#include "MeasureSearch.h"
#include "MeasureSettings.h"
#include "Measure_Data.h"
#include "MessageDialogs.h"
#include "Timer.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QAbstractItemView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kListDelayMs = 500;

using namespace MeasureFacade;

// A found or listed procedure: its name, code and list in the item's roles.
enum TPickRole { roleListID = Qt::UserRole, roleFolder };

QString Text(const DataSet& data, const QString& field)
{
    return data.FieldByName(field).AsString();
}

// The list id sits on the item because AddPicked takes a hit's list from here and not from the
// list box. An item without this role does not count as a hit.
void Found(QTreeWidget& list, const QString& name, const QString& code, int listID)
{
    auto* item = new QTreeWidgetItem(&list, {name, code});
    item->setData(0, roleListID, listID);
}

// Rows count from 0, as in the list of chosen procedures. This moves the dataset's cursor, so a
// loop over the same dataset must not call it.
void GoTo(DataSet& rows, int row)
{
    rows.First();
    rows.MoveBy(row);
}

} // namespace

TfrmMeasureNew::TfrmMeasureNew(QWidget* owner, TZVBusDispatcher& bus)
    : TZVNoteEditFrame(owner, bus), m_pgcMeasure(Named(new QTabWidget(this), QStringLiteral("pgcMeasure"))),
      m_cbMeasureLists(Named(new QComboBox(this), QStringLiteral("cbMeasureLists"))),
      m_listTimer(Named(new Timer(this), QStringLiteral("Timer1"))),
      m_edtMSeek(Named(new QLineEdit(this), QStringLiteral("edtMSeek"))),
      m_btnSeek(Named(new QPushButton(tr("Find"), this), QStringLiteral("btnSeek"))),
      m_cbFulltextSearch(Named(new QCheckBox(tr("Freetext search"), this), QStringLiteral("cbFulltextSearch"))),
      m_cxgMeasure(Named(new QTreeWidget(this), QStringLiteral("cxgMeasure"))),
      m_cxtlMeasureFolder(Named(new QTreeWidget(this), QStringLiteral("cxtlMeasureFolder"))),
      m_memMeasureFullName(Named(new QPlainTextEdit(this), QStringLiteral("memMeasureFullName"))),
      m_bbtnAdd(Named(new QPushButton(tr("&Add"), this), QStringLiteral("bbtnAdd"))),
      m_bbtnRemove(Named(new QPushButton(tr("&Delete"), this), QStringLiteral("bbtnRemove"))),
      m_bbtnFreeReg(Named(new QPushButton(tr("Plaintext"), this), QStringLiteral("bbtnFreeReg"))),
      m_cxGridChoosen(Named(new QListWidget(this), QStringLiteral("cxGridChoosen"))),
      m_memComment(Named(new QPlainTextEdit(this), QStringLiteral("memComment"))),
      m_editCode(Named(new QLineEdit(this), QStringLiteral("editCode"))),
      m_memName(Named(new QLineEdit(this), QStringLiteral("memName"))),
      m_lblMeasureList(Named(new QLabel(this), QStringLiteral("lblMeasureList")))
{
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    m_btnSign = AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"));
    SetModuleId(TModuleID::miMeasure);
    SetCaption(tr("New procedure"));
    SetHelpContext(this, kHelpContext);
    SetNoteButtons(m_btnSave, m_btnSign);
    SaveAndCloseOn(m_btnSave);
    m_btnSave->setEnabled(false);
    auto* layout = new QHBoxLayout(BackPanel());
    layout->addWidget(BuildPickers());
    layout->addWidget(BuildChosen());
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignClicked(); }); });
    TakeNewCommands([this] { CopyRepeatRows(); });
}

TfrmMeasureNew::~TfrmMeasureNew() = default;

QWidget* TfrmMeasureNew::BuildPickers()
{
    auto* pickers = new QWidget(this);
    auto* column = new QVBoxLayout(pickers);
    auto* find = new QWidget(m_pgcMeasure);
    auto* findLayout = new QVBoxLayout(find);
    auto* seekRow = new QHBoxLayout;
    seekRow->addWidget(m_edtMSeek);
    seekRow->addWidget(m_btnSeek);
    findLayout->addLayout(seekRow);
    findLayout->addWidget(m_cbFulltextSearch);
    findLayout->addWidget(new QLabel(tr("Searchresults:"), find));
    findLayout->addWidget(m_cxgMeasure);
    m_cxgMeasure->setHeaderLabels({tr("Name"), tr("Code")});
    m_cxgMeasure->setRootIsDecorated(false);
    m_cxgMeasure->setColumnWidth(0, 260);
    m_cxgMeasure->setColumnWidth(1, 80);
    m_cxtlMeasureFolder->setHeaderLabels({tr("Name"), tr("Code")});
    m_cxtlMeasureFolder->setColumnWidth(0, 265);
    m_cxtlMeasureFolder->setColumnWidth(1, 78);
    m_pgcMeasure->addTab(find, tr("&Find"));
    m_pgcMeasure->addTab(m_cxtlMeasureFolder, tr("&Register"));
    column->addWidget(m_pgcMeasure);
    m_memMeasureFullName->setReadOnly(true);
    m_memMeasureFullName->setMaximumHeight(60);
    column->addWidget(m_memMeasureFullName);
    // The list box with its label, so that both are disabled while no list is offered.
    auto* listPanel = Named(new QWidget(pickers), QStringLiteral("pnlMeasureLists"));
    auto* lists = new QFormLayout(listPanel);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->addRow(tr("R&egister:"), m_cbMeasureLists);
    column->addWidget(listPanel);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_bbtnAdd, m_bbtnRemove, m_bbtnFreeReg})
        buttons->addWidget(button);
    column->addLayout(buttons);
    m_btnSeek->setEnabled(false);
    m_bbtnAdd->setEnabled(false);
    m_bbtnRemove->setEnabled(false);
    connect(m_edtMSeek, &QLineEdit::textChanged, this, [this](const QString& text) { m_btnSeek->setEnabled(!text.isEmpty()); });
    connect(m_btnSeek, &QPushButton::clicked, this, [this] { ReportingFailures([this] { Search(); }); });
    // Enter goes through the button, and click does nothing on a disabled one, so an empty text
    // starts no search.
    connect(m_edtMSeek, &QLineEdit::returnPressed, m_btnSeek, &QPushButton::click);
    connect(m_bbtnAdd, &QPushButton::clicked, this, &TfrmMeasureNew::AddPicked);
    connect(m_bbtnRemove, &QPushButton::clicked, this, &TfrmMeasureNew::RemoveChosen);
    connect(m_bbtnFreeReg, &QPushButton::clicked, this, &TfrmMeasureNew::AddPlainText);
    connect(m_pgcMeasure, &QTabWidget::currentChanged, this, &TfrmMeasureNew::UpdatePickState);
    connect(m_cxtlMeasureFolder, &QTreeWidget::currentItemChanged, this, &TfrmMeasureNew::UpdatePickState);
    connect(m_cxgMeasure, &QTreeWidget::currentItemChanged, this, &TfrmMeasureNew::UpdatePickState);
    connect(m_cxtlMeasureFolder, &QTreeWidget::itemDoubleClicked, this, &TfrmMeasureNew::AddPicked);
    connect(m_cxgMeasure, &QTreeWidget::itemDoubleClicked, this, &TfrmMeasureNew::AddPicked);
    m_cxtlMeasureFolder->installEventFilter(this);
    m_cxgMeasure->installEventFilter(this);
    // The last child is scrolled into view first and the node second, so as many children as fit
    // are seen while the node itself stays visible.
    connect(m_cxtlMeasureFolder, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        if (node->childCount() > 0)
            m_cxtlMeasureFolder->scrollToItem(node->child(node->childCount() - 1));
        m_cxtlMeasureFolder->scrollToItem(node);
    });
    // A chosen list is loaded half a second later. The box's activated signal is emitted for the
    // user's choice and not for setCurrentIndex, so the preselection in LoadMeasureLists starts no
    // timer.
    m_listTimer->SetInterval(kListDelayMs);
    m_listTimer->SetSingleShot(true);
    connect(m_cbMeasureLists, &QComboBox::activated, this, [this] { m_listTimer->Start(); });
    connect(m_listTimer, &Timer::timeout, this, [this] { ReportingFailures([this] { ListTimerTimer(); }); });
    return pickers;
}

QWidget* TfrmMeasureNew::BuildChosen()
{
    auto* chosen = new QWidget(this);
    auto* form = new QFormLayout(chosen);
    form->addRow(tr("&Procedures taken:"), m_cxGridChoosen);
    form->addRow(tr("C&omment:"), m_memComment);
    form->addRow(tr("Code:"), m_editCode);
    form->addRow(tr("&Name:"), m_memName);
    form->addRow(tr("Register:"), m_lblMeasureList);
    m_editCode->setMaxLength(kCodeSize);
    m_memName->setMaxLength(kNameSize);
    m_cxGridChoosen->installEventFilter(this);
    connect(m_cxGridChoosen, &QListWidget::currentRowChanged, this, &TfrmMeasureNew::ShowChosen);
    // setPlainText emits textChanged too, so ShowChosen raises m_filling while it fills the
    // comment. The line edits use textEdited, which is emitted for typing but not for setText.
    connect(m_memComment, &QPlainTextEdit::textChanged, this, &TfrmMeasureNew::Changed);
    connect(m_editCode, &QLineEdit::textEdited, this, &TfrmMeasureNew::Changed);
    connect(m_memName, &QLineEdit::textEdited, this, &TfrmMeasureNew::Changed);
    return chosen;
}

TZVMeasureData& TfrmMeasureNew::Module() const
{
    return MeasureModuleOf(*this);
}

void TfrmMeasureNew::LoadUserSettings(TRegItem& item)
{
    TZVNoteEditFrame::LoadUserSettings(item);
    const TZVMeasureSettings settings(&item);
    m_fullTextDefault = settings.GetFullTextDefault();
    m_toComment = settings.GetToComment();
    // The list is remembered per journal type, so without a party there is none to read. This has
    // to be known before LoadMeasureLists preselects the box.
    m_rememberedListID = Party() ? settings.GetListPrechoosen(Party()->JournalTypeID()) : -1;
    // A stored value other than kRegisterPage opens the find page, so an unknown page number does
    // not reach the tab widget.
    m_defaultTab = settings.GetNewMeasureTab() == kRegisterPage ? kRegisterPage : kFindPage;
}

void TfrmMeasureNew::SaveUserSettings(TRegItem& item)
{
    TZVNoteEditFrame::SaveUserSettings(item);
    if (Party())
        TZVMeasureSettings(&item).SetListPrechoosen(Party()->JournalTypeID(), m_rememberedListID);
}

void TfrmMeasureNew::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    AutoCorrection().Attach(m_memComment);
    LoadMeasureLists();
    const bool offered = m_currentListID > 0;
    // The box's parent is the panel made in BuildPickers, which disables the label along with it.
    // The plain text button stays enabled, so a procedure can be written by hand when no list is
    // offered.
    for (QWidget* picker : std::initializer_list<QWidget*>{m_pgcMeasure, m_cbMeasureLists->parentWidget(), m_cbFulltextSearch})
        picker->setEnabled(offered);
    if (offered) {
        LoadListItems();
        m_pgcMeasure->setCurrentIndex(m_defaultTab);
    } else {
        m_pgcMeasure->setCurrentIndex(kRegisterPage);
    }
    // The server's field structure without the row it comes with.
    m_chosen = Module().Facade().NewDataRow();
    m_chosen->First();
    m_chosen->Delete();
    m_cbFulltextSearch->setChecked(m_fullTextDefault);
    UpdatePickState();
    // Comes after the lists and m_chosen are ready: AppendChosen writes into m_chosen, and a
    // copied row keeps its list only if the box offers it.
    CopyRepeatRows();
    UpdateNoteButtons();
}

void TfrmMeasureNew::LoadMeasureLists()
{
    const FacadeDataSet lists = FacadeProxy::Call(Module().Session(), GetMeasureLists, Party()->JournalTypeID());
    m_cbMeasureLists->clear();
    // Inactive lists are left out, so a row copied from one of them loses its list id in
    // CopyRepeatRows.
    for (lists->First(); !lists->Eof(); lists->Next())
        if (lists->FieldByName(ListFields::kActive).AsBoolean())
            m_cbMeasureLists->addItem(Text(*lists, ListFields::kName),
                                      lists->FieldByName(ListFields::kMeasureListId).AsInteger());
    m_currentListID = 0;
    if (m_cbMeasureLists->count() == 0)
        return;
    // findData answers -1 when the remembered list is not offered; max turns that into index 0,
    // the first list.
    m_cbMeasureLists->setCurrentIndex(std::max(0, m_cbMeasureLists->findData(m_rememberedListID)));
    m_currentListID = m_cbMeasureLists->currentData().toInt();
}

void TfrmMeasureNew::LoadListItems()
{
    m_currentListID = m_cbMeasureLists->currentData().toInt();
    const FacadeDataSet items = FacadeProxy::Call(Module().Session(), GetMeasureListItems, m_currentListID);
    m_cxtlMeasureFolder->clear();
    QHash<int, QTreeWidgetItem*> byId;
    for (items->First(); !items->Eof(); items->Next()) {
        // A parent must come before its children, since byId holds just the items read so far. If
        // item 1 is read first and item 2 names it as parent, 2 goes below 1; in the reverse order
        // 2 would end up at the top level.
        QTreeWidgetItem* parent = byId.value(items->FieldByName(ItemFields::kParentMeasureItemId).AsInteger());
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_cxtlMeasureFolder);
        item->setText(0, Text(*items, ItemFields::kName));
        item->setText(1, Text(*items, ItemFields::kCode).trimmed());
        item->setData(0, roleFolder, items->FieldByName(ItemFields::kFolder).AsBoolean());
        byId.insert(items->FieldByName(ItemFields::kMeasureItemId).AsInteger(), item);
    }
    m_cxtlMeasureFolder->sortItems(0, Qt::AscendingOrder);
    m_cxtlMeasureFolder->setCurrentItem(m_cxtlMeasureFolder->topLevelItem(0));
}

void TfrmMeasureNew::Search()
{
    FacadeDataSet found = SearchMeasures(Module().Session(), FindMeasures, m_currentListID, m_edtMSeek->text(),
                                         m_cbFulltextSearch->isChecked(), TMeasureNameText::AsTyped);
    m_cxgMeasure->clear();
    found->SetSort(QStringLiteral("Name ASC"));
    for (found->First(); !found->Eof(); found->Next())
        Found(*m_cxgMeasure, Text(*found, ItemFields::kName), Text(*found, ItemFields::kCode).trimmed(),
              found->FieldByName(ItemFields::kMeasureListId).AsInteger());
    // The placeholder carries no roleListID, so UpdatePickState keeps Add disabled for it.
    if (m_cxgMeasure->topLevelItemCount() == 0)
        new QTreeWidgetItem(m_cxgMeasure, {tr("None found")});
    m_cxgMeasure->setCurrentItem(m_cxgMeasure->topLevelItem(0));
    m_cxgMeasure->setFocus();
    UpdatePickState();
}

// AddPicked and the Enter key rely on the button's state alone, so an enabled Add button must mean
// that the visible page has a current item that can be taken. Folders in the register tree cannot.
void TfrmMeasureNew::UpdatePickState()
{
    if (!m_pgcMeasure->isEnabled()) {
        m_bbtnAdd->setEnabled(false);
        return;
    }
    if (m_pgcMeasure->currentIndex() == kRegisterPage) {
        const QTreeWidgetItem* item = m_cxtlMeasureFolder->currentItem();
        m_bbtnAdd->setEnabled(item && !item->data(0, roleFolder).toBool());
        m_memMeasureFullName->setPlainText(item ? item->text(0) : QString());
        return;
    }
    const QTreeWidgetItem* item = m_cxgMeasure->currentItem();
    const bool found = item && item->data(0, roleListID).isValid();
    m_bbtnAdd->setEnabled(found);
    m_memMeasureFullName->setPlainText(found ? item->text(0) : QString());
}

void TfrmMeasureNew::AddPicked()
{
    // Double clicks arrive here as well, also on a folder or the placeholder. Past this test the
    // current item is not null.
    if (!m_bbtnAdd->isEnabled())
        return;
    if (m_pgcMeasure->currentIndex() == kRegisterPage) {
        const QTreeWidgetItem* item = m_cxtlMeasureFolder->currentItem();
        AppendChosen(item->text(0), item->text(1), m_currentListID, QString());
    } else {
        const QTreeWidgetItem* item = m_cxgMeasure->currentItem();
        AppendChosen(item->text(0), item->text(1), item->data(0, roleListID), QString());
    }
    // Without this setting the focus stays in the picker, so several procedures can be taken in a
    // row.
    if (m_toComment)
        m_memComment->setFocus();
}

void TfrmMeasureNew::AddPlainText()
{
    // The name has to be typed afterwards, as Save drops rows whose name is blank.
    AppendChosen(QString(), QString(), QVariant(), QString());
    m_memName->setFocus();
}

void TfrmMeasureNew::AppendChosen(const QString& name, const QString& code, const QVariant& measureListID, const QString& comment)
{
    // The editors still belong to the current row, so they are stored before Append moves the
    // cursor.
    StoreEditors();
    m_chosen->Append();
    m_chosen->FieldByName(Fields::kName).SetAsString(name);
    if (!code.isEmpty())
        m_chosen->FieldByName(Fields::kCode).SetAsString(code);
    m_chosen->FieldByName(Fields::kMeasureListId).SetValue(measureListID);
    if (!comment.isEmpty())
        m_chosen->FieldByName(Fields::kComment).SetAsString(comment);
    m_chosen->Post();
    // The record is posted before the item is added, because setCurrentRow leads to ShowChosen
    // through currentRowChanged. For the third procedure it passes row 2, which must be below a
    // record count of 3.
    m_cxGridChoosen->addItem(name);
    m_cxGridChoosen->setCurrentRow(m_cxGridChoosen->count() - 1);
    m_bbtnRemove->setEnabled(true);
    MarkModified();
}

void TfrmMeasureNew::RemoveChosen()
{
    const int row = m_cxGridChoosen->currentRow();
    if (row < 0)
        return;
    // The record and the item at the same row are removed together, which keeps the row numbers in
    // step.
    GoTo(*m_chosen, row);
    m_chosen->Delete();
    m_filling = true;
    delete m_cxGridChoosen->takeItem(row);
    m_filling = false;
    // Taking the item can emit currentRowChanged with a row counted before the removal, so the
    // editors are filled again for the final current row.
    ShowChosen(m_cxGridChoosen->currentRow());
    if (m_cxGridChoosen->count() == 0) {
        m_bbtnRemove->setEnabled(false);
        ClearModified();
        UpdatePickState();
    }
}

// The editors show the chosen row; their edits go back into it when another row is shown or saved.
void TfrmMeasureNew::ShowChosen(int row)
{
    // The row is -1 when no item is current; the editors are then emptied and disabled.
    const bool any = row >= 0 && row < m_chosen->RecordCount();
    // Without the flag, setting the comment would run Changed, which would write the previous
    // procedure's code and name, still in the editors, into this row.
    m_filling = true;
    if (any)
        GoTo(*m_chosen, row);
    m_memComment->setPlainText(any ? Text(*m_chosen, Fields::kComment) : QString());
    m_editCode->setText(any ? Text(*m_chosen, Fields::kCode).trimmed() : QString());
    m_memName->setText(any ? Text(*m_chosen, Fields::kName) : QString());
    m_lblMeasureList->setText(any ? ListName(m_chosen->FieldByName(Fields::kMeasureListId).Value()) : QString());
    for (QWidget* editor : std::initializer_list<QWidget*>{m_memComment, m_editCode, m_memName})
        editor->setEnabled(any);
    m_filling = false;
}

void TfrmMeasureNew::Changed()
{
    if (m_filling || m_cxGridChoosen->currentRow() < 0)
        return;
    StoreEditors();
    m_cxGridChoosen->currentItem()->setText(m_memName->text());
    MarkModified();
}

void TfrmMeasureNew::StoreEditors()
{
    const int row = m_cxGridChoosen->currentRow();
    // Before the first procedure is chosen the row is -1 and there is nothing to store.
    if (row < 0 || row >= m_chosen->RecordCount())
        return;
    GoTo(*m_chosen, row);
    m_chosen->Edit();
    m_chosen->FieldByName(Fields::kName).SetAsString(m_memName->text());
    const QString code = m_editCode->text().trimmed();
    if (code.isEmpty())
        m_chosen->FieldByName(Fields::kCode).Clear();
    else
        m_chosen->FieldByName(Fields::kCode).SetAsString(code);
    m_chosen->FieldByName(Fields::kComment).SetAsString(m_memComment->toPlainText());
    m_chosen->Post();
}

bool TfrmMeasureNew::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return TZVNoteEditFrame::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == m_cxGridChoosen && key == Qt::Key_Delete) {
        RemoveChosen();
        return true;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter is taken over only while Add is enabled; otherwise the key is passed on.
    if ((watched == m_cxtlMeasureFolder || watched == m_cxgMeasure) && enter && m_bbtnAdd->isEnabled()) {
        AddPicked();
        return true;
    }
    // Right opens the current node and Left closes it. The keys end here, so the tree's own
    // handling, which can also move to a child or parent, does not run.
    if (watched == m_cxtlMeasureFolder && (key == Qt::Key_Right || key == Qt::Key_Left)) {
        if (QTreeWidgetItem* node = m_cxtlMeasureFolder->currentItem())
            node->setExpanded(key == Qt::Key_Right);
        return true;
    }
    return TZVNoteEditFrame::eventFilter(watched, event);
}

// Looks in the box alone, so an inactive list counts as not offered and ListName answers an empty
// name for it.
bool TfrmMeasureNew::IsListOffered(const QVariant& measureListID) const
{
    return !measureListID.isNull() && m_cbMeasureLists->findData(measureListID.toInt()) >= 0;
}

QString TfrmMeasureNew::ListName(const QVariant& measureListID) const
{
    return IsListOffered(measureListID) ? m_cbMeasureLists->itemText(m_cbMeasureLists->findData(measureListID.toInt()))
                                        : QString();
}

void TfrmMeasureNew::ListTimerTimer()
{
    m_listTimer->Stop();
    // Focus and open popup are noted before the reload and restored after it.
    const bool hadFocus = m_cbMeasureLists->hasFocus();
    const bool droppedDown = m_cbMeasureLists->view()->isVisible();
    // SaveUserSettings stores this id. LoadMeasureLists does not change it, so falling back to the
    // first list does not overwrite what the user chose earlier.
    m_rememberedListID = m_cbMeasureLists->currentData().toInt();
    LoadListItems();
    UpdatePickState();
    if (!hadFocus || !m_cbMeasureLists->isEnabled())
        return;
    m_cbMeasureLists->setFocus();
    if (droppedDown)
        m_cbMeasureLists->showPopup();
}

void TfrmMeasureNew::CopyRepeatRows()
{
    QList<int>& repeat = Module().RepeatRowIDs();
    // The module's list is emptied before a row is read, so the ids are used once even if reading
    // one throws. With ids 5 and 9, where 5 no longer gives a record, only 9 is added.
    for (const int id : std::exchange(repeat, {})) {
        const std::unique_ptr<DataSet> row = Module().Facade().GetDataRow(id);
        if (row->RecordCount() != 1)
            continue;
        row->First();
        const QVariant listID = row->FieldByName(Fields::kMeasureListId).Value();
        AppendChosen(Text(*row, Fields::kName), Text(*row, Fields::kCode).trimmed(), IsListOffered(listID) ? listID : QVariant(),
                     Text(*row, Fields::kComment));
    }
}

bool TfrmMeasureNew::Save()
{
    TZVNoteEditFrame::Save();
    StoreEditors();
    TZVParty& party = *Party();
    // The loop head has no step because Delete is relied on to leave the cursor on the following
    // row, which a Next would skip. With the names "A", blank and "B", the blank row goes and the
    // loop continues at "B".
    for (m_chosen->First(); !m_chosen->Eof();) {
        if (Text(*m_chosen, Fields::kName).trimmed().isEmpty()) {
            m_chosen->Delete();
            continue;
        }
        m_chosen->Edit();
        // These values are read from the party at save time, so a date or care provider changed
        // while the frame was open applies to each row saved.
        const auto set = [this](const char* field, const QVariant& value) {
            m_chosen->FieldByName(QString::fromLatin1(field)).SetValue(value);
        };
        set("OwnedBy", party.CareLiable().DataID());
        set("DataDate", party.GetDataDate());
        set("UseTime", party.UseTime());
        set("Private", party.NewRowsPrivate());
        set("JournalTypeID", party.JournalTypeID());
        set("UnitID", SessionFrameData().UnitID());
        set("PatientID", party.Patient().ID());
        m_chosen->Post();
        m_chosen->Next();
    }
    const FacadeSession session = Module().Session();
    // The answer carries the DataRowID and Version that signing needs, so signing can only follow
    // the save.
    const FacadeDataSet saved = FacadeProxy::Call(session, kRows.SaveRecordset, *m_chosen);
    if (m_signRequested)
        for (saved->First(); !saved->Eof(); saved->Next())
            FacadeProxy::Call(session, kRows.SignDataRow, saved->FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                              saved->FieldByName(QStringLiteral("Version")).AsInteger());
    PostDataRowAdded();
    ClearModified();
    return true;
}

void TfrmMeasureNew::SignClicked()
{
    // Set before Save, which reads it to decide whether to sign. With nothing modified there is
    // neither a save nor a signing, and the frame just closes.
    m_signRequested = true;
    if (IsModified())
        Save();
    CloseFrame();
}

} // namespace qor
