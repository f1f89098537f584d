#pragma once

#include "EconomySettings.h"
#include "ZVSettingsFrame.h"

#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

namespace qor {

class IFrameDataServices;

// "Cash register" in the settings dialog: per economy module of the user's unit the display of
// a new payment, the defaults of the payment dialog and configure mode (as far as the user's
// administrator level and the module's reqAdminLevel allow). Values load at the first
// activation and for every module chosen; OK writes them into the chosen module's settings and
// tells the open cash register views.
class TZVEconomySettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    enum { spDisplay, spAddingArticles };

    // The module to show first (0: the first) and the administrator level configure mode needs:
    // 0 everybody, 1 local administrators, else system administrators.
    TZVEconomySettingsFrame(IFrameDataServices& frameData, TRegItem& settingsTree, int adminLevel, int ecModuleId,
                            int reqAdminLevel, QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    QString GetPageCaption(int index) const override;
    void SelectSubPage(int index) override;
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

    // The module whose values are shown, 0 for none.
    int EcModuleID() const;
    void SelectModule(int index);

private:
    QCheckBox* AddSwitch(QWidget& group, const QString& caption, const QString& name, TEconomySwitch which);
    void LoadValues();

    IFrameDataServices& m_frameData;
    TRegItem& m_settingsTree;
    int m_adminLevel;
    int m_requestedModule;
    int m_reqAdminLevel;
    bool m_loading = false;
    QComboBox* m_modules;
    QWidget* m_display;
    QWidget* m_adding;
    QComboBox* m_patientDialogue = nullptr;
    QLabel* m_adminInfo = nullptr;
    QCheckBox* m_configureMode = nullptr;
    std::map<TEconomySwitch, QCheckBox*> m_switches;
};

// Installs the page as the economy module's settings frame.
bool RegisterEconomySettingsFrame();

} // namespace qor
