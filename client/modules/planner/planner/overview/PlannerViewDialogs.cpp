/*
 * Implements two small planner dialogs: one asks for the name under which a view is saved, the
 * other edits the template slot that overrides part of a day. In the second, m_span holds the
 * truth and the controls only display it. A user's change goes through a Change method to
 * TakeSpan, which accepts it or a fallback, and ShowSpan then writes the result back to the
 * controls. The Set methods are for the caller, store their value directly and skip the midnight
 * test.
 */
#include "PlannerViewDialogs.h"

#include "ControlHelpers.h"
#include "DateUtils.h"
#include "MessageDialogs.h"
#include "uZVTimePicker.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace qor {

TSaveNamedPlannerViewDlg::TSaveNamedPlannerViewDlg(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("SaveNamedPlannerViewDlg")),
      m_names(Named(new QComboBox(this), QStringLiteral("ZVComboBox1"))),
      m_ok(Named(new QPushButton(tr("Save"), this), QStringLiteral("OKBtn")))
{
    setWindowTitle(tr("Save named planner view"));
    SetHelpContext(kHelpContext);
    auto* intro = Named(new QLabel(tr("You can save any planner view and give it a name so that you can use it again."), this),
                        QStringLiteral("Label1"));
    intro->setWordWrap(true);
    intro->setMaximumWidth(200);
    m_names->setEditable(true);
    // With Qt's default policy, Enter would add the typed text to the list, and OKBtnClick would
    // then take a new name for an existing one.
    m_names->setInsertPolicy(QComboBox::NoInsert);
    // The handler connected below only runs when the text changes, so the empty starting state has
    // to be set here.
    m_ok->setEnabled(false);
    m_ok->setDefault(true);
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("HelpBtn"));
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("CancelBtn"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(Named(new QLabel(tr("Name for planner view:"), this), QStringLiteral("Label2")));
    layout->addWidget(m_names);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(m_names, &QComboBox::editTextChanged, this,
            [this](const QString& text) { m_ok->setEnabled(!text.trimmed().isEmpty()); });
    connect(m_ok, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

// Adding the first item to an empty combo box selects it and so fills the edit field. The typed
// text is therefore saved and put back, which also keeps the Save button in step with what the
// user entered.
void TSaveNamedPlannerViewDlg::AddName(const QString& name)
{
    const QString typed = m_names->currentText();
    m_names->addItem(name);
    m_names->model()->sort(0);
    m_names->setEditText(typed);
}

QString TSaveNamedPlannerViewDlg::GetName() const
{
    return m_names->currentText();
}

void TSaveNamedPlannerViewDlg::OKBtnClick()
{
    // Compared without outer blanks and without regard to case, so " week a " finds "Week A".
    // GetName still returns the text with its blanks.
    const bool known = m_names->findText(GetName().trimmed(), Qt::MatchFixedString) >= 0;
    if (known && MessageDlgDefault(tr("Do you want to overwrite this PlannerView?"), MsgDlgType::mtConfirmation, mbOKCancel, mbOK,
                                   0) != mrOk) {
        // Declining closes the whole dialog as cancelled; the user does not return to the name
        // field.
        reject();
        return;
    }
    accept();
}

TFormTemplateOverride::TFormTemplateOverride(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormTemplateOverride")),
      m_headerRow(Named(new QLabel(this), QStringLiteral("lblHeaderRow"))),
      m_headerDate(Named(new QLabel(this), QStringLiteral("lblHeaderDate"))),
      m_types(Named(new QComboBox(this), QStringLiteral("cxColorComboBox1"))),
      m_startPicker(Named(new TZVTimePicker(this), QStringLiteral("StartTimePicker"))),
      m_duration(Named(new QSpinBox(this), QStringLiteral("SpinEditSlotDuration"))),
      m_count(Named(new QSpinBox(this), QStringLiteral("SpinEditSlotCount"))),
      m_endPicker(Named(new TZVTimePicker(this), QStringLiteral("EndTimePicker")))
{
    setWindowTitle(tr("Template Overide"));
    SetHelpContext(kHelpContext);
    setFixedSize(370, 235);
    QFont bold = m_headerRow->font();
    bold.setBold(true);
    m_headerRow->setFont(bold);
    m_headerDate->setFont(bold);
    m_duration->setRange(5, 120);
    m_duration->setSingleStep(5);
    // The large step is passed as a number of single steps, 30 / 5 = 6, so the single step must be
    // set before this line.
    MakeStepOnly(*m_duration, kDurationLargeStep / m_duration->singleStep());
    m_count->setRange(1, 30);
    MakeStepOnly(*m_count);
    // The end is display only; it follows from start, duration and count.
    m_endPicker->setEnabled(false);
    auto* form = new QFormLayout();
    form->addRow(tr("Type:"), m_types);
    form->addRow(tr("Start time:"), m_startPicker);
    form->addRow(tr("Slot duration:"), m_duration);
    form->addRow(tr("Slot count:"), m_count);
    form->addRow(tr("End time :"), m_endPicker);
    auto* ok = Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOK"));
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel"));
    auto* empty = Named(new QPushButton(tr("Set to empty day"), this), QStringLiteral("btnClearThis"));
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));
    auto* buttons = new QHBoxLayout();
    for (QPushButton* button : {ok, cancel, empty, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_headerRow);
    layout->addWidget(m_headerDate);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // This result is neither Accepted nor Rejected, so QDialog emits neither of those signals and
    // the caller has to look at the result code.
    connect(empty, &QPushButton::clicked, this, [this] { done(kResultEmptyDay); });
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    // Connected after the ranges are set, because setRange can move a spin box's value and would
    // otherwise already report that as a user's change.
    connect(m_count, &QSpinBox::valueChanged, this, [this](int value) { ChangeSlotCount(value); });
    connect(m_duration, &QSpinBox::valueChanged, this, [this](int value) { ChangeSlotDuration(value); });
    connect(m_startPicker, &QLineEdit::editingFinished, this, [this] {
        // The picker yields only a time of day, so the day is taken from the current start: floor
        // gives midnight, and 0.5 added to it is noon. Text that is not a time leaves the span
        // alone.
        if (const std::optional<double> time = TextToTimeOfDay(m_startPicker->text()))
            ChangeStartTime(std::floor(m_span.Start) + *time);
    });
    ShowSpan();
}

QString TFormTemplateOverride::TypeName() const
{
    return m_types->currentIndex() >= 0 ? m_types->currentText() : QString();
}

void TFormTemplateOverride::SetHeaderRow(const QString& text)
{
    m_headerRow->setText(text);
}

void TFormTemplateOverride::ShowSpan()
{
    // Setting the spin boxes emits valueChanged, which leads back through the Change methods to
    // TakeSpan. The raised counter makes TakeSpan return at once; otherwise a half-updated display
    // would be read back as input.
    BeginUpdate();
    m_count->setValue(m_span.SlotCount);
    m_duration->setValue(m_span.SlotMinutes);
    m_startPicker->SetTime(m_span.Start);
    m_endPicker->SetTime(m_span.End());
    EndUpdate();
}

void TFormTemplateOverride::SetSlotCount(int count)
{
    m_span.SlotCount = count;
    ShowSpan();
}

void TFormTemplateOverride::SetSlotDuration(int minutes)
{
    m_span.SlotMinutes = minutes;
    ShowSpan();
}

// The type list must be filled through TypeBox first, since an empty one makes this do nothing. A
// name that is not found, including one that differs only in case, leaves the first entry chosen.
void TFormTemplateOverride::SetType(const QString& name)
{
    if (m_types->count() == 0)
        return;
    m_types->setCurrentIndex(0);
    const int index = m_types->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_types->setCurrentIndex(index);
}

void TFormTemplateOverride::SetStartTime(TDateTime start)
{
    m_span.Start = start;
    // Kept in step with the span, so that a refused change of the start has a value to return to.
    m_lastStart = start;
    m_headerDate->setText(QLocale().toString(OleDateToDateTime(start).date(), QLocale::LongFormat));
    ShowSpan();
}

void TFormTemplateOverride::TakeSpan(const TTemplateSpan& wanted, const TTemplateSpan& instead)
{
    if (m_updateCount > 0)
        return;
    // Starting at 22:50 with 15-minute slots, a fifth slot would end at 00:05, so the span with
    // four slots, ending at 23:50, is taken instead. ShowSpan then sets the spin box back to 4.
    m_span = PassesMidnight(wanted) ? instead : wanted;
    m_lastStart = m_span.Start;
    ShowSpan();
}

void TFormTemplateOverride::ChangeSlotCount(int count)
{
    TTemplateSpan wanted = m_span;
    wanted.SlotCount = count;
    TTemplateSpan instead = wanted;
    // One less than asked is the previous value when the box moved up by one.
    instead.SlotCount = count - 1;
    TakeSpan(wanted, instead);
}

void TFormTemplateOverride::ChangeSlotDuration(int minutes)
{
    TTemplateSpan wanted = m_span;
    wanted.SlotMinutes = minutes;
    TTemplateSpan instead = wanted;
    // Falls back by a single step of the box: 20 minutes asked for becomes 15.
    instead.SlotMinutes = minutes - m_duration->singleStep();
    TakeSpan(wanted, instead);
}

void TFormTemplateOverride::ChangeStartTime(TDateTime start)
{
    TTemplateSpan wanted = m_span;
    wanted.Start = start;
    TTemplateSpan instead = wanted;
    // Ten slots of 60 minutes from 9:00 end at 19:00; moving them to 15:00 would run to 01:00, so
    // the start returns to 9:00 while duration and count stay.
    instead.Start = m_lastStart;
    TakeSpan(wanted, instead);
}

} // namespace qor
