#pragma once

#include "InPatientOverviewBase.h"

#include <QDateTime>

class QComboBox;
class QDateTimeEdit;
class QRadioButton;

namespace qor {

class DataSet;
class TZVInPatientSettings;

// The ward board in "My work": the stays of a unit at a date, optionally of one care provider,
// grouped into in-patients and outpatients at the unit or placed at other units, and within each
// group by ward. Its six optional columns follow the user's settings.
class TfrmInPatientOverViewUser : public TInPatientOverviewBase {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 119001;
    enum Column {
        colPatient,
        colRemittedHere,
        colReserved,
        colLinks,
        colRoom,
        colBed,
        colRemittedFrom,
        colCareProvider,
        colCause,
        colComment,
        colStartDate,
        colEndDate,
        colUnitName,
        colStayID,
        colVersion,
        colPatientID,
        kColumnCount
    };

    explicit TfrmInPatientOverViewUser(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    QComboBox& Units() const { return *m_cbSelectUnit; }
    QComboBox& CareProviders() const { return *m_cbSelectCareliable; }
    QDateTimeEdit& BoardDate() const { return *m_ddSelectDate; }
    QRadioButton& SortByName() const { return *m_rbSortByName; }
    QRadioButton& SortByRoomAndBed() const { return *m_rbSortByRoomAndBed; }
    int ChosenUnit() const { return m_unitId; }
    int CareProviderFilter() const { return m_careProviderId; }

    // TZVFrame
    void InitializeFrame() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void DoModuleNotify(int value) override;

protected:
    bool BuildList() override;
    void PrintList() override;
    void OpenCasebook() override;

private:
    QWidget* BuildSelectionPanel();
    void ApplySettings(const TZVInPatientSettings& settings);
    void RefillCareProviders();
    void CareProviderChosen();
    void UnitChosen();
    void DateChanged();
    void AddStayRow(const DataSet& stays);

    QComboBox* m_cbSelectUnit;
    QComboBox* m_cbSelectCareliable;
    QDateTimeEdit* m_ddSelectDate;
    QRadioButton* m_rbSortByName;
    QRadioButton* m_rbSortByRoomAndBed;
    QDateTime m_boardDate;
    int m_unitId = 0;
    int m_careProviderId = 0;
    int m_sortMyWork = 0;
    bool m_preSelectMyself = false;
};

} // namespace qor
