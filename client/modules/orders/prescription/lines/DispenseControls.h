#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QSpinBox;

namespace qor {

class DataSet;
class TZVPrescTemplate;

// The dispensing of a form line: "Dispenses:" with the interval and its period, which are
// enabled from two dispenses on. OnChanged runs after every change by the prescriber; a typed
// number of dispenses outside 1 to 99 shows outOfRangeText as an error.
class TDispenseControls : public QObject {
    Q_OBJECT

public:
    TDispenseControls(QWidget* parent, int intervalMaximum, const QString& outOfRangeText);

    QLabel* lblRepeat;
    QSpinBox* SpinEditRepeat;
    QLabel* lblRepeatInter;
    QSpinBox* SpinEditRepeatInter;
    QComboBox* cmbInterval;

    std::function<void()> OnChanged;

    int Dispenses() const;
    int Interval() const;
    // 0 while no period is chosen.
    int PeriodKind() const;

    void SetEnabled(bool enabled);
    // The interval controls follow the number of dispenses.
    void ApplyDispenses();
    // A stored dispensing: the period list is filled for the interval and, with a letter, its
    // period chosen.
    void Load(int dispenses, int interval, const QString& periodLetter);
    // The same from Iteration, IterationInterval and IterationIntervalPeriod of a form drug row.
    void LoadFrom(DataSet& row);
    // Iteration, IterationInterval and IterationIntervalPeriod of a form row: one dispense keeps
    // the row's interval; none writes one dispense without an interval.
    void WriteTo(DataSet& row) const;
    void WriteTo(TZVPrescTemplate& prescTemplate) const;
    // The interval, a blank and the period's text; empty below two dispenses or without a period.
    QString IntervalText() const;

private:
    void Changed();
};

} // namespace qor
