#pragma once

#include "LabWatchFrame.h"

class QCheckBox;
class QDateEdit;

namespace qor {

// "Lab tracking - Results": the unit's results dated in the period of "From:" and "To:", under
// "Not signed" and "Signed", newest or oldest first; a pathological result is marked in the
// highlight colour. Changing a date reads the facade again at the next refresh.
class TfrmLabResultWatch : public TLabWatchFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 4013;
    enum TColumn {
        colDate = 0,
        colPrio,
        colLab,
        colPatient,
        colInit,
        colSign,
        colDataRowID,
        colJournalTypeID,
        colPatientID,
        colVersion,
        kColumnCount
    };

    explicit TfrmLabResultWatch(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    // "ResultWatchSort" of the lab module's settings.
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;

    QDateEdit* CalFrom() const { return m_calFrom; }
    QDateEdit* CalTo() const { return m_calTo; }

protected:
    std::unique_ptr<DataSet> Load(const FacadeSession& session) override;
    void AddRows(DataSet& rows) override;
    void AddEditParams(TZVParamList& params) override;
    bool OnlyPathological() const override;

private:
    QDateEdit* m_calFrom;
    QDateEdit* m_calTo;
    QCheckBox* m_onlyPathological;
};

} // namespace qor
