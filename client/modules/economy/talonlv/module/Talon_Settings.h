#pragma once

#include "FacadeOp.h"
#include "TalonReferrals.h"
#include "ZVSettingsFrame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace qor {

class TRegItem;

// "Talon" in the settings dialog, three sub-pages: "Client" (the user's defaults of a new talon,
// the series, the talon dialog, the default contact type), "Report" (file or outbox, the health
// agency's namespace and schema location, and for a system administrator the code systems of the
// talon reports) and "Referral" (the referral
// presets). Loaded on the first activation; OK writes the settings, the presets and the code
// systems and announces notification 22.
class TZVTalonSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    enum class TReferralEdit { None, New, Edit };

    explicit TZVTalonSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVTalonSettingsFrame() override;

    QString GetPageCaption(int index) const override;
    void SelectSubPage(int index) override;
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

    const QList<TTalonReferral>& Referrals() const { return m_referrals; }
    // The shown sub-page.
    QWidget* CurrentTab() const;

private:
    QWidget* BuildClientTab();
    QWidget* BuildReportTab();
    QWidget* BuildReferralTab();
    void LoadPage();
    void LoadCodeSystems();
    TRegItem& TalonItem() const;
    void SetDirty();
    void ShowReferral();
    void EnableReferralFields(bool enable);
    void ValidateReferralFields();
    void SaveReferral();
    void DeleteReferral();
    void WarnOfMissingCodeSystems();
    void SaveCodeSystems();

    QStackedWidget* m_tabs;
    QComboBox* m_comboCareType;
    QComboBox* m_comboEpisode;
    QComboBox* m_comboSpeciality;
    QComboBox* m_comboUnitType;
    QLineEdit* m_editUserSerie;
    QCheckBox* m_checkAutoPopup;
    QList<QRadioButton*> m_contactTypes;
    QRadioButton* m_radioToFile;
    QRadioButton* m_radioToOutbox;
    QLineEdit* m_editReportNamespace;
    QLineEdit* m_editReportSchemaLocation;
    QWidget* m_adminGroup;
    QComboBox* m_comboUserCode;
    QComboBox* m_comboUnitCode;
    QListWidget* m_listReferral;
    QLineEdit* m_editAlias;
    QLineEdit* m_editCode;
    QComboBox* m_comboSenderSpeciality;
    QLineEdit* m_editUnitCode;
    QPushButton* m_buttonSaveReferral;
    QList<TTalonReferral> m_referrals;
    TReferralEdit m_referralEdit = TReferralEdit::None;
    FacadeDataSet m_codeSystems;
};

} // namespace qor
