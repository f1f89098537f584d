/*
 * Shows code terms in a two-column grid and edits each value in place with a control chosen by the
 * term's input kind. Two data sets back the page: the order of the terms gives the rows, and the
 * patient's values are matched to them by TermID. Values go from the server into the data sets and
 * on to the grid, with a document merged in between if there is one; saving reads the grid back
 * into the patient's set before sending it. The delegate reaches the page only through its three
 * handlers.
 */
#include "frmCode.h"

#include "Attrib_Patient.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "HelpService.h"
#include "PatTypes.h"
#include "Patientattributes2_Data.h"
#include "ZVFrameData.h"
#include "ZVdaModule.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kTermID = QStringLiteral("TermID");
const QString kTermName = QStringLiteral("TermName");
const QString kCode = QStringLiteral("Code");
const QString kPatientID = QStringLiteral("PatientID");
const QString kDescription = QStringLiteral("Description");
// Also works as a marker: setModelData tells the date edit from the masked edit by this name,
// since both are plain QLineEdit objects.
const QString kDateEditName = QStringLiteral("TermDateEdit");
const QString kChoiceSeparator = QStringLiteral(", ");
// Each value cell carries its term's id under this role, so a model index alone is enough to find
// the term and pick the editor.
constexpr int kTermIdRole = Qt::UserRole;
constexpr int kNameColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kVisibleChoices = 6;

// The value name of a "name=id" line.
QString ValueNameOf(const QString& line)
{
    // The last "=" is the separator because a name may hold one itself: "a=b=17" gives "a=b".
    const qsizetype separator = line.lastIndexOf(u'=');
    return separator < 0 ? line : line.left(separator);
}

QLineEdit* NewTermLineEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(TZVTermEditor::kMaxLength);
    edit->setFrame(false);
    return edit;
}

// The mask of a masked edit: the term's expression, digits for a number, none otherwise.
QValidator* NewMask(TermInputKind kind, const QString& regExp, QObject* parent)
{
    // Each part is optional, so the text stays acceptable while it is being typed: "-", "12," and
    // "-12,5" all pass.
    if (kind == TermInputKind::Number)
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9]*([.,][0-9]*)?")), parent);
    // An empty expression is left out because the validator matches the whole text, so it would
    // let the user type nothing at all.
    if (kind == TermInputKind::RegExp && !regExp.isEmpty())
        return new QRegularExpressionValidator(QRegularExpression(regExp), parent);
    return nullptr;
}

// The names come in list order, not in the order they were ticked, so the same choice always gives
// the same text.
QString CheckedNames(const QListWidget& list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->checkState() == Qt::Checked)
            names.append(list.item(row)->text());
    return names.join(kChoiceSeparator);
}

void CheckNames(QListWidget& list, const QString& text)
{
    // The counterpart of CheckedNames, but more lenient: "red,BLUE " ticks Red and Blue.
    QStringList chosen = text.split(u',', Qt::SkipEmptyParts);
    for (QString& name : chosen)
        name = name.trimmed();
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem& item = *list.item(row);
        item.setCheckState(chosen.contains(item.text(), Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
    }
}

// A readable date in the short date form; any other text as typed.
QString DateValue(const QString& text)
{
    QDate date;
    return TryStrToDateFlexible(text.trimmed(), date) ? DateToShortStr(false, date.startOfDay()) : text;
}

} // namespace

// --- TZVTermEditor ---

TZVTermEditor::TZVTermEditor(QObject* owner) : QStyledItemDelegate(owner)
{
    // The view also closes an editor on its own, when it loses the focus.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor) {
        // Compared first because another cell's editor may already be open when an older one
        // reports its closing; that newer pointer must stay.
        if (editor == m_openEditor)
            m_openEditor = nullptr;
    });
}

// Without a handler, or for a term the handler does not know, the result is a default record and
// no names. The ids in the lines are dropped, since a cell stores the name itself.
TTermRecord TZVTermEditor::TermInfo(int termId, QStringList& valueNames) const
{
    TTermRecord term;
    QStringList lines;
    if (m_onGetTermInfo)
        m_onGetTermInfo(termId, lines, term);
    for (const QString& line : std::as_const(lines))
        valueNames.append(ValueNameOf(line));
    return term;
}

void TZVTermEditor::NotifyChange() const
{
    if (m_onChange)
        m_onChange();
}

QWidget* TZVTermEditor::GetEditLink(TermInputKind kind, int termId, QWidget* parent) const
{
    QStringList valueNames;
    const TTermRecord term = TermInfo(termId, valueNames);
    switch (kind) {
    case TermInputKind::MultipleChoice: {
        auto* list = new QListWidget(parent);
        list->setObjectName(QStringLiteral("TermMultipleChoice"));
        for (const QString& name : std::as_const(valueNames))
            (new QListWidgetItem(name, list))->setCheckState(Qt::Unchecked);
        // Connected after the items are in place, because setting a check state emits itemChanged
        // and would report a change the user did not make.
        connect(list, &QListWidget::itemChanged, this, &TZVTermEditor::NotifyChange);
        return list;
    }
    case TermInputKind::SingleChoice: {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("TermSingleChoice"));
        // The blank entry lets the user clear a value; on saving, a blank cell removes the stored
        // code.
        combo->addItem(QString());
        combo->addItems(valueNames);
        // activated is emitted for a user's choice only, not for setCurrentIndex, so loading the
        // stored value reports no change. textEdited has the same role for the line edits.
        connect(combo, &QComboBox::activated, this, &TZVTermEditor::NotifyChange);
        return combo;
    }
    case TermInputKind::Date: {
        QLineEdit* edit = NewTermLineEdit(kDateEditName, parent);
        connect(edit, &QLineEdit::textEdited, this, &TZVTermEditor::NotifyChange);
        return edit;
    }
    default: {
        QLineEdit* edit = NewTermLineEdit(QStringLiteral("TermMaskedEdit"), parent);
        // The edit is the validator's parent and deletes it. Without a mask the validator is
        // nullptr, and the length is then the only limit.
        edit->setValidator(NewMask(kind, term.regExp, edit));
        connect(edit, &QLineEdit::textEdited, this, &TZVTermEditor::NotifyChange);
        return edit;
    }
    }
}

void TZVTermEditor::CloseOpenEditor()
{
    // The order matters: commitData makes the view call setModelData while the editor still
    // exists, and closeEditor then releases it. The local copy is needed because the constructor's
    // handler clears m_openEditor during the second signal.
    QWidget* editor = m_openEditor;
    if (!editor)
        return;
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
}

QWidget* TZVTermEditor::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    TermInputKind kind = TermInputKind::None;
    int termId = 0;
    // Returning nullptr tells the view that the cell has no editor.
    if (!m_onGetEditorType || !m_onGetEditorType(index, kind, termId))
        return nullptr;
    QWidget* editor = GetEditLink(kind, termId, parent);
    // Remembered so that CloseOpenEditor can commit it later. The member is mutable because Qt
    // declares createEditor const.
    m_openEditor = editor;
    return editor;
}

void TZVTermEditor::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    // Ticking items emits itemChanged, which would mark the page as modified as soon as an editor
    // opened.
    const QSignalBlocker quiet(editor);
    if (auto* list = qobject_cast<QListWidget*>(editor)) {
        CheckNames(*list, text);
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // MatchFixedString ignores case, so a stored "yes" selects the entry "Yes".
        int entry = combo->findText(text, Qt::MatchFixedString);
        // A stored value that is no longer one of the term's values is kept.
        if (entry < 0) {
            combo->addItem(text);
            entry = combo->count() - 1;
        }
        combo->setCurrentIndex(entry);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(text);
    }
}

void TZVTermEditor::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QString value;
    if (auto* list = qobject_cast<QListWidget*>(editor))
        value = CheckedNames(*list);
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        value = combo->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        value = edit->objectName() == kDateEditName ? DateValue(edit->text()) : edit->text();
    // Opening a cell and leaving it again also ends here; an equal value is not written, so the
    // model reports no change.
    if (value != index.data(Qt::EditRole).toString())
        model->setData(index, value, Qt::EditRole);
}

void TZVTermEditor::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    QRect area = option.rect;
    if (auto* list = qobject_cast<QListWidget*>(editor)) {
        // The list may grow beyond its cell, up to six rows. With ten names of 17 pixels, a frame
        // of 1 and a cell of 21, the height is max(21, 6 * 17 + 2) = 104. For an empty list the
        // row hint is -1, and the cell's own height wins.
        const int rows = qBound(1, list->count(), kVisibleChoices);
        area.setHeight(qMax(area.height(), rows * list->sizeHintForRow(0) + 2 * list->frameWidth()));
    }
    editor->setGeometry(area);
}

// --- TAttrib_Code ---

TAttrib_Code::TAttrib_Code(QWidget* owner)
    : TZVEditPropertyFrame(owner),
      m_codeTerms(std::make_unique<DataSet>()),
      m_patientCodes(std::make_unique<DataSet>()),
      m_termEditor(new TZVTermEditor(this))
{
    setObjectName(QStringLiteral("Attrib_Code"));
    SetCaption(tr("Code"));
    SetHelpContext(this, kHelpContext);
    m_termEditor->SetOnGetTermInfo(&TAttrib_Code::GetTermInfo);
    // Capturing the page is fine here: the term editor is its child and does not outlive it as a
    // QObject.
    m_termEditor->SetOnChange([this] { MarkModified(); });
    m_termEditor->SetOnGetEditorType(
        [this](const QModelIndex& index, TermInputKind& kind, int& termId) { return EditorTypeOf(index, kind, termId); });
    // Comes after the term editor is set up, since the grid takes it as the delegate of its value
    // column.
    BuildControls();
}

// Defined here, where DataSet is a complete type; the header only declares it, and the unique_ptr
// members need the full type to delete it.
TAttrib_Code::~TAttrib_Code() = default;

void TAttrib_Code::BuildControls()
{
    m_sgCode = new QTableWidget(0, 2, this);
    m_sgCode->setObjectName(QStringLiteral("sgCode"));
    m_sgCode->setHorizontalHeaderLabels({tr("Code"), tr("Value")});
    m_sgCode->verticalHeader()->hide();
    m_sgCode->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_sgCode->verticalHeader()->setDefaultSectionSize(kRowHeight);
    QHeaderView& columns = *m_sgCode->horizontalHeader();
    columns.setSectionResizeMode(kNameColumn, QHeaderView::Fixed);
    columns.resizeSection(kNameColumn, kNameColumnWidth);
    columns.setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
    m_sgCode->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sgCode->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The view does not take ownership of a delegate; the editor belongs to the page, which is its
    // parent.
    m_sgCode->setItemDelegateForColumn(kValueColumn, m_termEditor);
    m_sgCode->installEventFilter(this);
    connect(m_sgCode, &QTableWidget::clicked, this, &TAttrib_Code::sgCodeClickCell);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sgCode);
}

// --- Loading ---

void TAttrib_Code::ActivatePage()
{
    if (!Loaded())
        LoadCodes();
    TZVEditPropertyFrame::ActivatePage();
}

void TAttrib_Code::RefreshPage()
{
    LoadCodes();
}

void TAttrib_Code::LoadCodes()
{
    // Clearing comes first so that LoadPage can merge a document afterwards and have its changes
    // count as modifications.
    ClearModified();
    TZVFrameData& session = PatientCardSession();
    m_patientCodes = ReadPatientCodes(session.ServerName(), session.Ticket(), PatientID());
    m_codeTerms = ReadCodeTypes(session.ServerName(), session.Ticket());
    FillGrid();
}

void TAttrib_Code::FillGrid()
{
    const TZVFrameBusyScope busy(*this);
    // Dropping the rows also drops an open editor without taking its text.
    m_sgCode->setRowCount(0);
    m_sgCode->setEnabled(!m_codeTerms->IsEmpty());
    m_sgCode->setRowCount(m_codeTerms->RecordCount());
    int row = 0;
    // Row n is the nth term of m_codeTerms. GridToCodes walks the set in the same way and relies
    // on this, so rows must not be sorted, added or skipped.
    for (m_codeTerms->First(); !m_codeTerms->Eof(); m_codeTerms->Next(), ++row) {
        const int termId = m_codeTerms->FieldByName(kTermID).AsInteger();
        auto* name = new QTableWidgetItem(m_codeTerms->FieldByName(kTermName).AsString());
        // Enabled only, so the name can be neither selected nor edited although the grid opens
        // editors on every trigger.
        name->setFlags(Qt::ItemIsEnabled);
        name->setToolTip(HintOfCurrentTerm(name->text()));
        m_sgCode->setItem(row, kNameColumn, name);
        // Locate moves the patient set to the matching record, which the field is then read from.
        // A term without a record gives an empty cell.
        auto* value = new QTableWidgetItem(
            m_patientCodes->Locate(kTermID, termId) ? m_patientCodes->FieldByName(kCode).AsString() : QString());
        value->setData(kTermIdRole, termId);
        m_sgCode->setItem(row, kValueColumn, value);
    }
}

// Reads the record m_codeTerms currently stands on, so it is meaningful only inside the loop of
// FillGrid.
QString TAttrib_Code::HintOfCurrentTerm(const QString& cellText) const
{
    const QString description = m_codeTerms->FieldByName(kDescription).AsString();
    if (description.isEmpty())
        return cellText;
    return m_codeTerms->FieldByName(kTermName).AsString() + QStringLiteral("\r\n") + description;
}

void TAttrib_Code::LoadPage()
{
    TZVEditPropertyFrame::LoadPage();
    // Without a document the page is not loaded here, and ActivatePage does it later.
    if (!PatientDocument())
        return;
    // The server's values must be there first, because the merge compares against them. LoadCodes
    // already fills the grid; the second FillGrid shows the merged values.
    LoadCodes();
    MergeDocumentCodes(PatientDocument()->Patient().Code());
    FillGrid();
    // Keeps the next ActivatePage from loading again, which would throw away the merged values and
    // the modified mark.
    SetLoaded();
}

void TAttrib_Code::MergeDocumentCodes(const PatientAttributes::TXMLCodeList& codes)
{
    for (int index = 0; index < codes.Count(); ++index) {
        const PatientAttributes::TXMLCode code = codes.Items(index);
        MergeDocumentCode(code.Name(), code.Value());
    }
}

void TAttrib_Code::MergeDocumentCode(const QString& name, const QString& value)
{
    // A name that matches no term of the server is ignored.
    if (!m_codeTerms->Locate(kTermName, name))
        return;
    const int termId = m_codeTerms->FieldByName(kTermID).AsInteger();
    if (m_patientCodes->Locate(kTermID, termId)) {
        m_patientCodes->Edit();
        m_patientCodes->FieldByName(kPatientID).SetAsInteger(PatientID());
        // Only a real difference marks the page as modified, so a document that repeats the stored
        // values causes no save. An empty value does overwrite a stored code: the cell turns
        // blank, and GridToCodes deletes the record on saving.
        for (const QString& field : {kTermName, kCode}) {
            Field& stored = m_patientCodes->FieldByName(field);
            const QString& taken = field == kTermName ? name : value;
            if (stored.AsString() != taken) {
                stored.SetAsString(taken);
                MarkModified();
            }
        }
        m_patientCodes->Post();
    } else if (!value.isEmpty()) {
        // Reached only for a value with text; an empty one for a term without a record has nothing
        // to clear.
        m_patientCodes->Append();
        m_patientCodes->FieldByName(kPatientID).SetAsInteger(PatientID());
        m_patientCodes->FieldByName(kTermID).SetAsInteger(termId);
        m_patientCodes->FieldByName(kTermName).SetAsString(name);
        m_patientCodes->FieldByName(kCode).SetAsString(value);
        MarkModified();
        m_patientCodes->Post();
    }
}

// --- Editing ---

bool TAttrib_Code::EditorTypeOf(const QModelIndex& index, TermInputKind& kind, int& termId) const
{
    if (index.column() != kValueColumn)
        return false;
    termId = index.data(kTermIdRole).toInt();
    const TzvTerm* term = PatientCardSession().GetTerm(termId);
    // An unknown term still gets an editor: kind None leads to the edit without a mask.
    kind = term ? term->inputKind : TermInputKind::None;
    return true;
}

void TAttrib_Code::GetTermInfo(int termId, QStringList& values, TTermRecord& term)
{
    TzvTerm* found = PatientCardSession().GetTerm(termId);
    // values and term then keep the defaults that the caller gave them.
    if (!found)
        return;
    // The values are matched by position, so they must follow the field order of TTermRecord.
    term = {found->termName, found->termId, found->regExp, found->inputKind, found->unit, found->description};
    // A value "Yes" with id 17 becomes "Yes=17", the form that ValueNameOf takes apart.
    for (const TzvTerm& value : found->GetValues())
        values.append(value.termName + u'=' + QString::number(value.termId));
}

void TAttrib_Code::sgCodeClickCell(const QModelIndex& index)
{
    if (index.column() == kValueColumn && m_sgCode->hasFocus())
        m_sgCode->edit(index);
}

bool TAttrib_Code::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_sgCode && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // DoPageKeyDown gets the key in a variable and leaves 0 there when it has used it. The
        // filter then returns true and the grid does not see the press; otherwise the grid handles
        // Escape as usual.
        int key = Qt::Key_Escape;
        DoPageKeyDown(watched, key);
        return key == 0;
    }
    return TZVEditPropertyFrame::eventFilter(watched, event);
}

// --- Saving ---

void TAttrib_Code::SavePage()
{
    if (!Modified())
        return;
    // Text still in an open editor is not in the grid yet. It has to be committed before
    // GridToCodes reads the cells, or the last entry would be lost.
    m_termEditor->CloseOpenEditor();
    GridToCodes();
    TZVFrameData& session = PatientCardSession();
    SavePatientCodes(*m_patientCodes, session.ServerName(), session.Ticket(), PatientID());
    // For a new patient no notification is sent.
    if (!NewPatient() && DataModule())
        DataModule()->PostModuleNotify(PatientAttributesNotify::kPatientCodes);
}

void TAttrib_Code::GridToCodes()
{
    int row = 0;
    for (m_codeTerms->First(); !m_codeTerms->Eof(); m_codeTerms->Next(), ++row) {
        const int termId = m_codeTerms->FieldByName(kTermID).AsInteger();
        const QString text = m_sgCode->item(row, kValueColumn)->text();
        const bool stored = m_patientCodes->Locate(kTermID, termId);
        // Spaces alone count as blank: a stored code is deleted, and a term without one gets no
        // record.
        if (text.trimmed().isEmpty()) {
            if (stored)
                m_patientCodes->Delete();
            continue;
        }
        // Either way the record is now open for writing, and the field values below take effect
        // together at Post.
        if (stored)
            m_patientCodes->Edit();
        else
            m_patientCodes->Append();
        m_patientCodes->FieldByName(kTermID).SetAsInteger(termId);
        m_patientCodes->FieldByName(kTermName).SetAsString(m_codeTerms->FieldByName(kTermName).AsString());
        m_patientCodes->FieldByName(kCode).SetAsString(text);
        m_patientCodes->FieldByName(kPatientID).SetAsInteger(PatientID());
        m_patientCodes->Post();
    }
}

// Nothing to undo: edits live in the grid and the local data sets, and only SavePage sends them to
// the server.
void TAttrib_Code::CancelPage() {}

} // namespace qor
