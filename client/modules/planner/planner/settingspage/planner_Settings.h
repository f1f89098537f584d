#pragma once

#include "ZVSettingsFrame.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

namespace qor {

class TRegItem;
class TZVPlannerSettings;

// What the planner settings page asks of the planner module.
class IPlannerSettingsPageHost {
public:
    virtual ~IPlannerSettingsPageHost() = default;
    // The planner's settings item of the user.
    virtual TRegItem& SettingsRoot() = 0;
    virtual QStringList StoredViewNames() = 0;
    // Each writes the named views at once; false for a name no view has.
    virtual bool RenameStoredView(const QString& name, const QString& newName) = 0;
    virtual bool DeleteStoredView(const QString& name) = 0;
    // The modules of "My work" an appointment can be sent to: caption and module id.
    virtual QList<std::pair<QString, int>> MyWorkModules() = 0;
};

// "Planner" in the settings dialog, three sub-pages: what a double click does and where
// appointments are sent, when patients are marked arrived or notified ("Planner"); the working
// day, default time scale, patient display and appointment texts ("Visual Appearance"); the
// named views to rename and delete ("Saved views").
class TZVplannerSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT
public:
    static constexpr int kPlannerHelpContext = 116006;
    static constexpr int kViewsHelpContext = 116007;
    // Posted with 1039 once the settings were saved.
    static constexpr int kSettingsSavedNotice = -3;

    explicit TZVplannerSettingsFrame(IPlannerSettingsPageHost& host, QWidget* owner = nullptr,
                                     TZVBusDispatcher& bus = ApplicationBus());
    ~TZVplannerSettingsFrame() override;

    QString GetPageCaption(int index) const override;
    void SelectSubPage(int index) override;
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    QWidget* BuildPlannerPage();
    QWidget* BuildAppearancePage();
    QWidget* BuildViewsPage();
    void LoadValues();
    void SaveValues();
    void SetMacroModuleCaption(const QString& name);
    void SetTimeScaleIndex(int index);
    void MacroModuleChanged();
    void ViewRenamed(QListWidgetItem* item);
    void DeleteClicked();

    IPlannerSettingsPageHost& m_host;
    std::unique_ptr<TZVPlannerSettings> m_settings;
    QList<QWidget*> m_subPages;
    QButtonGroup* m_doubleClick;
    QRadioButton* m_sendToModule;
    QComboBox* m_macroModule;
    QCheckBox* m_arrivedOnCasebook;
    QCheckBox* m_arrivedOnSend;
    QCheckBox* m_notifiedByDefault;
    QTimeEdit* m_workDayStart;
    QTimeEdit* m_workDayEnd;
    QLineEdit* m_timeScaleText;
    QSpinBox* m_timeScale;
    QButtonGroup* m_codeDisplay;
    QCheckBox* m_showWhy;
    QCheckBox* m_showToDo;
    QCheckBox* m_showAge;
    QCheckBox* m_grayOtherUnit;
    QListWidget* m_views;
    QPushButton* m_delete;
    QStringList m_viewNames;
    bool m_filling = false;
};

} // namespace qor
