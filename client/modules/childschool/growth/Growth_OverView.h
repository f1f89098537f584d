#pragma once

#include "ZVDataRowOverview.h"

#include <QHash>

class QRadioButton;

namespace qor {

class TZVTreeListRow;

// "Growth": every growth row of the patient under "Growth data" with its age, weight difference
// to the previous visit, BMI and IsoBMI category, then the parents' data under "Parent data".
// Which columns show follows the child's age, sex and the user's IsoBMI setting. Opens the chart,
// the parents' data dialog and the settings; prints the list ("Growth_List1") or the checked
// rows' cards ("Growth_Card1"). Sorted by date, descending or ascending.
class TfrmGrowthOverView : public TZVDataRowOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 15001;
    enum Column {
        colDate,
        colAge,
        colHeight,
        colWeight,
        colDifference,
        colBmi,
        colIsoBmi,
        colHeadCirc,
        colPubicHair,
        colBreastGrowth,
        colMenarcheDate,
        colTestisLeft,
        colTestisRight,
        colBack,
        colInit,
        colSign,
        colVersion,
        colComment,
        colUnitID,
        colPatientID,
        colCreatedBy,
        colCreated,
        colDeleted,
        colJournalTypeID,
        colSignedBy,
        colSignedDate,
        colDataRowID,
        colOwnedBy,
        colMenarche,
        kColumnCount
    };

    explicit TfrmGrowthOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override;

    // The sort order's "Date ascending".
    QRadioButton& Ascending() const;
    // The list again and the IsoBMI setting applied, as after the parents' data were saved.
    void RefreshAll();

protected:
    std::unique_ptr<DataSet> FetchRows() override;
    void AddLine(DataSet& rows) override;
    void LinesAdded() override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;

private:
    // The patient's whole years of age today; -1 without an age text.
    int PatientAge() const;
    void SetupColumns();
    void ApplyIsoBmiSetting();
    void SetColumnsVisible(std::initializer_list<int> columns, bool visible);
    void AddMeasures(TZVTreeListRow& line, DataSet& rows);
    void AddParentRows();

    TZVTreeListRow* m_growthGroup = nullptr;
    std::unique_ptr<DataSet> m_parents;
    QHash<int, QString> m_differences;
};

} // namespace qor
