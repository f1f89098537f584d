#pragma once

#include "ZVDataRowEditFrame.h"

#include <QDateTime>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;

namespace qor {

class TZVDropDownMonthCalendar;
class TGrowthTimeCombo;

// One growth measurement (vsNew a new row, vsEdit the newest version, older ones picked in the
// strip): date and time of a new row (the time list offers the day's bookings and contacts),
// height, weight, head circumference with the BMI, the puberty section and a comment. Without
// the US chart the puberty section shows from 6 years and the BMI from 2; a boy's stage is the
// genital growth with the testis volumes in the menarche rows, a girl has no testis fields. With
// the US chart installed the puberty section is hidden and saving keeps its stored values.
class TfrmGrowthEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 15002;

    explicit TfrmGrowthEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmGrowthEdit() override;

    void InitializeFrame() override;
    // A new row with Use time and a time that is no time shows "%s is not a valid time format"
    // and stores nothing.
    bool Save() override;

protected:
    void ShowRow(const DataSet& row) override;
    void StoreRow(DataSet& row) override;
    // Delete clears a stage's mark.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void ConnectChanges();
    void LayoutForPatient();
    void SetPubertyVisible(bool visible);
    void MoveTestisIntoMenarcheRows();
    void SetInitialState();
    void UpdateBMI();
    void FillTimeList();
    void AddTimeItems(const QString& heading, DataSet& entries);
    void TimeListChosen(int index);
    bool VerifyTime();
    void TimeTextChanged();
    std::optional<QTime> TimeOfText() const;
    QDateTime NewRowDate() const;
    void StorePuberty(DataSet& row) const;

    QGridLayout* m_grid;
    TZVDropDownMonthCalendar* m_date;
    QCheckBox* m_useTime;
    TGrowthTimeCombo* m_timePic;
    QTimeEdit* m_timeEdit;
    QLineEdit* m_height;
    QLineEdit* m_weight;
    QLineEdit* m_head;
    QLabel* m_bmiLabel;
    QLineEdit* m_bmi;
    QLabel* m_pubicLabel;
    QComboBox* m_pubic;
    QComboBox* m_phStatus;
    QLabel* m_breastLabel;
    QComboBox* m_breastGenital;
    QComboBox* m_bgStatus;
    QLabel* m_backLabel;
    QComboBox* m_back;
    QLabel* m_menarcheLabel;
    QCheckBox* m_menarche;
    TZVDropDownMonthCalendar* m_menarcheDate;
    QLabel* m_testisLeftLabel;
    QLineEdit* m_testisLeft;
    QLabel* m_testisRightLabel;
    QLineEdit* m_testisRight;
    QPlainTextEdit* m_comment;
};

} // namespace qor
