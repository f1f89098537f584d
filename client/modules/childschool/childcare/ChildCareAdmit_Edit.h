#pragma once

#include "ChildCare_EditBase.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace qor {

class TZVDropDownMonthCalendar;

// A group of "Yes", "No" and "Unknown" for a fact that may be unknown (null).
class TThreeStateGroup {
public:
    TThreeStateGroup(QWidget* owner, const QString& name, const QString& caption);

    QGroupBox& Box() const { return *m_box; }
    // Null for "Unknown".
    QVariant Value() const;
    void SetValue(const QVariant& value);
    QRadioButton& Button(int index) const { return *m_buttons[index]; }

private:
    QGroupBox* m_box;
    QRadioButton* m_buttons[3];
};

// The editor of an admission to child health care: the date of registration, the neonatal facts,
// the child's place among its siblings, foster and adoption, the PKU date and, once "Discharged"
// is checked, the discharge date and the school the child goes to.
class TfrmChildCareAdmitEdit : public TfrmChildCareEditBase {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 123009;
    enum TFact { fNeonatalPeriod, fNeonatalWard, fOAERight, fOAELeft, kFactCount };

    explicit TfrmChildCareAdmitEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmChildCareAdmitEdit() override;

    QCheckBox& Discharged() const { return *m_chkDischarge; }
    QCheckBox& Adopted() const { return *m_chkAdopted; }
    QCheckBox& Foster() const { return *m_chkFoster; }
    QLineEdit& ChildOrder() const { return *m_txtChildOrder; }
    TZVDropDownMonthCalendar& PKUDate() const { return *m_ddcalPKU; }
    TThreeStateGroup& Fact(TFact fact) const { return *m_facts[fact]; }

    // TZVFrame
    bool Save() override;

protected:
    void NewRecord() override;
    void LoadControls(const DataSet& row) override;
    void FillEntryList() override;
    void AfterInitialize() override;

private:
    void DisableDischarge();
    void DischargeClicked();
    void ChildOrderLeft();

    QCheckBox* m_chkDischarge;
    QCheckBox* m_chkAdopted;
    QCheckBox* m_chkFoster;
    QLineEdit* m_txtChildOrder;
    TZVDropDownMonthCalendar* m_ddcalPKU;
    std::unique_ptr<TThreeStateGroup> m_facts[kFactCount];
};

} // namespace qor
