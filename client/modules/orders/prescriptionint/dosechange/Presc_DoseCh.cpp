/*
 * Implements the frame for changing the dosage of a running prescription line. LoadLine copies the
 * old line into a new row, looks up the words for its drug form and fills the controls. While the
 * user edits, handlers expand the short dosage, add or remove the "when necessary" words and keep
 * the period units in step with the count. StoreDoseChange writes the controls back into the row
 * and sends it together with the old line's id. The m_loading flag keeps the filling of controls
 * from counting as a user's change.
 */
#include "Presc_DoseCh.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MedicationRows.h"
#include "OptionalDateEdit.h"
#include "PartyServices.h"
#include "PrescDrugLine.h"
#include "PrescFacade.h"
#include "PrescFrames.h"
#include "PrescLineRules.h"
#include "Presc_Data.h"
#include "ZVAutoCorrection.h"
#include "ZVShadowPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTextCursor>

namespace qor {

namespace {

using namespace PrescFacade::Fields;

// Applies to the bare count, whether the unit chosen is days, weeks or months.
constexpr int kMaxPeriod = 100;

// What the new row takes over from the line whose dosage changes.
const QStringList kCopiedFields{kName,    kStrength,      kForm, kShortForm, kDosage,  kShortDosage, kStartDate,
                                kEndDate, kWhenNecessary, kATC,  kComment,   kPackage, kPackageNum};

// A null field gives an invalid QDate, which the callers treat as "no date"; the time of day is
// dropped.
QDate DateOf(const Field& field)
{
    return field.IsNull() ? QDate() : field.AsDateTime().date();
}

// The way back from DateOf: a valid date becomes midnight of that day, an invalid one a null
// value.
QVariant DateValue(const QDate& date)
{
    return date.isValid() ? QVariant(date.startOfDay()) : QVariant();
}

} // namespace

TfrmPrescDoseCh::TfrmPrescDoseCh(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDoseChangeFrame(owner, kHelpContext, bus), m_lblName(Named(new QLabel, QStringLiteral("lblName"))),
      m_edtDosage(Named(new QLineEdit(BackPanel()), QStringLiteral("edtDosage"))),
      m_memDosage(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("memDosage"))),
      m_cbNecessary(Named(new QCheckBox(tr("&When necessary"), BackPanel()), QStringLiteral("cbNecessary"))),
      m_calendarFrom(Named(new TOptionalDateEdit(BackPanel()), QStringLiteral("CalendarFrom"))),
      m_spinEditPeriod(Named(new QSpinBox(BackPanel()), QStringLiteral("SpinEditPeriod"))),
      m_cmbPeriod(Named(new QComboBox(BackPanel()), QStringLiteral("cmbPeriod"))),
      m_memComment(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("memComment")))
{
    auto* medicine = new QGroupBox(tr("Medicine"), BackPanel());
    (new QVBoxLayout(medicine))->addWidget(m_lblName);
    m_lblName->setParent(medicine);
    m_spinEditPeriod->setRange(0, kMaxPeriod);
    m_cmbPeriod->setEnabled(false);
    auto* dosage = new QHBoxLayout;
    dosage->addWidget(m_edtDosage);
    dosage->addWidget(m_cbNecessary);
    auto* period = new QHBoxLayout;
    period->addWidget(m_calendarFrom);
    period->addWidget(m_spinEditPeriod);
    period->addWidget(m_cmbPeriod);
    auto* layout = new QFormLayout(BackPanel());
    layout->addRow(medicine);
    layout->addRow(tr("Dosage:"), dosage);
    layout->addRow(QString(), m_memDosage);
    layout->addRow(tr("Treatment periode:"), period);
    layout->addRow(tr("Comment:"), m_memComment);
    WatchShortDosage(*m_edtDosage);
    AutoCorrection().Attach(m_memComment);

    connect(m_cbNecessary, &QCheckBox::toggled, this, &TfrmPrescDoseCh::WhenNecessaryToggled);
    connect(m_spinEditPeriod, &QSpinBox::valueChanged, this, &TfrmPrescDoseCh::PeriodChanged);
    // Qt emits activated only for a choice made by the user, so rebuilding the list in
    // PeriodChanged does not come through here.
    connect(m_cmbPeriod, &QComboBox::activated, this, &TfrmPrescDoseCh::MarkModifiedUnlessLoading);
    // textChanged also fires when code sets the text, so these go through the handler that tests
    // m_loading.
    for (QPlainTextEdit* memo : {m_memDosage, m_memComment})
        connect(memo, &QPlainTextEdit::textChanged, this, &TfrmPrescDoseCh::MarkModifiedUnlessLoading);
    connect(m_calendarFrom, &QDateEdit::dateChanged, this, &TfrmPrescDoseCh::MarkModifiedUnlessLoading);
}

TfrmPrescDoseCh::~TfrmPrescDoseCh() = default;

// The data module must be set, and be a TZVPrescData, before anything here calls this, because the
// cast result is dereferenced directly.
TZVPrescData& TfrmPrescDoseCh::Module() const
{
    return *qobject_cast<TZVPrescData*>(DataModule());
}

// Only the fields in kCopiedFields are taken over, so the old line's other values, such as its row
// id, do not reach the new row. Returns the short dosage edit.
QWidget* TfrmPrescDoseCh::LoadLine(int oldDataRowId)
{
    const FacadeSession session = Module().Session();
    m_row = FacadeProxy::Call(session, PrescFacade::GetNewPrescription);
    const std::unique_ptr<DataSet> old = FacadeProxy::Call(session, PrescFacade::GetPrescription, oldDataRowId);
    m_row->Append();
    for (const QString& field : kCopiedFields)
        m_row->FieldByName(field).SetValue(old->FieldByName(field).Value());
    m_row->Post();
    FindFormWords();
    FillControls();
    return m_edtDosage;
}

// The names are shifted between the two data sets: the list's kForm is compared with the row's
// short form, and the list's kFormSingular with the row's form. A row with "TAB" and "Tablet"
// needs an entry with both. Without a match m_formFound stays false and short dosages are not
// expanded.
void TfrmPrescDoseCh::FindFormWords()
{
    const std::unique_ptr<DataSet> forms = FacadeProxy::Call(Module().Session(), PrescFacade::GetForms);
    const QString shortForm = m_row->FieldByName(kShortForm).AsString();
    const QString form = m_row->FieldByName(kForm).AsString();
    for (forms->First(); !forms->Eof(); forms->Next())
        if (forms->FieldByName(kForm).AsString() == shortForm && forms->FieldByName(kFormSingular).AsString() == form) {
            m_formSingular = forms->FieldByName(kFormSingular).AsString();
            m_formPlural = forms->FieldByName(kFormPlural).AsString();
            m_formFound = true;
            return;
        }
}

void TfrmPrescDoseCh::FillControls()
{
    // Without the flag, checking the box below would add the "when necessary" words to a dosage
    // text that already has them, and the frame would open as modified.
    m_loading = true;
    const DataSet& row = *m_row;
    QString name = row.FieldByName(kName).AsString() + QStringLiteral(", ") + row.FieldByName(kForm).AsString();
    if (const QString strength = row.FieldByName(kStrength).AsString(); !strength.trimmed().isEmpty())
        name += QStringLiteral(", ") + strength;
    m_lblName->setText(name);
    m_edtDosage->setText(row.FieldByName(kShortDosage).AsString());
    m_memDosage->setPlainText(row.FieldByName(kDosage).AsString());
    m_cbNecessary->setChecked(row.FieldByName(kWhenNecessary).AsBoolean());
    const QDate start = DateOf(row.FieldByName(kStartDate));
    m_calendarFrom->SetDate(start);
    m_memComment->setPlainText(row.FieldByName(kComment).AsString());
    if (const QDate end = DateOf(row.FieldByName(kEndDate)); end.isValid()) {
        // Setting the count comes first, because its signal makes PeriodChanged fill the unit
        // list; only then can index 0, days, be selected. From 31 January to 9 February gives 10.
        m_spinEditPeriod->setValue(PeriodDays(start, end));
        m_cmbPeriod->setCurrentIndex(0);
    }
    m_loading = false;
}

void TfrmPrescDoseCh::ShortDosageLeft()
{
    if (!m_formFound)
        return;
    // The codes are fetched at the first expansion and kept for later ones.
    if (!m_dosageCodes)
        m_dosageCodes = FacadeProxy::Call(Module().Session(), PrescFacade::GetDosageCodes);
    m_memDosage->setPlainText(
        ExpandedDosage(m_formSingular, m_formPlural, *m_dosageCodes, m_edtDosage->text(), m_cbNecessary->isChecked()));
    // setPlainText puts the cursor at the start; moving it lets the user go on typing after the
    // expanded text.
    m_memDosage->moveCursor(QTextCursor::End);
}

void TfrmPrescDoseCh::WhenNecessaryToggled(bool checked)
{
    if (m_loading)
        return;
    // Works on the text as it stands, including manual edits. Unchecking removes the first
    // occurrence of the words only.
    m_memDosage->setPlainText(
        DosageWhenNecessary(m_memDosage->toPlainText(), checked, WhenNecessaryWords(), TWordsRemoved::First));
    MarkModified();
}

void TfrmPrescDoseCh::PeriodChanged(int count)
{
    // The index is read before clear() resets it to -1. With an empty list it is already -1, which
    // becomes 0, so the first unit is chosen when the count goes from 0 to 1.
    const int index = std::max(0, m_cmbPeriod->currentIndex());
    m_cmbPeriod->clear();
    // The wording depends on the count, so the list is rebuilt on each change: with "Month" chosen
    // at 1, a count of 3 selects "Months", again index 2.
    const QStringList units = PeriodUnitTexts(count);
    // The item data is the unit's TPeriodUnit number counted up from Days, so the texts must come
    // in the order of that enumeration. StoreDoseChange passes it to EndDateFor.
    for (qsizetype unit = 0; unit < units.size(); ++unit)
        m_cmbPeriod->addItem(units.at(unit), int(unit) + int(TPeriodUnit::Days));
    if (!units.isEmpty())
        m_cmbPeriod->setCurrentIndex(std::min(index, int(units.size()) - 1));
    m_cmbPeriod->setEnabled(count > 0);
    MarkModifiedUnlessLoading();
}

void TfrmPrescDoseCh::MarkModifiedUnlessLoading()
{
    if (!m_loading)
        MarkModified();
}

// The end date is not edited directly but computed from start, count and unit. A count of 0 stores
// null, which also clears an end date copied from the old line.
void TfrmPrescDoseCh::StoreDoseChange(bool sign)
{
    const auto set = [this](const QString& field, const QVariant& value) { m_row->FieldByName(field).SetValue(value); };
    const QDate start = m_calendarFrom->Date();
    const int period = m_spinEditPeriod->value();
    // LoadLine posted the row, so it has to go back into edit state before fields are set, and be
    // posted again before it is sent.
    m_row->Edit();
    FillNewRowCommon(*m_row, *Party(), sign);
    set(kShortDosage, m_edtDosage->text());
    set(kDosage, m_memDosage->toPlainText());
    set(kWhenNecessary, m_cbNecessary->isChecked());
    set(kStartDate, DateValue(start));
    set(kComment, m_memComment->toPlainText());
    set(kEndDate, period > 0 ? DateValue(EndDateFor(period, m_cmbPeriod->currentData().toInt(), start)) : QVariant());
    m_row->Post();
    FacadeProxy::Call(Module().Session(), PrescFacade::SaveDoseChange, *m_row, OldDataRowId());
}

bool RegisterPrescDoseChangeFrames()
{
    // The maker ignores the data module it is given; the frame gets it later and reads it through
    // Module(). The new frame belongs to the owner widget, or to the caller when that is null.
    PrescFrameMakers::Set(TPrescFrame::DoseChange, [](TZVPrescData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
        return new TfrmPrescDoseCh(owner);
    });
    return true;
}

} // namespace qor
