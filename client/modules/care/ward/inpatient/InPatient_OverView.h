#pragma once

#include "InPatientOverviewBase.h"

class QComboBox;
class QRadioButton;

namespace qor {

// "Care episodes" in a casebook or patient administration: the open patient's stays at a chosen
// unit under "Current" and "Previous", by admission date descending or ascending.
class TfrmInPatientOverView : public TInPatientOverviewBase {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 119007;
    enum Column {
        colAdmitted,
        colDischarged,
        colLinks,
        colPlaced,
        colOutPatient,
        colAdmittedAt,
        colCause,
        colComment,
        colPatientID,
        colStayID,
        colVersion,
        kColumnCount
    };

    explicit TfrmInPatientOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    QComboBox& Units() const { return *m_cbSelectUnit; }
    QRadioButton& DateDescending() const { return *m_rbDateDesc; }
    QRadioButton& DateAscending() const { return *m_rbDateAsc; }

    // TZVFrame
    void InitializeFrame() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;

protected:
    bool BuildList() override;
    void PrintList() override;

private:
    QWidget* BuildSelectionPanel();
    int ChosenUnit() const;

    QComboBox* m_cbSelectUnit;
    QRadioButton* m_rbDateDesc;
    QRadioButton* m_rbDateAsc;
    int m_order = 0;
};

} // namespace qor
