/*
 * Moves values between the row records of a result grid and the controls that edit them.
 * TResultCellLinks picks a link by the kind of row and the column and points it at the cell.
 * SetEditorValue then loads the record's field into the control and remembers the control's state;
 * GetEditorValue stores the field, reports a change and returns the text for the cell. The
 * subclasses supply the control and the load, store and state steps. One link serves many cells,
 * so SetCell has to come before a load, and the control has to exist before it is loaded or read.
 */
#include "QlabEditLinks.h"

#include "ZVAutoCorrection.h"
#include "ZVDropDownMonthCalendar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace qor::QlabEditLinks {

namespace {

const QString kTimeFormat = QStringLiteral("hh:mm");

QString Tr(const char* text)
{
    return QCoreApplication::translate("QlabEditLinks", text);
}

QString* SampleText(TSampleResultRec& sample, int column)
{
    switch (column) {
    case colSpecimen:
        return &sample.Specimen;
    case colLocation:
        return &sample.Location;
    case colComment:
        return &sample.GroupComment;
    default:
        return nullptr;
    }
}

QString* AnalysisText(TAnaResultRec& analysis, int column)
{
    switch (column) {
    case colAnalysis:
        return &analysis.Analysis;
    case colResult:
    case colResultMerged:
        return &analysis.Result;
    case colUnit:
        return &analysis.Unit;
    case colRange:
        return &analysis.Range;
    case colComment:
        return &analysis.AnalysisComment;
    default:
        return nullptr;
    }
}

bool IsKey(const QKeyEvent& event, std::initializer_list<int> keys)
{
    return std::find(keys.begin(), keys.end(), event.key()) != keys.end();
}

} // namespace

// Only the numbers are kept: the record is looked up by row again at each load and store, so the
// row must keep its number while the editor is open.
void TRecordEditLink::SetCell(int row, int column)
{
    m_row = row;
    m_column = column;
}

// The cell text is ignored because it can differ from the record's value, as "*" does for a
// pathological mark of 1. The state is taken after Load, so that it reflects what the control made
// of the value.
void TRecordEditLink::SetEditorValue(const QString&)
{
    Load();
    m_loaded = State();
}

QString TRecordEditLink::GetEditorValue()
{
    // Storing comes first, so that the owner finds the new value in the record when RowEdited is
    // called. The comparison is between two states of the control: a mark loaded as "0" and
    // changed to "Yes" gives "1", which counts as an edit, while leaving it at "0" reports
    // nothing.
    Store();
    if (State() != m_loaded)
        m_rows.RowEdited();
    return ShownText();
}

// The row's kind is settled before the column, since both kinds use the same numbers: column 4 is
// the Location of a sample but the Unit of an analysis. The result points into the record itself,
// so writing through it changes the row. Columns without a text field, such as a sample's date,
// give nullptr.
QString* TRecordEditLink::TextField() const
{
    if (TSampleResultRec* sample = Sample())
        return SampleText(*sample, m_column);
    if (TAnaResultRec* analysis = Analysis())
        return AnalysisText(*analysis, m_column);
    return nullptr;
}

QWidget* TZVDateEditLink::CreateEditor(QWidget* grid)
{
    auto* calendar = new TZVDropDownMonthCalendar(grid);
    calendar->setMinimumWidth(kCalendarWidth);
    SetEditControl(calendar);
    return calendar;
}

void TZVDateEditLink::Load()
{
    auto* calendar = static_cast<TZVDropDownMonthCalendar*>(GetEditControl());
    const TSampleResultRec* sample = Sample();
    const bool reported = Column() == colReported;
    calendar->SetAllowEmpty(true);
    calendar->Clear();
    const QDate date = !sample ? QDate() : reported ? sample->ReportedTime.date() : sample->SampleDate;
    if (!date.isValid())
        return;
    // Reached only with a valid date: a sample date that is set can then no longer be emptied,
    // while a reported date can. Without a date, the permission given above stays in force for
    // both columns.
    calendar->SetAllowEmpty(reported);
    calendar->SetDate(date);
}

void TZVDateEditLink::Store()
{
    TSampleResultRec* sample = Sample();
    if (!sample)
        return;
    const auto* calendar = static_cast<TZVDropDownMonthCalendar*>(GetEditControl());
    const QDate date = calendar->IsDateEmpty() ? QDate() : calendar->GetDate();
    if (Column() == colReported)
        sample->ReportedTime = date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
    else
        sample->SampleDate = date;
}

QString TZVDateEditLink::State() const
{
    // The cast is unchecked and relies on the calendar control being a QLineEdit.
    return static_cast<QLineEdit*>(GetEditControl())->text();
}

QWidget* TZVTimeEditLink::CreateEditor(QWidget* grid)
{
    auto* edit = new QLineEdit(grid);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^([01]?\\d|2[0-3])?(:[0-5]?\\d?)?$")), edit));
    SetEditControl(edit);
    return edit;
}

void TZVTimeEditLink::Load()
{
    auto* edit = static_cast<QLineEdit*>(GetEditControl());
    edit->clear();
    if (const TSampleResultRec* sample = Sample(); sample && sample->SampleTime.isValid() && sample->SampleTime != QTime(0, 0))
        edit->setText(sample->SampleTime.toString(kTimeFormat));
}

void TZVTimeEditLink::Store()
{
    TSampleResultRec* sample = Sample();
    if (!sample)
        return;
    const QTime time = QTime::fromString(static_cast<QLineEdit*>(GetEditControl())->text(), QStringLiteral("h:mm"));
    // "9:05" is stored as 09:05. Midnight and text that does not parse both become a null time,
    // matching Load, which shows midnight as an empty field.
    sample->SampleTime = time.isValid() && time != QTime(0, 0) ? time : QTime();
}

QString TZVTimeEditLink::State() const
{
    return static_cast<QLineEdit*>(GetEditControl())->text();
}

QWidget* TZVMaskEditLink::CreateEditor(QWidget* grid)
{
    auto* edit = new QLineEdit(grid);
    SetEditControl(edit);
    return edit;
}

bool TZVMaskEditLink::GridTakesKey(const QKeyEvent& event) const
{
    const auto* edit = static_cast<const QLineEdit*>(GetEditControl());
    // Without a modifier, Left and Right go to the grid only at the ends of the text. Trailing
    // blanks do not count: in "5.1" followed by two blanks, Right already leaves the cell at
    // position 3. With a modifier, as in Shift+Left, the keys stay in the editor by the last line.
    if (edit && event.modifiers() == Qt::NoModifier) {
        if (event.key() == Qt::Key_Left)
            return edit->cursorPosition() == 0;
        if (event.key() == Qt::Key_Right)
            return edit->cursorPosition() >= edit->text().trimmed().size();
    }
    return !IsKey(event, {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End}) && TRecordEditLink::GridTakesKey(event);
}

void TZVMaskEditLink::Load()
{
    auto* edit = static_cast<QLineEdit*>(GetEditControl());
    edit->clear();
    // Column 1 is also the Specimen of a sample, hence the test for an analysis row. The flag is
    // set on each load, so a control that showed a name does not stay read only for the next
    // field.
    edit->setReadOnly(Column() == colAnalysis && Analysis());
    if (const QString* field = TextField())
        edit->setText(*field);
}

void TZVMaskEditLink::Store()
{
    if (QString* field = TextField())
        *field = static_cast<QLineEdit*>(GetEditControl())->text();
}

QString TZVMaskEditLink::State() const
{
    return static_cast<QLineEdit*>(GetEditControl())->text();
}

bool TChoiceEditLink::GridTakesKey(const QKeyEvent& event) const
{
    const auto* list = static_cast<const QComboBox*>(GetEditControl());
    const bool open = list && list->view()->isVisible();
    if ((open && IsKey(event, {Qt::Key_Up, Qt::Key_Down})) || IsKey(event, {Qt::Key_Home, Qt::Key_End, Qt::Key_Return}))
        return false;
    return TRecordEditLink::GridTakesKey(event);
}

void TZVSingleSelLink::SetLists(QStringList specimens, QStringList locations, QList<TAnaCataRec> analyses)
{
    m_specimens = std::move(specimens);
    m_locations = std::move(locations);
    m_analyses = std::move(analyses);
}

QWidget* TZVSingleSelLink::CreateEditor(QWidget* grid)
{
    auto* list = new QComboBox(grid);
    SetEditControl(list);
    return list;
}

void TZVSingleSelLink::Load()
{
    auto* list = static_cast<QComboBox*>(GetEditControl());
    list->clear();
    const bool analysis = Analysis() != nullptr;
    list->setEditable(!analysis);
    // The items keep the order of m_analyses one for one, because Store uses the chosen index to
    // find the entry's unit.
    if (analysis)
        for (const TAnaCataRec& entry : m_analyses)
            list->addItem(entry.Analysis);
    else
        list->addItems(Column() == colLocation ? m_locations : m_specimens);
    const QString* field = TextField();
    const QString text = field ? *field : QString();
    list->setCurrentIndex(list->findText(text));
    // A typed text that is missing from the list gives index -1 above, which clears the edit
    // field; this puts the text back.
    if (list->isEditable())
        list->setEditText(text);
}

void TZVSingleSelLink::Store()
{
    const auto* list = static_cast<QComboBox*>(GetEditControl());
    if (QString* field = TextField())
        *field = list->currentText();
    TAnaResultRec* analysis = Analysis();
    const int chosen = list->currentIndex();
    // The unit is filled in only if it is empty and the row is untouched. After a first pick has
    // set "mmol/l", picking another analysis changes the name but leaves that unit. The row counts
    // as touched even if the picked entry has no unit.
    if (!analysis || Column() != colAnalysis || chosen < 0 || chosen >= m_analyses.size() || !analysis->Unit.isEmpty() ||
        analysis->Touched)
        return;
    analysis->Unit = m_analyses[chosen].Unit;
    analysis->Touched = true;
}

QString TZVSingleSelLink::State() const
{
    return static_cast<QComboBox*>(GetEditControl())->currentText();
}

QWidget* TZVMemoEditLink::CreateEditor(QWidget* grid)
{
    auto* memo = new QPlainTextEdit(grid);
    AutoCorrection().Attach(memo);
    SetEditControl(memo);
    return memo;
}

void TZVMemoEditLink::Load()
{
    const QString* field = TextField();
    static_cast<QPlainTextEdit*>(GetEditControl())->setPlainText(field ? *field : QString());
}

void TZVMemoEditLink::Store()
{
    if (QString* field = TextField())
        *field = static_cast<QPlainTextEdit*>(GetEditControl())->toPlainText();
}

QString TZVMemoEditLink::State() const
{
    return static_cast<QPlainTextEdit*>(GetEditControl())->toPlainText();
}

QWidget* TZVPathoSelLink::CreateEditor(QWidget* grid)
{
    auto* list = new QComboBox(grid);
    // The order has to match TPathological (0, 1, 2), because the index is stored as the value and
    // loaded back as the index.
    list->addItems({Tr("No"), Tr("Yes"), Tr("Not stated")});
    list->setMinimumWidth(kWidth);
    // Queued, so that the list opens once control returns to the event loop, not while the control
    // is still being created.
    QMetaObject::invokeMethod(list, &QComboBox::showPopup, Qt::QueuedConnection);
    SetEditControl(list);
    return list;
}

void TZVPathoSelLink::Load()
{
    const TAnaResultRec* analysis = Analysis();
    static_cast<QComboBox*>(GetEditControl())->setCurrentIndex(analysis ? analysis->Pathological : -1);
}

void TZVPathoSelLink::Store()
{
    TAnaResultRec* analysis = Analysis();
    const int chosen = static_cast<QComboBox*>(GetEditControl())->currentIndex();
    if (!analysis || chosen < 0)
        return;
    analysis->Pathological = chosen;
    analysis->Touched = true;
}

QString TZVPathoSelLink::State() const
{
    return QString::number(static_cast<QComboBox*>(GetEditControl())->currentIndex());
}

// "No" and a missing selection both show an empty cell, so changes are detected by the index in
// State and not by this text.
QString TZVPathoSelLink::ShownText() const
{
    switch (static_cast<QComboBox*>(GetEditControl())->currentIndex()) {
    case TAnaResultRec::Yes:
        return QStringLiteral("*");
    case TAnaResultRec::NotStated:
        return QStringLiteral("N/S");
    default:
        return QString();
    }
}

// The links keep a reference to the rows, which therefore have to outlive this object.
TResultCellLinks::TResultCellLinks(IResultRows& rows)
    : m_rows(rows), m_date(std::make_unique<TZVDateEditLink>(rows)), m_time(std::make_unique<TZVTimeEditLink>(rows)),
      m_mask(std::make_unique<TZVMaskEditLink>(rows)), m_singleSel(std::make_unique<TZVSingleSelLink>(rows)),
      m_memo(std::make_unique<TZVMemoEditLink>(rows)), m_patho(std::make_unique<TZVPathoSelLink>(rows))
{
}

TResultCellLinks::~TResultCellLinks() = default;

// Cells of the same sort share one link: asking for a row's Unit after its Result returns the same
// object, now pointed at Unit. The link of a cell being edited must not be requested for another
// cell.
TRecordEditLink* TResultCellLinks::LinkFor(int row, int column) const
{
    TRecordEditLink* link = Choose(row, column);
    if (link)
        link->SetCell(row, column);
    return link;
}

TRecordEditLink* TResultCellLinks::Choose(int row, int column) const
{
    // The cast gives both branches a common type, since the two link classes are not derived from
    // each other. With a fixed laboratory the text link also serves the analysis name, which its
    // Load makes read only.
    TRecordEditLink* const listOrText = m_labFixed ? static_cast<TRecordEditLink*>(m_mask.get()) : m_singleSel.get();
    if (m_rows.SampleAt(row)) {
        switch (column) {
        case colSpecimen:
        case colLocation:
            return listOrText;
        case colSampleDate:
        case colReported:
            return m_date.get();
        case colTime:
            return m_time.get();
        case colComment:
            return m_memo.get();
        default:
            return nullptr;
        }
    }
    if (!m_rows.AnalysisAt(row))
        return nullptr;
    switch (column) {
    case colAnalysis:
        return listOrText;
    case colResult:
    case colResultMerged:
    case colUnit:
    case colRange:
        return m_mask.get();
    case colPat:
        return m_patho.get();
    case colComment:
        return m_memo.get();
    default:
        return nullptr;
    }
}

} // namespace qor::QlabEditLinks
