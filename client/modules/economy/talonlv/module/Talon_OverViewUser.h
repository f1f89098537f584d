#pragma once

#include "DialogService.h"
#include "ZVSlideFrame.h"

#include <QDate>

class QDateEdit;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVTreeList;
class TZVTreeListRow;
class TZVTalonSettings;
class XmlDocument;

// The day a talon started on startDate is closed: today while that is within 30 days of the
// start, else the 30th day after it.
QDate TalonCloseDate(const QDate& startDate, const QDate& today);

// "Talon" in "My work": the unit's current talons under "Open", "Passed 30 days" and "Closed", or
// its sent talons of a period; the marked talons of one group are closed, deleted or reported to
// the health agency, as a file or through the outbox.
class TfrmTalonOverViewUser final : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn {
        colDate,
        colVersion,
        colJournalTypeID,
        colPatientID,
        colTalonID,
        colOwnedBy,
        colStartDate,
        colEndDate,
        colDiagnosis,
        colPatient,
        colAge,
        colCreatedBy,
        colComment,
        kColumnCount
    };
    static constexpr int kOpenGroup = 10001;
    static constexpr int kPassedGroup = 10002;
    static constexpr int kClosedGroup = 10003;

    explicit TfrmTalonOverViewUser(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmTalonOverViewUser() override;

    void InitializeFrame() override;
    void Print() override {}
    void RefreshData() override { Reload(); }
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void DoModuleNotify(int value) override;

    TZVTreeList& List() const { return *m_list; }
    QRadioButton& SentView() const { return *m_viewSent; }
    QDateEdit& DateFrom() const { return *m_dateFrom; }
    QDateEdit& DateTo() const { return *m_dateTo; }
    QToolButton& Button(const char* name) const;
    bool SavesToFile() const { return m_saveToFile; }
    const QString& InitialPath() const { return m_initialPath; }
    int ReportAddressID() const { return m_addressId; }

    void Reload();
    void MarkAll();
    void UnmarkAll();
    void CloseTalons();
    void DeleteTalons();
    void ViewTalon();
    void ShowPatientInfo();
    // Reports the marked talons (else the focused one) as the user chooses in "Report talon", then
    // marks them reported.
    void SendTalons();
    // The care provider's unit and user codes in the report code systems; false, after the
    // warning, when one has not its length.
    bool CheckReportCodes();

protected:
    void DoDataRowChanged(TModuleID, int) override { Reload(); }
    void DoDataRowAdded(TModuleID, int) override { Reload(); }
    void DoWorkForChanged(const TZVParty*) override { UpdateButtons(); }
    void DoStyleChanged(TModuleID moduleID) override;

private:
    QWidget* BuildOptions();
    void SetupColumns();
    void LoadTalons();
    void AddTalonRow(TZVTreeListRow* group, const DataSet& rows);
    void UpdateButtons();
    void ShowPreview();
    const TZVTreeListRow* FocusedRow() const;
    QString FocusedTalonID() const;
    QList<const TZVTreeListRow*> MarkedRows() const;
    // The marked talon rows, else the focused one, once the user agreed to the question (%1: how many).
    QList<const TZVTreeListRow*> ConfirmedRows(const QString& manyQuestion, const QString& oneQuestion,
                                               MsgDlgBtn defaultButton) const;
    // The accounting export of the listed talons written to the file or put into the outbox.
    void ReportTalons(const XmlDocument& talons);
    void ReadAgencySettings(const TZVTalonSettings& settings);

    TZVTreeList* m_list;
    TfrmPreViewRich* m_preview;
    QRadioButton* m_ascending = nullptr;
    QRadioButton* m_viewSent = nullptr;
    QDateEdit* m_dateFrom = nullptr;
    QDateEdit* m_dateTo = nullptr;
    bool m_saveToFile = true;
    QString m_initialPath;
    int m_addressId = 0;
    QString m_reportNamespace;
    QString m_schemaLocation;
    QString m_userCode;
    QString m_unitCode;
};

} // namespace qor
