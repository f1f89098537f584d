#pragma once

#include "NameValue.h"
#include "TalonLvFacade.h"
#include "TalonReferrals.h"
#include "ZVButtonsToolFrame.h"

#include <QDate>
#include <QPointer>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace qor {

class TZVTalonData;
class TfrmVersionInfo;

// The talon editor: a new talon (vsNew) or the current version of one (vsEdit, "TALONGUID"),
// with its codes, contacts, referral, comment, diagnoses and manipulations. A new talon, or one
// continued on another day than its start ("Continue", "StartDate"), counts one contact of the
// command's "ContactType" ("Emergency" also as emergency). Save validates, stores through the
// "TalonLv" facade, announces the row and notification 23 and closes; a refused save keeps the
// input.
// The user's choice of a payer that enables the insurer drops the insurer list down (the payer's
// change handler enables it first).
void OpenInsurersOnInsurerChoice(QComboBox& payer, QComboBox& insurer);

class TfrmTalonEdit : public TZVButtonsToolFrame {
    Q_OBJECT

public:
    static constexpr int kGeneralTab = 0;
    static constexpr int kAdditionalTab = 1;

    explicit TfrmTalonEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmTalonEdit() override;

    QTabWidget& Pages() const { return *m_pages; }
    QToolButton& SaveButton() const { return *m_btnSave; }
    QTreeWidget& Diagnoses() const { return *m_diagnoses; }
    QTreeWidget& Manipulations() const { return *m_manipulations; }
    // Shown for a stored talon only.
    QLabel& SerieLabel() const { return *m_labelSerie; }
    QLabel& NumberLabel() const { return *m_labelNumber; }
    TfrmVersionInfo& VersionInfo() const { return *m_versionInfo; }

    // Appends a diagnosis row and makes it the focused one.
    void AddDiagnosis(const QString& code, const QString& name, bool main, bool complication);
    // A new-with-data notice: from the diagnosis module, each diagnosis of its module message
    // that is not a chronic contact diagnosis and whose code is not listed yet is appended (main
    // for type "M"). Other senders, and text that is no module message, change nothing.
    void ReceiveNewWithData(TModuleID sender, const QString& text);
    // Adds one to the count of the manipulation, appending it when it is not listed.
    void AddManipulation(const QString& code, const QString& name);
    // The first failing check's warning shown, its tab chosen and control focused; false then.
    bool ValidateTalon();

    // TZVFrame
    void InitializeFrame() override;
    void LoadUserSettings(TRegItem& item) override;
    // False when the validation fails or the number dialog is left; facade failures raise.
    bool Save() override;
    // 21: the patient's talon attributes were saved and are read again.
    void DoModuleNotify(int value) override;

private:
    // The module told that an editor is open, until this one goes.
    QPointer<TZVTalonData> m_module;
    struct Check {
        bool passed;
        QString message;
        QWidget* focus;
        int tab;
    };

    void BuildControls();
    bool HasDiagnosisCode(const QString& code) const;
    QWidget* BuildGeneralPage();
    QWidget* BuildAdditionalPage();
    QComboBox* AddCombo(const QString& name, const QString& hint, int tab, const INameValuePtr& table);
    void InitFromCommand();
    // The new talon's four recordsets, its list starting with the patient's contact diagnoses of
    // the working date, main ones first, then the newest.
    void NewTalon();
    // The diagnosis chosen in the patient's diagnoses dialog appended.
    void FindPatientDiagnosis();
    void LoadTalon();
    // Territory, payer, insurer and patient groups from the patient's talon attributes; without
    // any, the user is offered to enter them.
    void LoadPatientTalonInfo();
    void ApplyNewTalonDefaults();
    // The chosen preset fills the referring physician's code, speciality and unit.
    void ApplyReferralPreset(int index);
    void CountContact(int contactType, bool emergency);
    // The manipulations checked in the picker added to the list.
    void PickManipulations();
    // The speciality code at the user's default speciality index.
    QString DefaultSpecialityCode() const;
    void UpdateInsuranceEnabled();
    void UpdateButtons() override;
    void SomethingChanged();
    void SaveClicked();
    // The series and number labels and the version strip, for a stored talon only.
    void ShowStoredTalonInfo(bool stored);
    Check FirstFailingCheck() const;
    void WriteTalon();
    void StoreTalon();
    int ForwardType() const;
    int EpisodeDays() const;
    std::optional<QDate> EndDate() const;

    QToolButton* m_btnSave;
    QTabWidget* m_pages;
    QDateEdit* m_dateStart;
    QDateEdit* m_dateEnd;
    QComboBox* m_comboAssistance;
    QComboBox* m_comboEpisode;
    QComboBox* m_comboPayer;
    QComboBox* m_comboInsurance;
    QComboBox* m_comboTerritory;
    QComboBox* m_comboSpeciality;
    QComboBox* m_comboUnitType;
    QComboBox* m_comboSenderSpeciality;
    QComboBox* m_comboSender;
    QLineEdit* m_editSenderCode;
    QLineEdit* m_editSenderUnit;
    std::array<QRadioButton*, 4> m_referral{};
    std::array<QSpinBox*, 3> m_totals{};
    std::array<QSpinBox*, 3> m_emergencies{};
    QTreeWidget* m_diagnoses;
    QTreeWidget* m_manipulations;
    QTreeWidget* m_patientGroups;
    QPlainTextEdit* m_memoComment;
    QToolButton* m_buttonNewDiagnose;
    QLabel* m_labelSerie;
    QLabel* m_labelNumber;
    TfrmVersionInfo* m_versionInfo;

    QString m_talonId;
    int m_dataRowId = -1;
    QString m_serie = QStringLiteral("01");
    int m_careType = 0;
    int m_careReason = 0;
    int m_specCode = kDefaultSpecialityIndex;
    int m_unitType = 0;
    TalonLvFacade::Talon m_talon;
    QList<TTalonReferral> m_referralPresets;

    static constexpr int kDefaultSpecialityIndex = 15;
};

} // namespace qor
