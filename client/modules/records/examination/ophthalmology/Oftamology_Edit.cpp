/*
 * Builds and runs the form for one eye examination. The constructor lays out the same inputs for
 * both eyes and records each in m_terms or m_measures; filling, showing, formatting, checking and
 * storing then walk those two lists instead of naming widgets. LoadLists has to run before
 * ShowRow, since stored ids are selected by looking them up in the filled boxes. Diagnosis entries
 * are bar-separated strings with a kind under kKindRole, and DiagnosisEntryParts splits them for
 * measuring and painting alike, so both agree on the columns.
 */
#include "Oftamology_Edit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DropDownWidth.h"
#include "OftamologyFacade.h"
#include "Oftamology_Data.h"
#include "StrUtils.h"
#include "ZVAutoCorrection.h"
#include "ZVShadowPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <optional>

namespace qor {

namespace {

using namespace OftamologyFacade::Fields;

// A role of its own for the entry's kind: addItem puts the entry's value under Qt::UserRole, which
// findData and currentData read by default.
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kMostDropDownLines = 16;
constexpr int kDateLeft = 6;
constexpr int kPartGap = 6;

// Reads the text in the user's locale first and in the C locale second, so with a decimal comma
// both "1,5" and "1.5" give 1.5. Empty or unreadable text gives no value, which the callers treat
// as a blank measure and not as 0.
std::optional<double> NumberOf(const QLineEdit& input)
{
    bool ok = false;
    const double value = QLocale().toDouble(input.text(), &ok);
    if (ok)
        return value;
    const double plain = QLocale::c().toDouble(input.text(), &ok);
    return ok ? std::optional<double>(plain) : std::nullopt;
}

QFrame* NewBevel(QWidget* parent, QFrame::Shape shape)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameShape(shape);
    bevel->setFrameShadow(QFrame::Sunken);
    return bevel;
}

// Selects the entry holding this term id. Null clears the box, and so does an id the list does not
// hold, because findData then answers -1. The ids are compared as int, the type LoadLists stores.
void Choose(QComboBox& box, const QVariant& value)
{
    box.setCurrentIndex(value.isNull() ? -1 : box.findData(value.toInt()));
}

// Draws an entry of the diagnosis list by its parts, headings in bold.
void PaintDiagnosisEntry(QPainter& painter, const QRect& rect, const QModelIndex& entry, const TDiagnosisColumns& columns)
{
    // Leaves the painter with the changed font, so a caller that goes on drawing has to save and
    // restore it, as the delegate does.
    const int kind = entry.data(kKindRole).toInt();
    QFont font = painter.font();
    font.setBold(kind == TfrmOftamologyEdit::deHeading);
    painter.setFont(font);
    for (const TDiagnosisEntryPart& part : DiagnosisEntryParts(kind, entry.data(Qt::DisplayRole).toString(), columns))
        painter.drawText(rect.adjusted(part.left, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine,
                         part.text);
}

// The drop-down list's entries drawn by their parts, a focused entry with a focus rectangle.
class TDiagnosisEntryDelegate final : public QStyledItemDelegate {
public:
    TDiagnosisEntryDelegate(const TDiagnosisColumns& columns, QObject* parent) : QStyledItemDelegate(parent), m_columns(columns)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base call goes first, as it fills the background and the selection that the parts
        // are drawn onto. The pen then follows the selection state, or the text would keep its
        // normal colour on the highlight.
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        PaintDiagnosisEntry(*painter, option.rect, index, m_columns);
        painter->restore();
    }

protected:
    // The background, selection and focus as usual; the parts are drawn over them.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base fills in the display text, so it can only be cleared afterwards; otherwise the
        // raw "|date|code|name|" string would show beneath the parts.
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.clear();
    }

private:
    // A reference to the combo box's own columns: when FitToEntries recalculates them, the next
    // paint uses the new positions without the delegate being told.
    const TDiagnosisColumns& m_columns;
};

// The closed list shows its entry by the same parts.
class TDiagnosisComboBox final : public QComboBox {
public:
    explicit TDiagnosisComboBox(QWidget* parent) : QComboBox(parent)
    {
        setItemDelegate(new TDiagnosisEntryDelegate(m_columns, this));
    }

    // Places the codes and names after the entries' widest date and code, and lets the
    // drop-down show the widest entry whole.
    void FitToEntries()
    {
        // Works on the entries present at the time of the call, so it has to follow the last
        // addItem and be repeated after a refill.
        QList<std::pair<QString, int>> entries;
        for (int i = 0; i < count(); ++i)
            entries.append({itemText(i), itemData(i, kKindRole).toInt()});
        const QFontMetrics metrics = fontMetrics();
        m_columns = DiagnosisColumnsFor(entries, metrics);
        QFont boldFont = font();
        boldFont.setBold(true);
        const QFontMetrics bold(boldFont);
        // The widest entry is the one whose last pixel lies furthest right: a part's start plus
        // its text width. Headings are measured in bold because they are painted bold, which
        // usually runs wider than the normal font.
        int widest = 0;
        for (const auto& [text, kind] : entries)
            for (const TDiagnosisEntryPart& part : DiagnosisEntryParts(kind, text, m_columns))
                widest = std::max(
                    widest, part.left + (kind == TfrmOftamologyEdit::deHeading ? bold : metrics).horizontalAdvance(part.text));
        FitDropDownToWidth(*this, widest);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText.clear();
        // Draws the frame and the arrow only; the style's label step, which would print the raw
        // entry text, is left out and the parts take its place.
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        if (currentIndex() < 0)
            return;
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        painter.setPen(palette().color(QPalette::Text));
        PaintDiagnosisEntry(painter, field, model()->index(currentIndex(), modelColumn(), rootModelIndex()), m_columns);
    }

private:
    TDiagnosisColumns m_columns;
};

} // namespace

QList<TDiagnosisEntryPart> DiagnosisEntryParts(int kind, const QString& text, const TDiagnosisColumns& columns)
{
    const auto field = [&text](int index) { return GetDelimitedField(text, index, QLatin1Char('|'), QString()); };
    switch (kind) {
    case TfrmOftamologyEdit::deDiagnosis:
        return {{kDateLeft, field(1)}, {columns.code, field(2)}, {columns.name, field(3)}};
    case TfrmOftamologyEdit::deFurther:
        return {{columns.code, field(2)}, {columns.name, field(3)}};
    default:
        return {{2, text}};
    }
}

// Moves a column only when the text before it needs the room. With a widest date of 100 and a
// widest code of 50 pixels, the code starts at 6 + 100 + 6 = 112 and the name at 112 + 50 + 6 =
// 168. With 60 and 30 the sums are 72 and 112, so the defaults 76 and 120 stay.
TDiagnosisColumns DiagnosisColumnsFor(const QList<std::pair<QString, int>>& entries, const QFontMetrics& metrics)
{
    int widestDate = 0;
    int widestCode = 0;
    for (const auto& [text, kind] : entries) {
        if (kind != TfrmOftamologyEdit::deDiagnosis && kind != TfrmOftamologyEdit::deFurther)
            continue;
        // Only the texts of these parts are used, so splitting with the default columns does no
        // harm.
        const QList<TDiagnosisEntryPart> parts = DiagnosisEntryParts(kind, text);
        if (kind == TfrmOftamologyEdit::deDiagnosis)
            widestDate = std::max(widestDate, metrics.horizontalAdvance(parts.first().text));
        // The code is the last part but one for both kinds: index 1 of three for a diagnosis,
        // index 0 of two for a further one.
        widestCode = std::max(widestCode, metrics.horizontalAdvance(parts.at(parts.size() - 2).text));
    }
    TDiagnosisColumns columns;
    columns.code = std::max(columns.code, kDateLeft + widestDate + kPartGap);
    // Builds on the code column just set, so the two lines cannot change places.
    columns.name = std::max(columns.name, columns.code + widestCode + kPartGap);
    return columns;
}

// Grid columns 0 to 3 belong to the right eye, 4 to the bevel and 5 to 8 to the left eye. The ten
// inputs of an eye fill rows 2 to 11, so below ends at 12: the horizontal bevel goes there, the
// diagnosis in row 13 and the comment in row 14.
TfrmOftamologyEdit::TfrmOftamologyEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miOftamology, tr("New Ophthalmology"), tr("Edit Ophthalmology"), bus),
      m_cboDiagnose(Named(new TDiagnosisComboBox(BackPanel()), QStringLiteral("cboDiagnose"))),
      m_mmoTherapy(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("mmoTherapy")))
{
    SetCanPrint(false);
    auto* grid = new QGridLayout(BackPanel());
    QFont bold = font();
    bold.setBold(true);
    // Each eye takes four columns: caption, head, input and unit; a bevel stands between them.
    constexpr int kEyeColumns = 4;
    constexpr int kFirstEyeRow = 2;
    const struct {
        const char* heading;
        const char* suffix;
        int column;
    } eyes[] = {{QT_TR_NOOP("Right eye:"), "R", 0}, {QT_TR_NOOP("Left eye:"), "L", kEyeColumns + 1}};
    int below = kFirstEyeRow;
    for (const auto& eye : eyes) {
        const QString s = QString::fromLatin1(eye.suffix);
        // Right or Left as a function: it turns a general field name into that eye's field, so one
        // loop body serves both eyes.
        const auto side = eye.column == 0 ? &Right : &Left;
        auto* heading = new QLabel(tr(eye.heading), BackPanel());
        heading->setFont(bold);
        grid->addWidget(heading, 0, eye.column, 1, kEyeColumns);
        grid->addWidget(NewBevel(BackPanel(), QFrame::HLine), 1, eye.column, 1, kEyeColumns);
        int row = kFirstEyeRow;
        // Places one input and moves on to the next row. The captions and the unit are optional,
        // but the control stays in the eye's third column, which keeps the inputs aligned; K2
        // passes no caption and so reads as part of the keratometry row above.
        const auto add = [&](const QString& caption, const QString& head, QWidget* control, const QString& unit = QString()) {
            if (!caption.isEmpty())
                grid->addWidget(new QLabel(caption, BackPanel()), row, eye.column);
            if (!head.isEmpty())
                grid->addWidget(new QLabel(head, BackPanel()), row, eye.column + 1);
            grid->addWidget(control, row, eye.column + 2);
            if (!unit.isEmpty())
                grid->addWidget(new QLabel(unit, BackPanel()), row, eye.column + 3);
            ++row;
        };
        const auto term = [&](const QString& name, const QString& field, bool addition) {
            QComboBox* box = TermBox(name);
            // The order of these calls is the order of m_terms, and InitializeFrame relies on the
            // first one when it sets the focus.
            m_terms << TTermChoice{side(field), box, addition};
            return box;
        };
        add(tr("Visual acuity without glasses:"), QString(), term(QStringLiteral("cboVAWG") + s, kVisualWithoutGlasses, false));
        add(tr("Visual acuity with glasses:"), QString(), term(QStringLiteral("cboVAG") + s, kVisualWithGlasses, false));
        add(tr("SPH"), QString(), MeasureInput(QStringLiteral("edtSPH") + s, side(kSPH), -30, 30, 2, true));
        add(tr("CYL"), QString(), MeasureInput(QStringLiteral("edtCYL") + s, side(kCYL), -30, 30, 2, true));
        add(tr("AXE"), QString(), MeasureInput(QStringLiteral("edtAxe") + s, side(kAXE), 0, 180, -1, false));
        add(tr("Addition (SPH):"), QString(), term(QStringLiteral("cboAddiSph") + s, kAdditionSPH, true));
        add(tr("Keratometry:"), tr("K1"), MeasureInput(QStringLiteral("edtK1") + s, side(kKeratometryK1), 0, 1e6, 2, false),
            tr("mm"));
        add(QString(), tr("K2"), MeasureInput(QStringLiteral("edtK2") + s, side(kKeratometryK2), 0, 1e6, 2, false), tr("mm"));
        add(tr("Pachymetry:"), QString(), MeasureInput(QStringLiteral("edtPac") + s, side(kPachymetry), 180, 600, -1, false),
            tr("µm"));
        add(tr("IOP:"), QString(), MeasureInput(QStringLiteral("edtIop") + s, side(kIOP), 2, 60, -1, false, true), tr("mmHg"));
        below = row;
    }
    grid->addWidget(NewBevel(BackPanel(), QFrame::VLine), 0, kEyeColumns, below, 1);
    const int allColumns = 2 * kEyeColumns + 1;
    grid->addWidget(NewBevel(BackPanel(), QFrame::HLine), below, 0, 1, allColumns);
    grid->addWidget(new QLabel(tr("Diagnose:"), BackPanel()), below + 1, 0);
    grid->addWidget(m_cboDiagnose, below + 1, 1, 1, allColumns - 1);
    grid->addWidget(new QLabel(tr("Comment:"), BackPanel()), below + 2, 0);
    grid->addWidget(m_mmoTherapy, below + 2, 1, 1, allColumns - 1);
    m_mmoTherapy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_cboDiagnose->setMaxVisibleItems(kMostDropDownLines);
    // The signal comes from a user's choice and not from setCurrentIndex, so filling the list or
    // showing a row does not mark the form as modified.
    connect(m_cboDiagnose, &QComboBox::activated, this, [this] {
        DiagnoseChosen();
        MarkModified();
    });
    // Unlike the signals used for the other inputs, textChanged also fires when code sets the
    // text, hence the test for an idle frame.
    connect(m_mmoTherapy, &QPlainTextEdit::textChanged, this, [this] {
        if (IsIdle())
            MarkModified();
    });
}

// The event filter gives the box its Delete key. Index -1 is no entry of the list, so a choice
// could not be taken back by picking another one.
QComboBox* TfrmOftamologyEdit::TermBox(const QString& name)
{
    auto* box = Named(new QComboBox(BackPanel()), name);
    box->installEventFilter(this);
    connect(box, &QComboBox::activated, this, [this] { MarkModified(); });
    return box;
}

QLineEdit* TfrmOftamologyEdit::MeasureInput(const QString& name, const QString& field, double least, double most, int decimals,
                                            bool signedFormat, bool integer)
{
    auto* input = Named(new QLineEdit(BackPanel()), name);
    // The lower bound is looser than the real range on purpose: a line edit reports
    // editingFinished only for input its validator accepts. Pachymetry takes -600 to 600, so a
    // typed 50 passes, the signal fires and Format raises it to 180. With 180 as the bound, 50
    // would count as unfinished and Format would not run.
    auto* validator = new QDoubleValidator(least < 0 ? least : -most, most, integer ? 0 : 2, input);
    validator->setNotation(QDoubleValidator::StandardNotation);
    input->setValidator(validator);
    input->installEventFilter(this);
    m_measures << TMeasure{field, input, least, most, decimals, signedFormat, integer};
    // The handler keeps the index and looks the measure up when it runs; a reference into
    // m_measures would dangle once a later append moves the list's storage.
    const int index = int(m_measures.size()) - 1;
    connect(input, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    connect(input, &QLineEdit::editingFinished, this, [this, index] { Format(m_measures[index]); });
    return input;
}

// Rewrites the input as it is shown at rest, in an English locale: SPH "2" becomes "+2.00", "-1.5"
// becomes "-1.50", and 0 gets a plus as well. Text that is no number is cleared. setText does not
// raise textEdited, so formatting alone does not mark the form as modified.
void TfrmOftamologyEdit::Format(const TMeasure& measure)
{
    const std::optional<double> value = NumberOf(*measure.input);
    if (!value) {
        measure.input->clear();
        return;
    }
    // Clamps before formatting, so the sign and the decimals belong to the value that is kept.
    const double kept = std::clamp(*value, measure.least, measure.most);
    const QLocale locale;
    QString text = measure.decimals < 0 ? locale.toString(kept, 'g', QLocale::FloatingPointShortest)
                                        : locale.toString(kept, 'f', measure.decimals);
    if (measure.signedFormat && kept >= 0)
        text.prepend(QLatin1Char('+'));
    measure.input->setText(text);
}

// Turns "+1.50" back into "1.5" for editing; a blank input stays as it is.
void TfrmOftamologyEdit::Unformat(const TMeasure& measure)
{
    if (const std::optional<double> value = NumberOf(*measure.input))
        measure.input->setText(QLocale().toString(*value, 'g', QLocale::FloatingPointShortest));
}

bool TfrmOftamologyEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A formatted value is edited as its plain number.
    if (event->type() == QEvent::FocusIn)
        for (const TMeasure& measure : std::as_const(m_measures))
            if (measure.input == watched && measure.decimals >= 0)
                Unformat(measure);
    // A focus event falls through to here and goes on to the base class, since the input still has
    // to receive it.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete)
        return TZVDataRowEditFrame::eventFilter(watched, event);
    if (auto* input = qobject_cast<QLineEdit*>(watched))
        input->clear();
    else if (auto* box = qobject_cast<QComboBox*>(watched))
        box->setCurrentIndex(-1);
    // Marked by hand, because clear() and setCurrentIndex() raise neither textEdited nor
    // activated. Returning true then keeps the key from the line edit, which would otherwise
    // handle it as its own delete.
    MarkModified();
    return true;
}

void TfrmOftamologyEdit::InitializeFrame()
{
    // The lists come first: ShowRow finds terms and the diagnosis among the entries, and a lookup
    // in an empty box selects nothing.
    LoadLists();
    TZVDataRowEditFrame::InitializeFrame();
    AutoCorrection().Attach(m_mmoTherapy);
    // Comes after the filling, so that the form starts out unmodified.
    ClearModified();
    // The right eye's visual acuity without glasses comes first.
    m_terms.first().choice->setFocus();
}

void TfrmOftamologyEdit::LoadLists()
{
    const TZVFrameBusyScope busy(*this);
    TZVOftamologyData& module = OftamologyModuleOf(*this);
    const std::unique_ptr<DataSet> acuities = module.GetVisualAcuityTerms();
    const std::unique_ptr<DataSet> additions = module.GetAdditionSphTerms();
    for (const TTermChoice& term : m_terms) {
        term.choice->clear();
        DataSet& list = term.addition ? *additions : *acuities;
        // Several boxes read the same data set, so each pass has to rewind it; the box before left
        // it at its end.
        for (list.First(); !list.Eof(); list.Next())
            term.choice->addItem(list.FieldByName(kTermName).AsString(), list.FieldByName(kTermId).AsInteger());
        // A combo box selects its first entry by itself when it is filled. Without this line a new
        // examination would start with a visual acuity already chosen, and HasAnyValue would count
        // it.
        term.choice->setCurrentIndex(-1);
    }
    m_cboDiagnose->clear();
    const QString choose = tr("[Choose from patient diagnoses]");
    // This entry and the headings carry their own text as value, not an id; the kind set next is
    // what tells them from diagnoses.
    m_cboDiagnose->addItem(choose, choose);
    m_cboDiagnose->setItemData(0, deChoose, kKindRole);
    AddDiagnoses(tr("Chronic diagnoses"), true);
    AddDiagnoses(tr("Contact diagnoses"), false);
    m_cboDiagnose->setCurrentIndex(0);
    // The cast holds because the constructor creates this very type; the member is declared as a
    // plain QComboBox.
    static_cast<TDiagnosisComboBox*>(m_cboDiagnose)->FitToEntries();
}

// Adds one heading with its diagnoses, each followed by its further ones, and nothing at all when
// there are no rows, so no heading stands alone.
void TfrmOftamologyEdit::AddDiagnoses(const QString& heading, bool chronic)
{
    const auto [rows, further] = OftamologyModuleOf(*this).PatientDiagnoses(chronic);
    if (rows->IsEmpty())
        return;
    const auto add = [this](const QString& text, const QVariant& value, TDiagnoseEntry kind) {
        m_cboDiagnose->addItem(text, value);
        m_cboDiagnose->setItemData(m_cboDiagnose->count() - 1, kind, kKindRole);
    };
    const auto part = [](DataSet& rows, const char* field) {
        return rows.FieldByName(QString::fromLatin1(field)).AsString().trimmed() + QLatin1Char('|');
    };
    // The date as the user reads it, with its time when it has one.
    const auto datePart = [](DataSet& rows) {
        const Field& date = rows.FieldByName(QStringLiteral("DataDate"));
        return (date.IsNull() ? QString() : DateTimeToStr(date.AsDateTime())) + QLatin1Char('|');
    };
    add(heading, heading, deHeading);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int id = rows->FieldByName(QStringLiteral("DataRowID")).AsInteger();
        // The value is the id as text, since ShowRow searches for it as text and findData has to
        // compare like with like.
        add(QLatin1Char('|') + datePart(*rows) + part(*rows, "Code") + part(*rows, "Name"), QString::number(id), deDiagnosis);
        // Rescans the further diagnoses for each row and picks those with its id. They carry the
        // parent's id as their value, so choosing one stores the parent diagnosis.
        for (further->First(); !further->Eof(); further->Next())
            if (further->FieldByName(QStringLiteral("DataRowID")).AsInteger() == id)
                add(QStringLiteral("||") + part(*further, "Code") + part(*further, "Name"), QString::number(id), deFurther);
    }
}

void TfrmOftamologyEdit::DiagnoseChosen()
{
    // Kinds above deDiagnosis are the heading (1) and the first entry (2); a diagnosis (0) and a
    // further one (-1) stay chosen. setCurrentIndex does not raise activated, so the handler is
    // not entered again.
    if (m_cboDiagnose->count() > 0 && m_cboDiagnose->currentData(kKindRole).toInt() > deDiagnosis)
        m_cboDiagnose->setCurrentIndex(0);
}

void TfrmOftamologyEdit::ShowRow(const DataSet& row)
{
    for (const TMeasure& measure : m_measures) {
        const QVariant value = row.FieldByName(measure.field).Value();
        // Format reads this text back through NumberOf, which works because both use the user's
        // locale. Measures without fixed decimals are left as the field text gives them.
        measure.input->setText(value.isNull() ? QString() : OftamologyFieldText(row, measure.field));
        if (!value.isNull() && measure.decimals >= 0)
            Format(measure);
    }
    for (const TTermChoice& term : m_terms)
        Choose(*term.choice, row.FieldByName(term.field).Value());
    // Further diagnoses share the id of their parent, and findData answers the first match; as the
    // parent was added ahead of them, its line is the one selected.
    const int diagnose = m_cboDiagnose->findData(row.FieldByName(kDiagnose).AsString());
    if (!row.FieldByName(kDiagnose).IsNull() && diagnose >= 0)
        m_cboDiagnose->setCurrentIndex(diagnose);
    m_mmoTherapy->setPlainText(row.FieldByName(kComment).AsString());
}

bool TfrmOftamologyEdit::HasAnyValue() const
{
    for (const TTermChoice& term : m_terms)
        if (!term.addition && term.choice->currentIndex() >= 0)
            return true;
    for (const TMeasure& measure : m_measures)
        if (NumberOf(*measure.input))
            return true;
    // Entry 0 is the prompt and entry 1, if there is one, a heading, so the first diagnosis stands
    // at index 2 at the earliest. Later headings cannot stay chosen by the user, because
    // DiagnoseChosen goes back to 0.
    return m_cboDiagnose->currentIndex() >= 2;
}

bool TfrmOftamologyEdit::Save()
{
    // A comment or an addition alone makes no record.
    if (!HasAnyValue())
        return false;
    return TZVDataRowEditFrame::Save();
}

// Writes each term twice, as its id and as the text shown; with nothing chosen the id becomes null
// and the text empty, so an earlier choice does not linger in the row.
void TfrmOftamologyEdit::StoreRow(DataSet& row)
{
    for (const TTermChoice& term : m_terms) {
        const bool chosen = term.choice->currentIndex() >= 0;
        row.FieldByName(term.field).SetValue(chosen ? term.choice->currentData() : QVariant());
        row.FieldByName(term.field + QStringLiteral("Text")).SetAsString(chosen ? term.choice->currentText() : QString());
    }
    for (const TMeasure& measure : m_measures) {
        const std::optional<double> value = NumberOf(*measure.input);
        // Clamped again because the text may not have passed through Format: 45 typed into SPH
        // exceeds the validator's 30, so editingFinished does not fire, and 30 is stored here. The
        // 0 for a blank input is a filler, as null is written in that case.
        const double kept = value ? std::clamp(*value, measure.least, measure.most) : 0;
        row.FieldByName(measure.field).SetValue(!value ? QVariant() : measure.integer ? QVariant(qRound(kept)) : QVariant(kept));
    }
    // The same limit of 2 as in HasAnyValue: below it stand only the prompt and a heading, whose
    // values are texts and no ids.
    row.FieldByName(kDiagnose).SetValue(m_cboDiagnose->currentIndex() < 2 ? QVariant()
                                                                          : QVariant(m_cboDiagnose->currentData().toInt()));
    row.FieldByName(kComment).SetAsString(m_mmoTherapy->toPlainText());
}

} // namespace qor
