/*
 * Serves the value cells of a term grid with four reusable edit links, chosen by the term's input
 * kind. A link creates its control first and is then given the cell's value; it stores that value
 * as the initial text and, except for dates, asks the owner's handler for the mask or the value
 * lines. Later the control's text is compared with the initial text: a key-up or close-up tells of
 * a change once, and reading the value back tells of an edit. One link serves all cells of its
 * kind, so GetEditLink has to bind it to a cell's term data before that cell is opened.
 */
#include "ZVTermEditor.h"

#include "ZVCheckComboBox.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVMaskEdit.h"

#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>

namespace qor {

namespace {

// The display name of a "name=id" line of a value list.
QString ValueNameOf(const QString& line)
{
    // The last "=" separates, so a name may hold one itself: "a=b=3" gives the name "a=b" and the
    // id 3.
    const qsizetype separator = line.lastIndexOf(u'=');
    return separator < 0 ? line : line.left(separator);
}

int ValueIdOf(const QString& line)
{
    // A line without a separator, or with an id that is not a number, gives 0.
    const qsizetype separator = line.lastIndexOf(u'=');
    return separator < 0 ? 0 : line.mid(separator + 1).toInt();
}

bool IsKey(const QKeyEvent& event, Qt::Key key)
{
    // Only Alt rules a key out; with Shift or Ctrl held it still counts.
    return event.key() == key && !(event.modifiers() & Qt::AltModifier);
}

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

// --- TZVTermEditLink ---

bool TZVTermEditLink::RequestTermInfo(TTermRecord& term)
{
    if (!m_onGetTermInfo)
        return false;
    // The list is reused for every cell and FillTermInfo only appends, so the last cell's lines
    // have to go first.
    m_valueList.clear();
    m_onGetTermInfo(this, m_termData, m_valueList, term);
    return true;
}

QString TZVTermEditLink::GetEditorValue()
{
    // The text is read once, before the handler runs, so the handler cannot alter what is
    // returned. The initial value stays as it was, so a second reading notifies again.
    const QString text = ControlText();
    if (m_onEdited && text != m_initialValue)
        m_onEdited(this);
    return text;
}

void TZVTermEditLink::NotifyWhenChanged()
{
    if (m_changeNotified || ControlText() == m_initialValue)
        return;
    // Set before the call, so that a handler that leads back here does not get a second
    // notification.
    m_changeNotified = true;
    if (m_onValueChanged)
        m_onValueChanged(this);
}

// --- TZVTermDateEditLink ---

TZVDropDownMonthCalendar* TZVTermDateEditLink::Control() const
{
    // The cast relies on CreateEditor having stored a control of exactly this type.
    return static_cast<TZVDropDownMonthCalendar*>(GetEditControl());
}

QWidget* TZVTermDateEditLink::CreateEditor(QWidget* grid)
{
    auto* edit = new TZVDropDownMonthCalendar(grid);
    edit->setFixedWidth(kWidth);
    edit->SetAllowEmpty(true);
    SetEditControl(edit);
    return edit;
}

void TZVTermDateEditLink::SetEditorValue(const QString& value)
{
    StoreInitialValue(value);
    TZVDropDownMonthCalendar& edit = *Control();
    edit.setText(value);
    // A readable date becomes the edit's date, so leaving the edit keeps it.
    if (!edit.IsDateEmpty())
        edit.SetDate(edit.GetDate());
}

bool TZVTermDateEditLink::EditKeyDown(QKeyEvent& event)
{
    if (IsKey(event, Qt::Key_Delete))
        Control()->clear();
    return false;
}

QString TZVTermDateEditLink::ControlText() const
{
    return Control()->text();
}

// --- TZVTermMaskEditLink ---

QString TZVTermMaskEditLink::NumberMask()
{
    // A "." separator becomes "\."; unescaped it would accept any character in that place. The
    // default locale is read at each call, so a later locale change reaches only cells set
    // afterwards.
    return QStringLiteral("[+-]?[0-9]*%1?[0-9]*").arg(QRegularExpression::escape(QLocale().decimalPoint()));
}

TZVMaskEdit* TZVTermMaskEditLink::Control() const
{
    return static_cast<TZVMaskEdit*>(GetEditControl());
}

QWidget* TZVTermMaskEditLink::CreateEditor(QWidget* grid)
{
    auto* edit = new TZVMaskEdit(grid);
    edit->setFrame(false);
    // A flag left over from the last cell would make the first arrow key leave the new one.
    m_gridTakesArrows = false;
    SetEditControl(edit);
    return edit;
}

void TZVTermMaskEditLink::ApplyKind(TZVMaskEdit& edit, const TTermRecord& term) const
{
    // The kind comes from the record the handler filled, not from the one GetEditLink was asked
    // for. A kind without a case keeps the read-only state and mask the edit already has.
    switch (term.kind) {
    case TermInputKind::None:
        edit.setReadOnly(true);
        edit.SetMask(QString());
        break;
    case TermInputKind::Text:
        edit.setReadOnly(false);
        edit.SetMask(QString());
        break;
    case TermInputKind::RegExp:
        edit.setReadOnly(false);
        edit.SetMask(term.regExp);
        break;
    case TermInputKind::Number:
        edit.setReadOnly(false);
        edit.SetMask(NumberMask());
        break;
    default:
        break;
    }
}

void TZVTermMaskEditLink::SetEditorValue(const QString& value)
{
    StoreInitialValue(value);
    TTermRecord term;
    if (!RequestTermInfo(term))
        return;
    TZVMaskEdit& edit = *Control();
    ApplyKind(edit, term);
    // The mask does not hold back setText, so a stored value that does not match is still shown.
    edit.setText(value);
}

bool TZVTermMaskEditLink::EditKeyDown(QKeyEvent& event)
{
    const TZVMaskEdit& edit = *Control();
    // Decides for GridTakesKey, so it has to see the key-down first. Trailing blanks do not count
    // as text: in "ab  " the trimmed size is 2, so Right leaves the cell from position 2 on.
    if (IsKey(event, Qt::Key_Left) && edit.cursorPosition() == 0)
        m_gridTakesArrows = true;
    else if (IsKey(event, Qt::Key_Right) && edit.cursorPosition() >= edit.text().trimmed().size())
        m_gridTakesArrows = true;
    else if (IsKey(event, Qt::Key_Delete) && !edit.isReadOnly())
        Control()->clear();
    return false;
}

void TZVTermMaskEditLink::EditKeyUp(QKeyEvent&)
{
    NotifyWhenChanged();
}

bool TZVTermMaskEditLink::GridTakesKey(const QKeyEvent& event) const
{
    if (IsKey(event, Qt::Key_Left) || IsKey(event, Qt::Key_Right))
        return m_gridTakesArrows;
    // Home and End stay with the caret.
    if (IsKey(event, Qt::Key_Home) || IsKey(event, Qt::Key_End))
        return false;
    return TZVTermEditLink::GridTakesKey(event);
}

QString TZVTermMaskEditLink::ControlText() const
{
    return Control()->text();
}

// --- TZVTermDropDownLink ---

void TZVTermDropDownLink::SetDropDownControl(TZVComboBox* control)
{
    SetEditControl(control);
    // With the control as context the connection ends when the control is destroyed, while the
    // link lives on for the next cell.
    QObject::connect(control, &TZVComboBox::OnCloseUp, control, [this] { NotifyWhenChanged(); });
}

TZVComboBox* TZVTermDropDownLink::DropDownControl() const
{
    return static_cast<TZVComboBox*>(GetEditControl());
}

bool TZVTermDropDownLink::EditKeyDown(QKeyEvent& event)
{
    // True keeps Enter from closing the editor.
    return IsEnter(event);
}

bool TZVTermDropDownLink::GridTakesKey(const QKeyEvent& event) const
{
    // Alt is not ruled out here, so Alt+Up and Alt+Down also stay with an open list.
    if ((event.key() == Qt::Key_Up || event.key() == Qt::Key_Down) && DropDownControl()->IsDroppedDown())
        return false;
    return TZVTermEditLink::GridTakesKey(event);
}

// --- TZVTermSingleSelLink ---

QWidget* TZVTermSingleSelLink::CreateEditor(QWidget* grid)
{
    auto* list = new TZVComboBox(grid);
    SetDropDownControl(list);
    return list;
}

void TZVTermSingleSelLink::SetEditorValue(const QString& value)
{
    StoreInitialValue(value);
    TTermRecord term;
    if (!RequestTermInfo(term))
        return;
    TZVComboBox& list = *DropDownControl();
    list.clear();
    for (const QString& line : ValueList())
        list.addItem(ValueNameOf(line));
    // findText gives -1 for a value not in the list, which selects nothing; "normal" does not find
    // "Normal". Without this call the first item added could stay selected.
    if (list.count() > 0)
        list.setCurrentIndex(list.findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

bool TZVTermSingleSelLink::EditKeyDown(QKeyEvent& event)
{
    if (IsKey(event, Qt::Key_Delete))
        DropDownControl()->setCurrentIndex(-1);
    return TZVTermDropDownLink::EditKeyDown(event);
}

QString TZVTermSingleSelLink::ControlText() const
{
    return DropDownControl()->currentText();
}

// --- TZVTermMultiSelLink ---

TZVCheckComboBox* TZVTermMultiSelLink::Control() const
{
    return static_cast<TZVCheckComboBox*>(GetEditControl());
}

QWidget* TZVTermMultiSelLink::CreateEditor(QWidget* grid)
{
    auto* list = new TZVCheckComboBox(grid);
    // SetEditorValue splits at the same delimiter, so the text of the checked names can be read
    // back.
    list->SetDelimiter(kDelimiter.toString());
    SetDropDownControl(list);
    return list;
}

void TZVTermMultiSelLink::SetEditorValue(const QString& value)
{
    StoreInitialValue(value);
    TTermRecord term;
    if (!RequestTermInfo(term))
        return;
    TZVCheckComboBox& list = *Control();
    list.clear();
    for (const QString& line : ValueList())
        list.AddItem(ValueNameOf(line), ValueIdOf(line));
    // Whole names are compared, so "Low" does not check "Low high". Names that match no item are
    // missing from the text read back.
    const QStringList chosen = value.split(kDelimiter.toString());
    for (int index = 0; index < list.count(); ++index)
        list.SetChecked(index, chosen.contains(list.Description(index)));
}

QString TZVTermMultiSelLink::ControlText() const
{
    return Control()->Text();
}

// --- TZVTermEditor ---

TZVTermEditor::TZVTermEditor()
    : m_dateLink(std::make_unique<TZVTermDateEditLink>()), m_maskLink(std::make_unique<TZVTermMaskEditLink>()),
      m_singleSelLink(std::make_unique<TZVTermSingleSelLink>()), m_multiSelLink(std::make_unique<TZVTermMultiSelLink>())
{
}

TZVTermEditor::~TZVTermEditor() = default;

std::vector<TZVTermEditLink*> TZVTermEditor::Links() const
{
    return {m_dateLink.get(), m_maskLink.get(), m_singleSelLink.get(), m_multiSelLink.get()};
}

void TZVTermEditor::SetOnGetTermInfo(const TTermInfoHandler& handler)
{
    for (TZVTermEditLink* link : Links())
        link->SetOnGetTermInfo(handler);
}

void TZVTermEditor::SetOnEdited(const TTermLinkHandler& handler)
{
    for (TZVTermEditLink* link : Links())
        link->SetOnEdited(handler);
}

void TZVTermEditor::SetOnChange(const TTermLinkHandler& handler)
{
    for (TZVTermEditLink* link : Links())
        link->SetOnValueChanged(handler);
}

TZVTermEditLink* TZVTermEditor::GetEditLink(TermInputKind kind, int termData)
{
    TZVTermEditLink* link = nullptr;
    switch (kind) {
    case TermInputKind::MultipleChoice:
        link = m_multiSelLink.get();
        break;
    case TermInputKind::SingleChoice:
        link = m_singleSelLink.get();
        break;
    case TermInputKind::Date:
        link = m_dateLink.get();
        break;
    default:
        link = m_maskLink.get();
        break;
    }
    // This rebinds a link handed out earlier for the same kind, so one cell has to be finished
    // before the next is asked for.
    link->SetTermData(termData);
    return link;
}

TZVTermEditLink* TZVTermEditor::GetTermEditLink(const TzvTerm* term, int termId)
{
    return GetEditLink(term ? term->inputKind : TermInputKind::None, termId);
}

void TZVTermEditor::FillTermInfo(TzvTerm& found, QStringList& values, TTermRecord& term)
{
    // The values follow the order of the fields in TTermRecord and must change together with it.
    term = {found.termName, found.termId, found.regExp, found.inputKind, found.unit, found.description};
    // The name "Low" with id 3 becomes "Low=3", the form ValueNameOf and ValueIdOf take apart.
    for (const TzvTerm& value : found.GetValues())
        values.append(value.termName + u'=' + QString::number(value.termId));
}

} // namespace qor
