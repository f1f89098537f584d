/*
 * Edits a note template as a tree of keywords, each entry with its own text and value. Prepare
 * needs the server name, ticket and both data sets in place; it loads the keyword list and then
 * builds the tree from TemplateTerms. From there on the tree items hold the working data: buttons,
 * keys and drag and drop rearrange them, and the entry panel writes into the record of the current
 * item. Confirm puts the name and the tree back into the data sets and leaves sending them to the
 * caller. Cancel leaves both data sets untouched.
 */
#include "EditCBTemplate.h"

#include "AdminCBTemplateFacade.h"
#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EditTerm.h"
#include "Error.h"
#include "FieldLabel.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"
#include "TermModule.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminCBTemplateFacade;

namespace {

constexpr int kKeywordUsage = 4;
const QString kTemplateName = QStringLiteral("TemplateName");

// A keyword of this input type offers its value list.
bool ListsValues(const QString& inputType)
{
    return inputType == QLatin1String("S") || inputType == QLatin1String("M");
}

// A tree entry or keyword line with the record it owns.
class TEntryItem : public QTreeWidgetItem {
public:
    // The record is held by value, so an entry takes its text and value along when it is moved and
    // loses them when it is deleted. RecordOf casts without a check, which means that each item
    // put into the tree has to be a TEntryItem.
    explicit TEntryItem(const TTermItem& record) : record(record) { setText(0, record.name); }
    TTermItem record;
};

class TKeywordLine : public QListWidgetItem {
public:
    // Like the tree entries, each line of the keyword list has to be of this type, because
    // RecordOf casts to it unchecked.
    explicit TKeywordLine(const TTermItem& record) : QListWidgetItem(record.name), record(record) {}
    TTermItem record;
};

QPushButton* Button(QWidget* owner, const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, owner);
    button->setObjectName(name);
    return button;
}

// Qt reports a null parent for a top-level item. Using the invisible root in its place lets
// moving, adding and dropping treat all levels alike.
QTreeWidgetItem* ParentOrRoot(QTreeWidget& tree, QTreeWidgetItem& entry)
{
    return entry.parent() ? entry.parent() : tree.invisibleRootItem();
}

} // namespace

TTemplateTree::TTemplateTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

bool TTemplateTree::Accepts(const QObject* source) const
{
    // The source is null for a drag that comes from another application, so such drags are
    // refused, even while keywordSource is still null itself.
    return source && (source == this || source == keywordSource);
}

void TTemplateTree::dragEnterEvent(QDragEnterEvent* event)
{
    if (Accepts(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TTemplateTree::dragMoveEvent(QDragMoveEvent* event)
{
    if (Accepts(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The drop is handled here, not by the view, so that nothing is copied by the model.
void TTemplateTree::dropEvent(QDropEvent* event)
{
    if (!Accepts(event->source())) {
        event->ignore();
        return;
    }
    if (onDrop)
        onDrop(event->source(), itemAt(event->position().toPoint()));
    // A view that starts a drag removes the dragged rows itself when the drag ends as a move.
    // DropOn has already moved the entry by then, so the drag is reported as ignored to keep the
    // entry in the tree.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

TZVEditCBTemplate::TZVEditCBTemplate(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditCBTemplate"))
{
    setWindowTitle(tr("Note template"));
    setMinimumSize(529, 416);
    auto* columns = new QHBoxLayout();
    // The tree panel has to be built first: the keyword panel registers its list as a drag source
    // on TreeTemplate.
    columns->addWidget(BuildTreePanel(), 3);
    columns->addWidget(BuildKeywordPanel(), 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(BuildEntryPanel());
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditCBTemplate::Confirm);
    SetMoveButtons();
    resize(620, 520);
}

TZVEditCBTemplate::~TZVEditCBTemplate() = default;

QWidget* TZVEditCBTemplate::BuildTreePanel()
{
    auto* panel = new QWidget(this);
    EditName = new QLineEdit(panel);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setMaxLength(100);
    TreeTemplate = new TTemplateTree(panel);
    TreeTemplate->setObjectName(QStringLiteral("TreeTemplate"));
    TreeTemplate->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeTemplate->installEventFilter(this);
    // The tree only reports the source and the item under the pointer; the change itself is made
    // in DropOn, which knows the keyword list as well.
    TreeTemplate->onDrop = [this](QObject* source, QTreeWidgetItem* target) { DropOn(source, target); };
    ButtonUp = Button(panel, QStringLiteral("\u25b2"), QStringLiteral("ButtonUp"));
    ButtonDown = Button(panel, QStringLiteral("\u25bc"), QStringLiteral("ButtonDown"));
    for (QPushButton* arrow : {ButtonUp, ButtonDown})
        arrow->setFixedWidth(arrow->sizeHint().height() + 4);
    ButtonKeyword = Button(panel, tr("&Keyword"), QStringLiteral("ButtonKeyword"));
    ButtonSubkeyword = Button(panel, tr("&Subkeyword"), QStringLiteral("ButtonSubkeyword"));
    ButtonDelete = Button(panel, tr("&Delete"), QStringLiteral("ButtonDelete"));
    connect(ButtonUp, &QPushButton::clicked, this, [this] { MoveEntry(-1); });
    connect(ButtonDown, &QPushButton::clicked, this, [this] { MoveEntry(1); });
    connect(ButtonKeyword, &QPushButton::clicked, this, [this] { AddKeyword(false); });
    connect(ButtonSubkeyword, &QPushButton::clicked, this, [this] { AddKeyword(true); });
    connect(ButtonDelete, &QPushButton::clicked, this, &TZVEditCBTemplate::DeleteEntry);
    // Each change of the current entry, whether by mouse, key or setCurrentItem, refreshes the
    // entry panel and the arrow buttons through ShowEntry.
    connect(TreeTemplate, &QTreeWidget::currentItemChanged, this, &TZVEditCBTemplate::ShowEntry);

    auto* moves = new QVBoxLayout();
    moves->addStretch();
    moves->addWidget(ButtonUp);
    moves->addWidget(ButtonDown);
    moves->addStretch();
    auto* tree = new QHBoxLayout();
    tree->addWidget(TreeTemplate, 1);
    tree->addLayout(moves);
    auto* commands = new QHBoxLayout();
    commands->addWidget(ButtonKeyword);
    commands->addWidget(ButtonSubkeyword);
    commands->addWidget(ButtonDelete);
    commands->addStretch();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewFieldLabel(tr("&Note template:"), *EditName));
    layout->addWidget(EditName);
    layout->addLayout(tree, 1);
    layout->addLayout(commands);
    return panel;
}

QWidget* TZVEditCBTemplate::BuildKeywordPanel()
{
    auto* panel = new QWidget(this);
    ListKeywords = new QListWidget(panel);
    ListKeywords->setObjectName(QStringLiteral("ListKeywords"));
    ListKeywords->setDragEnabled(true);
    ListKeywords->setDragDropMode(QAbstractItemView::DragOnly);
    TreeTemplate->keywordSource = ListKeywords;
    MemoDescription = new QPlainTextEdit(panel);
    MemoDescription->setObjectName(QStringLiteral("MemoDescription"));
    MemoDescription->setReadOnly(true);
    MemoDescription->setMaximumHeight(90);
    MemoDescription->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ButtonNewKeyword = Button(panel, tr("&New keyword"), QStringLiteral("ButtonNewKeyword"));
    connect(ButtonNewKeyword, &QPushButton::clicked, this, &TZVEditCBTemplate::NewKeyword);
    // The line is null when the list has no current keyword; the description is then emptied.
    connect(ListKeywords, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* line) { MemoDescription->setPlainText(line ? RecordOf(*line).description : QString()); });
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewFieldLabel(tr("Key&word:"), *ListKeywords));
    layout->addWidget(ListKeywords, 1);
    layout->addWidget(NewFieldLabel(tr("&Description:"), *MemoDescription));
    layout->addWidget(MemoDescription);
    layout->addWidget(ButtonNewKeyword, 0, Qt::AlignLeft);
    return panel;
}

QWidget* TZVEditCBTemplate::BuildEntryPanel()
{
    auto* panel = new QWidget(this);
    MemoText = new QPlainTextEdit(panel);
    MemoText->setObjectName(QStringLiteral("MemoText"));
    MemoText->setMaximumHeight(80);
    MemoText->installEventFilter(this);
    ComboValue = new QComboBox(panel);
    ComboValue->setObjectName(QStringLiteral("ComboValue"));
    ComboValue->setEditable(true);
    // A value typed by hand goes into the entry's record but is not added to the drop-down list
    // when Enter is pressed.
    ComboValue->setInsertPolicy(QComboBox::NoInsert);
    // Typing goes straight into the record of the current entry, so there is no separate step to
    // apply it. While m_showing is set, ShowEntry is filling the controls and the change does not
    // come from the user. Without that test, clearing the combo box for a newly selected entry
    // would wipe the value stored in it.
    connect(MemoText, &QPlainTextEdit::textChanged, this, [this] {
        if (TTermItem* record = SelectedRecord(); record && !m_showing)
            record->text = MemoText->toPlainText();
    });
    connect(ComboValue, &QComboBox::currentTextChanged, this, [this](const QString& value) {
        if (TTermItem* record = SelectedRecord(); record && !m_showing)
            record->value = value;
    });
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewFieldLabel(tr("&Text:"), *MemoText));
    layout->addWidget(MemoText);
    layout->addWidget(NewFieldLabel(tr("&Value:"), *ComboValue));
    layout->addWidget(ComboValue);
    return panel;
}

TTermItem& TZVEditCBTemplate::RecordOf(QTreeWidgetItem& entry)
{
    return static_cast<TEntryItem&>(entry).record;
}

TTermItem& TZVEditCBTemplate::RecordOf(QListWidgetItem& line)
{
    return static_cast<TKeywordLine&>(line).record;
}

// The pointer leads into the current tree item and is valid only until that item is deleted.
TTermItem* TZVEditCBTemplate::SelectedRecord() const
{
    QTreeWidgetItem* entry = TreeTemplate->currentItem();
    return entry ? &RecordOf(*entry) : nullptr;
}

void TZVEditCBTemplate::Prepare()
{
    // The keywords come first because BuildTree looks up each stored term in the list and skips
    // those it does not find.
    LoadKeywords();
    BuildTree();
    if (Template->RecordCount() > 0) {
        Template->First();
        EditName->setText(Template->FieldByName(kTemplateName).AsString());
    }
    // NewKeyword uses this editor without a null test, so Prepare has to run before the dialog is
    // shown. RefreshKeywordFolders does test, and does nothing before that.
    m_termEditor = std::make_unique<TZVEditTerm>(this);
    SetMoveButtons();
}

// Three server lists are joined by TermID: input types and values go into hashes, then each
// keyword becomes a line. Values are attached for the input types S and M alone. A keyword without
// an input type gets an empty string from the hash and so no values.
void TZVEditCBTemplate::LoadKeywords()
{
    const TRemoteFacade remote = CoAdminCBTemplate::CreateRemote(ServerName);
    const FacadeDataSet keywords = remote.Call(SessionTicket, facade::GetCBKeywords);
    const FacadeDataSet values = remote.Call(SessionTicket, facade::GetCBKeywordValues);
    const FacadeDataSet inputTypes = remote.Call(SessionTicket, facade::GetCBKeywordInputTypes);
    QHash<int, QString> inputTypeOf;
    for (inputTypes->First(); !inputTypes->Eof(); inputTypes->Next())
        inputTypeOf.insert(inputTypes->FieldByName(QStringLiteral("TermID")).AsInteger(),
                           inputTypes->FieldByName(QStringLiteral("InputType")).AsString());
    QHash<int, QStringList> valuesOf;
    for (values->First(); !values->Eof(); values->Next())
        valuesOf[values->FieldByName(QStringLiteral("TermID")).AsInteger()].append(
            values->FieldByName(QStringLiteral("ValueName")).AsString());
    for (keywords->First(); !keywords->Eof(); keywords->Next()) {
        TTermItem record;
        record.termId = keywords->FieldByName(QStringLiteral("TermID")).AsInteger();
        record.name = keywords->FieldByName(QStringLiteral("TermName")).AsString();
        record.description = keywords->FieldByName(QStringLiteral("Description")).AsString();
        const QString inputType = inputTypeOf.value(record.termId);
        if (ListsValues(inputType))
            record.values = valuesOf.value(record.termId);
        AddKeywordLine(record);
    }
    ListKeywords->sortItems();
}

QListWidgetItem* TZVEditCBTemplate::AddKeywordLine(const TTermItem& record)
{
    auto* line = new TKeywordLine(record);
    ListKeywords->addItem(line);
    return line;
}

// A linear search over the list. The result points into a list line and lasts as long as that
// line; null means that the term is not among the offered keywords.
const TTermItem* TZVEditCBTemplate::FindKeyword(int termId) const
{
    for (int row = 0; row < ListKeywords->count(); ++row)
        if (const TTermItem& record = RecordOf(*ListKeywords->item(row)); record.termId == termId)
            return &record;
    return nullptr;
}

// Rebuilds the tree in the order of the rows. A parent is searched among the entries already
// added, so its row has to come before those of its children. An entry whose parent is not found,
// for instance because its keyword was skipped, goes to the top level.
void TZVEditCBTemplate::BuildTree()
{
    for (TemplateTerms->First(); !TemplateTerms->Eof(); TemplateTerms->Next()) {
        const TTermItem* keyword = FindKeyword(TemplateTerms->FieldByName(QStringLiteral("TermID")).AsInteger());
        if (!keyword)
            continue;
        // Name, description and value list come from the keyword; the stored row adds the text,
        // the chosen value and the position.
        TTermItem record = *keyword;
        const Field& parentField = TemplateTerms->FieldByName(QStringLiteral("ParentTTermID"));
        record.parentEntry = parentField.AsInteger();
        record.entry = TemplateTerms->FieldByName(QStringLiteral("TTermID")).AsInteger();
        record.text = TemplateTerms->FieldByName(QStringLiteral("Text")).AsString();
        record.value = TemplateTerms->FieldByName(QStringLiteral("TermValue")).AsString();
        QTreeWidgetItem* parent = nullptr;
        // A null parent marks a top-level entry. The test is made on the field, because AsInteger
        // yields a plain number that cannot tell null apart.
        if (!parentField.IsNull())
            for (QTreeWidgetItemIterator it(TreeTemplate); *it; ++it)
                if (RecordOf(**it).entry == record.parentEntry)
                    parent = *it;
        QTreeWidgetItem* holder = parent ? parent : TreeTemplate->invisibleRootItem();
        holder->addChild(new TEntryItem(record));
    }
    TreeTemplate->expandAll();
}

// Replaces all rows by the present tree, numbered from 1. The iterator visits a parent before its
// children, so the parent's number is known when a child needs it, and BuildTree can read the rows
// back in the same order. With A holding B, followed by C, the numbers are 1, 2 and 3, and B gets
// 1 as its ParentTTermID.
void TZVEditCBTemplate::StoreTree()
{
    // The loop has no Next: it counts on Delete to bring up the following row until none is left.
    for (TemplateTerms->First(); !TemplateTerms->Eof();)
        TemplateTerms->Delete();
    QHash<const QTreeWidgetItem*, int> numbers;
    int number = 0;
    for (QTreeWidgetItemIterator it(TreeTemplate); *it; ++it) {
        numbers.insert(*it, ++number);
        const TTermItem& record = RecordOf(**it);
        TemplateTerms->Append();
        TemplateTerms->FieldByName(QStringLiteral("TTermID")).SetAsInteger(number);
        TemplateTerms->FieldByName(QStringLiteral("TermID")).SetAsInteger(record.termId);
        if (const QTreeWidgetItem* parent = (*it)->parent())
            TemplateTerms->FieldByName(QStringLiteral("ParentTTermID")).SetAsInteger(numbers.value(parent));
        TemplateTerms->FieldByName(QStringLiteral("Text")).SetAsString(record.text);
        // The same running number serves as id and as sort order, so sorting by either gives the
        // tree from top to bottom.
        TemplateTerms->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(number);
        TemplateTerms->FieldByName(QStringLiteral("TermValue")).SetAsString(record.value);
        TemplateTerms->Post();
    }
}

void TZVEditCBTemplate::Confirm()
{
    // A name of blanks alone counts as missing. The dialog then stays open with neither data set
    // changed.
    const QString name = EditName->text().trimmed();
    if (name.isEmpty()) {
        ShowMessageDlg(tr("You must supply a name."), MsgDlgType::mtError, mbOK);
        return;
    }
    Template->First();
    Template->Edit();
    Template->FieldByName(kTemplateName).SetAsString(name);
    Template->Post();
    StoreTree();
    accept();
}

// Copies the keyword, so several entries can use the same one and still differ in text and value.
// The index must lie between 0 and the parent's child count; the callers here pass the count,
// which appends. Making the entry current shows it in the entry panel at once.
QTreeWidgetItem* TZVEditCBTemplate::NewEntry(const TTermItem& keyword, QTreeWidgetItem* parent, int index)
{
    TTermItem record = keyword;
    record.text.clear();
    record.value.clear();
    auto* entry = new TEntryItem(record);
    parent->insertChild(index, entry);
    parent->setExpanded(true);
    TreeTemplate->setCurrentItem(entry);
    return entry;
}

void TZVEditCBTemplate::AddKeyword(bool asChild)
{
    QListWidgetItem* line = ListKeywords->currentItem();
    if (!line)
        return;
    // With nothing selected, both buttons add at the top level. Otherwise a subkeyword goes below
    // the selected entry and a keyword goes to the end of its siblings: with the first of three
    // selected, the new one becomes the fourth.
    QTreeWidgetItem* selected = TreeTemplate->currentItem();
    QTreeWidgetItem* root = TreeTemplate->invisibleRootItem();
    if (!selected)
        NewEntry(RecordOf(*line), root, root->childCount());
    else if (asChild)
        NewEntry(RecordOf(*line), selected, selected->childCount());
    else {
        QTreeWidgetItem* parent = ParentOrRoot(*TreeTemplate, *selected);
        NewEntry(RecordOf(*line), parent, parent->childCount());
    }
}

void TZVEditCBTemplate::DeleteEntry()
{
    // Deleting an item deletes its whole subtree and takes it out of the tree; without a current
    // item this deletes null, which does nothing. ShowEntry is called afterwards because the arrow
    // buttons depend on the siblings that are left.
    delete TreeTemplate->currentItem();
    ShowEntry();
}

// Moves the entry among its siblings and never to another parent. For A, B, C with A moved down,
// the target is 1: taking A out leaves B, C, and inserting at 1 gives B, A, C. Moving A up gives
// the target -1 and changes nothing.
void TZVEditCBTemplate::MoveEntry(int step)
{
    QTreeWidgetItem* entry = TreeTemplate->currentItem();
    if (!entry)
        return;
    QTreeWidgetItem* parent = ParentOrRoot(*TreeTemplate, *entry);
    const int index = parent->indexOfChild(entry);
    const int target = index + step;
    if (target < 0 || target >= parent->childCount())
        return;
    // Taking an item out of the tree loses its expanded state and its place as current item, so
    // both are set again after the insert.
    const bool expanded = entry->isExpanded();
    parent->takeChild(index);
    parent->insertChild(target, entry);
    entry->setExpanded(expanded);
    TreeTemplate->setCurrentItem(entry);
    SetMoveButtons();
}

// A drop on an entry goes to the end of its children, a drop on empty space to the end of the top
// level. A keyword from the list becomes a new entry, while an entry from the tree is moved with
// everything below it. In both cases the dragged item is taken to be the current one of its view.
void TZVEditCBTemplate::DropOn(QObject* source, QTreeWidgetItem* target)
{
    QTreeWidgetItem* holder = target ? target : TreeTemplate->invisibleRootItem();
    if (source == ListKeywords) {
        if (QListWidgetItem* line = ListKeywords->currentItem())
            NewEntry(RecordOf(*line), holder, holder->childCount());
        return;
    }
    QTreeWidgetItem* entry = TreeTemplate->currentItem();
    if (!entry || entry == target)
        return;
    // Walks from the target up to the top level. If A holds B and A is dropped on B, the walk
    // meets A and the drop is dropped without effect; otherwise A would end up inside its own
    // subtree, cut off from the tree.
    for (QTreeWidgetItem* above = target; above; above = above->parent())
        if (above == entry)
            return; // not below itself
    ParentOrRoot(*TreeTemplate, *entry)->removeChild(entry);
    holder->addChild(entry);
    holder->setExpanded(true);
    TreeTemplate->setCurrentItem(entry);
}

// Fills the entry panel from the current entry, or empties it when there is none. The flag covers
// the whole refill, so that the change handlers do not write these intermediate states into the
// record.
void TZVEditCBTemplate::ShowEntry()
{
    m_showing = true;
    const TTermItem* record = SelectedRecord();
    MemoText->setPlainText(record ? record->text : QString());
    ComboValue->clear();
    if (record) {
        QStringList values = record->values;
        values.sort(Qt::CaseInsensitive);
        ComboValue->addItems(values);
        // Set after the items are added, because the combo box picks the first item by itself when
        // an empty list is filled. An entry without a value would otherwise appear to have that
        // one.
        ComboValue->setEditText(record->value);
    }
    m_showing = false;
    SetMoveButtons();
}

void TZVEditCBTemplate::SetMoveButtons()
{
    QTreeWidgetItem* entry = TreeTemplate->currentItem();
    if (!entry) {
        ButtonUp->setEnabled(false);
        ButtonDown->setEnabled(false);
        return;
    }
    // An only child has index 0 of 1, so both arrows are disabled. These limits match the ones
    // MoveEntry checks again for the keyboard.
    QTreeWidgetItem* parent = ParentOrRoot(*TreeTemplate, *entry);
    const int index = parent->indexOfChild(entry);
    ButtonUp->setEnabled(index > 0);
    ButtonDown->setEnabled(index + 1 < parent->childCount());
}

bool TZVEditCBTemplate::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast below, which holds for key events alone.
    if (event->type() != QEvent::KeyPress)
        return TZVStoredPosForm::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Escape in the text memo closes the dialog like Cancel, whatever the memo would do with the
    // key.
    if (watched == MemoText && key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (watched == TreeTemplate) {
        const bool control = key->modifiers().testFlag(Qt::ControlModifier);
        // Returning true keeps the key from the tree, which would otherwise also react to the
        // arrow and could change the current entry.
        if (control && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            MoveEntry(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            DeleteEntry();
            return true;
        }
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

void TZVEditCBTemplate::NewKeyword()
{
    try {
        m_termEditor->Initialize(SessionTicket, ServerName, kKeywordUsage, 0);
        // A term can be reported twice, by this callback and again by the accepted dialog below.
        // AddNewKeyword copes with that, as it merely selects a keyword already in the list.
        m_termEditor->SetAfterSave([this](int termId) { AddNewKeyword(termId); });
        if (m_termEditor->exec() == QDialog::Accepted)
            AddNewKeyword(m_termEditor->TermID());
    } catch (const std::exception& failure) {
        ShowMessageDlg(FailureText(failure), MsgDlgType::mtError, mbOK);
    }
}

void TZVEditCBTemplate::AddNewKeyword(int termId)
{
    // A term that is already listed is selected and not added again, which keeps one line per term
    // for FindKeyword.
    if (const TTermItem* known = FindKeyword(termId)) {
        for (int row = 0; row < ListKeywords->count(); ++row)
            if (&RecordOf(*ListKeywords->item(row)) == known)
                ListKeywords->setCurrentRow(row);
        return;
    }
    FacadeDataSet term, definition, values;
    m_termEditor->LoadTermInto(termId, term, definition, values);
    // A template takes active keywords only, as the list shows them.
    if (term->IsEmpty() || !term->FieldByName(QStringLiteral("Active")).AsBoolean())
        return;
    TTermItem record;
    record.termId = termId;
    record.name = term->FieldByName(QStringLiteral("TermName")).AsString();
    record.description = term->FieldByName(QStringLiteral("Description")).AsString();
    const QString inputType = definition->IsEmpty() ? QString() : definition->FieldByName(QStringLiteral("InputType")).AsString();
    if (ListsValues(inputType))
        for (values->First(); !values->Eof(); values->Next())
            record.values.append(values->FieldByName(QStringLiteral("TermName")).AsString());
    QListWidgetItem* line = AddKeywordLine(record);
    // Sorting changes the row numbers, so the new line is selected and scrolled to by its pointer,
    // which stays the same.
    ListKeywords->sortItems();
    ListKeywords->setCurrentItem(line);
    ListKeywords->scrollToItem(line, QAbstractItemView::PositionAtTop);
}

void TZVEditCBTemplate::RefreshKeywordFolders(TZVScopeItem& node)
{
    if (m_termEditor)
        RefreshKeywordFolder(node, *m_termEditor);
}

} // namespace qor
