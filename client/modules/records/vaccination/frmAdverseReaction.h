#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qor {

class TZVDropDownMonthCalendar;

// The adverse-reaction dialog of the vaccination overview: the dose's vaccine, lot number,
// manufacturer and injection number, the report date and the description. Unticking "Active"
// removes the report: the caller clears both fields.
class TfrmReaction : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmReaction(QWidget* owner = nullptr);

    // Each shown in its label, visible only when not empty.
    void SetVaccine(const QString& text);
    void SetLotNumber(const QString& text);
    void SetManufacturer(const QString& text);
    void SetInjectionNumber(const QString& text);
    // A null date leaves today; an empty comment the empty memo.
    void SetReportDate(const QDate& date);
    void SetComment(const QString& comment);

    bool Active() const;
    QDate ReportDate() const;
    QString Comment() const;

private:
    void SetValue(QLabel* label, const QString& text);
    void ActiveClicked();

    QLabel* m_lblDataVaccine;
    QLabel* m_lblDataLot;
    QLabel* m_lblDataManu;
    QLabel* m_lblDataInjNr;
    TZVDropDownMonthCalendar* m_calReportDate;
    QPlainTextEdit* m_memReportComment;
    QCheckBox* m_chkActive;
};

} // namespace qor
