#pragma once

#include "CertificateRules.h"
#include "ZVDataRowEditFrame.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace qor {

class TFrameCertificateDiagnosis;
class TZVCustomDropDownMonthCalendar;
class TZVSickLeaveLvData;

// Writes a Latvian sick-leave certificate (vsNew), extends one (vsNew with "Extend": a new
// certificate of the same chain starting the day after the extended one ends) or changes one
// (vsEdit, with the note strip). Form A allows a period of at most kFormADays days from the
// first day and the reasons up to "Other"; form B any period, every reason, the child and the
// referral. A new form A certificate is stored once per employer chosen; "Print" prints what
// was stored.
class TfrmSickLeaveLvEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 29002;

    explicit TfrmSickLeaveLvEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmSickLeaveLvEdit() override;

    void InitializeFrame() override;
    // Checks the certificate, stores it (once per chosen employer) and prints the stored ones
    // when "Print" is checked; false, with nothing stored, when a check fails.
    bool Save() override;

    bool IsExtension() const { return m_extension; }
    bool IsFormA() const { return m_formType == QLatin1String("A"); }

protected:
    void LoadUserSettings(TRegItem& item) override;
    void ShowRow(const DataSet& row) override;
    void StoreRow(DataSet& row) override;
    void StartNew() override;

private:
    struct TSavedCertificate {
        QString employer;
        int dataRowId = 0;
    };

    void BuildControls();
    QGroupBox* BuildFormGroup();
    QGroupBox* BuildReizeGroup();
    QGroupBox* BuildWorkStatusGroup();
    QGroupBox* BuildReasonGroup();
    QGroupBox* BuildPeriodGroup();
    QGroupBox* BuildReferralGroup();
    void ConnectModifying();
    TZVSickLeaveLvData& SickLeaveModule() const;
    void LoadDiagnosisLists();

    void ShowLoaded(const DataSet& row);
    void ShowNew();
    void ApplyExtensionRules(const DataSet& row);
    void SetFormType(bool formB);
    void SetCause(int cause, bool byUser);
    void UpdateReizeControls();
    void FirstDayChanged();
    void StartDateChanged();
    void PreliminaryDiagnosisChanged();
    void UpdateStartDateRange();
    void UpdateEndDateRange();
    void ApplyRange(TZVCustomDropDownMonthCalendar& picker, const TDateRange& range);
    // Tab or Enter in a date picker with "+n" or "-n": true when the key is taken.
    bool TakeRelativeDate(TZVCustomDropDownMonthCalendar& picker);
    void ChooseChild();

    // -1 without a current employer, else the number chosen.
    int ChooseEmployers(QList<TCertificateEmployer>& chosen);
    bool ValidateSickLeave(int employerCount);
    bool Ask(const QString& question) const;
    TCertificatePeriod Period() const;
    // Stores the certificate; its DataRowID, 0 when nothing was stored. Signs it when asked.
    int Store(DataSet& certificate);
    std::unique_ptr<DataSet> NewCertificateLike(const DataSet& values) const;
    void PrintSaved(const QList<TSavedCertificate>& saved);

    bool eventFilter(QObject* watched, QEvent* event) override;

    QCheckBox* m_cbPrint;
    QRadioButton* m_radioLapaA;
    QRadioButton* m_radioLapaB;
    QRadioButton* m_radioFirstSickLeave;
    QRadioButton* m_radioContinuation;
    QLineEdit* m_cxMaskRegNumber;
    QComboBox* m_cxComboContinueLapa;
    QLabel* m_labelRecno;
    QLabel* m_labelRecnoValue;
    QList<QRadioButton*> m_workStatus;
    QList<QRadioButton*> m_reasons;
    QLabel* m_labelChildName;
    QLineEdit* m_cxTextChildName;
    QLabel* m_labelChildNumber;
    QLineEdit* m_cxMaskChildNumber;
    QWidget* m_buttonGetChild;
    TFrameCertificateDiagnosis* m_frameDiagnosis1;
    TFrameCertificateDiagnosis* m_frameDiagnosis2;
    TZVCustomDropDownMonthCalendar* m_dateFirstDay;
    TZVCustomDropDownMonthCalendar* m_dateStartDate;
    TZVCustomDropDownMonthCalendar* m_dateEndDate;
    QGroupBox* m_groupReferral;
    TZVCustomDropDownMonthCalendar* m_dateForwardDate;
    QPlainTextEdit* m_cxMemoForward;
    QPlainTextEdit* m_cxMemoComment;

    QString m_formType = QStringLiteral("A");
    int m_workStatusValue = kWorkStatusCannotDecide;
    int m_cause = kCauseOther;
    bool m_extension = false;
    bool m_ownerIsCareProvider = false;
    bool m_formBChosenBefore = false;
    bool m_savePrint = true;
    bool m_warnNoDiagnosis = true;
    bool m_warnNoEmployer = true;
    bool m_applyingFirstDay = false;
    bool m_switchingFormType = false;
    int m_originDataRowId = 0;
    int m_sequence = 0;
    int m_employerId = 0;
    QString m_employerName;
};

// Installs the editor as the module's mcNew and mcEdit frame; true once done.
bool RegisterSickLeaveLvEditFrame();

} // namespace qor
