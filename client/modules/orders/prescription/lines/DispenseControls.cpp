/*
 * Runs the controls for the number of dispenses and the interval between them, and moves their
 * values to and from a data row or a template. The interval controls matter only above one
 * dispense: ApplyDispenses enables them then, and the writers and IntervalText follow the same
 * rule. Signals from the three inputs adjust the dependent controls first and then call OnChanged,
 * so a listener sees the settled state. Period kinds count from 1, with 0 for no period.
 */
#include "DispenseControls.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FramePrescriptionBase.h"
#include "MessageDialogs.h"
#include "PrescSVFacade.h"
#include "PrescriptionSvCommon.h"

#include <QComboBox>
#include <QLabel>
#include <QMetaObject>
#include <QSpinBox>

#include <functional>

namespace qor {

namespace Fields = PrescSVFacade::Fields;

namespace {

// A spin box that reports a typed number it refuses, once per refusal, after the key press.
class TRangeReportingSpinBox final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    std::function<void()> OnOutOfRange;

    QValidator::State validate(QString& input, int& pos) const override
    {
        // With the range 1 to 99, typing 100 is Invalid and parses as a number, so it is reported;
        // a letter is Invalid too but fails toInt and is refused silently.
        const QValidator::State state = QSpinBox::validate(input, pos);
        bool number = false;
        input.trimmed().toInt(&number);
        if (state == QValidator::Invalid && number && OnOutOfRange && !m_reportPending) {
            // validate can run more than once for one key press; the flag lets just one report be
            // queued.
            m_reportPending = true;
            // Queued, so the message opens after the spin box has finished with the key. With the
            // box as context, the call is dropped if the box is destroyed first.
            QMetaObject::invokeMethod(
                const_cast<TRangeReportingSpinBox*>(this),
                [this] {
                    // Cleared before the callback, so a refusal after this one can be reported
                    // again.
                    m_reportPending = false;
                    OnOutOfRange();
                },
                Qt::QueuedConnection);
        }
        return state;
    }

private:
    // Mutable because validate is const in the base class.
    mutable bool m_reportPending = false;
};

QSpinBox* NewDispensesSpinBox(QWidget* parent, const QString& outOfRangeText)
{
    auto* box = new TRangeReportingSpinBox(parent);
    box->OnOutOfRange = [outOfRangeText] { ShowMessageDlg(outOfRangeText, MsgDlgType::mtError, mbOK); };
    return box;
}

} // namespace

TDispenseControls::TDispenseControls(QWidget* parent, int intervalMaximum, const QString& outOfRangeText)
    : QObject(parent), lblRepeat(new QLabel(tr("Dispenses:"), parent)),
      SpinEditRepeat(NewDispensesSpinBox(parent, outOfRangeText)), lblRepeatInter(new QLabel(tr("Interval:"), parent)),
      SpinEditRepeatInter(new QSpinBox(parent)), cmbInterval(new QComboBox(parent))
{
    // Ranges and start values are set before the signals are connected, so building the controls
    // calls no handler.
    SpinEditRepeat->setRange(1, 99);
    SpinEditRepeat->setValue(1);
    SpinEditRepeatInter->setRange(0, intervalMaximum);
    FillIntervalPeriodCombo(*cmbInterval, 0);
    lblRepeatInter->setEnabled(false);
    SpinEditRepeatInter->setEnabled(false);
    cmbInterval->setEnabled(false);
    connect(SpinEditRepeat, &QSpinBox::valueChanged, this, [this] {
        ApplyDispenses();
        Changed();
    });
    connect(SpinEditRepeatInter, &QSpinBox::valueChanged, this, [this](int interval) {
        FillIntervalPeriodCombo(*cmbInterval, interval);
        Changed();
    });
    connect(cmbInterval, &QComboBox::currentIndexChanged, this, [this] {
        SetIntervalSpinLimit(*cmbInterval, *SpinEditRepeatInter);
        Changed();
    });
}

int TDispenseControls::Dispenses() const
{
    return SpinEditRepeat->value();
}

int TDispenseControls::Interval() const
{
    return SpinEditRepeatInter->value();
}

int TDispenseControls::PeriodKind() const
{
    // An empty or unselected combo box has index -1 and counts as no period.
    return cmbInterval->currentIndex() < 0 ? 0 : cmbInterval->currentData().toInt();
}

void TDispenseControls::SetEnabled(bool enabled)
{
    lblRepeat->setEnabled(enabled);
    SpinEditRepeat->setEnabled(enabled);
    // Enabling goes through ApplyDispenses, so with one dispense the interval controls stay
    // disabled.
    if (enabled)
        ApplyDispenses();
    else
        for (QWidget* control : {static_cast<QWidget*>(lblRepeatInter), static_cast<QWidget*>(SpinEditRepeatInter),
                                 static_cast<QWidget*>(cmbInterval)})
            control->setEnabled(false);
}

void TDispenseControls::ApplyDispenses()
{
    const bool several = SpinEditRepeat->value() > 1;
    lblRepeatInter->setEnabled(several);
    SpinEditRepeatInter->setEnabled(several);
    cmbInterval->setEnabled(several);
    if (several)
        SetIntervalSpinLimit(*cmbInterval, *SpinEditRepeatInter);
}

void TDispenseControls::Load(int dispenses, int interval, const QString& periodLetter)
{
    // A count of 0 or less loads as 1. Each setValue that changes a value runs its handler, so
    // OnChanged can be called during a load.
    SpinEditRepeat->setValue(qMax(1, dispenses));
    SpinEditRepeatInter->setValue(interval);
    if (interval > 0) {
        // Filled here as well because setValue emits nothing when the interval already had this
        // value. The period is chosen afterwards, among the entries as filled.
        FillIntervalPeriodCombo(*cmbInterval, interval);
        const int kind = TZVPrescriptionBase::PeriodKindFromLetter(periodLetter.left(1));
        if (!periodLetter.isEmpty())
            cmbInterval->setCurrentIndex(kind - 1);
    }
}

void TDispenseControls::LoadFrom(DataSet& row)
{
    // A null period becomes an empty letter, and Load then leaves the combo box's choice alone.
    const Field& period = row.FieldByName(Fields::kIterationIntervalPeriod);
    Load(row.FieldByName(Fields::kIteration).AsInteger(), row.FieldByName(Fields::kIterationInterval).AsInteger(),
         period.IsNull() ? QString() : period.AsString());
}

void TDispenseControls::WriteTo(DataSet& row) const
{
    if (Dispenses() <= 0) {
        row.FieldByName(Fields::kIteration).SetAsInteger(1);
        row.FieldByName(Fields::kIterationInterval).Clear();
        row.FieldByName(Fields::kIterationIntervalPeriod).Clear();
        return;
    }
    row.FieldByName(Fields::kIteration).SetAsInteger(Dispenses());
    if (Dispenses() > 1) {
        row.FieldByName(Fields::kIterationInterval).SetAsInteger(Interval());
        // Kind 0 has no period to convert, so the field is left untouched.
        if (PeriodKind() > 0)
            row.FieldByName(Fields::kIterationIntervalPeriod)
                .SetAsString(TZVPrescriptionBase::PeriodLetterFromKind(PeriodKind()));
    }
}

void TDispenseControls::WriteTo(TZVPrescTemplate& prescTemplate) const
{
    prescTemplate.SetIteration(qMax(1, Dispenses()));
    if (Dispenses() > 1) {
        prescTemplate.IterationInterval = Interval();
        if (PeriodKind() > 0)
            prescTemplate.IterationIntervalPeriod = TZVPrescriptionBase::PeriodLetterFromKind(PeriodKind());
    }
}

QString TDispenseControls::IntervalText() const
{
    // Empty unless there is an interval to tell: one dispense gives no text, while two dispenses
    // with interval 3 give "3 " and the chosen period's caption.
    if (Dispenses() <= 1 || PeriodKind() == 0)
        return QString();
    return QString::number(Interval()) + QLatin1Char(' ') + cmbInterval->currentText();
}

void TDispenseControls::Changed()
{
    // The callback is optional; without one a change is not reported.
    if (OnChanged)
        OnChanged();
}

} // namespace qor
