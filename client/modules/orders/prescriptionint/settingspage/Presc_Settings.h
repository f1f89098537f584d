#pragma once

#include "SubPagedSettingsFrame.h"

#include <array>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace qor {

class TGraphSettingsPage;
class TRegItem;
class TZVPrescSettings;

// "Prescription" in the settings dialog: "Prescription" (how a new prescription starts, the
// preselected drug register, reminders, what the overview shows, default and most iterations,
// what a new prescription adds) and "Graph" (the six bar colours). Values load at the first
// activation; OK writes them all when anything changed. A page closed after a change, saved or
// not, posts the module notification -1.
class TZVPrescSettingsFrame : public TSubPagedSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kChangedClosed = -1;

    explicit TZVPrescSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVPrescSettingsFrame() override;

    QString GetPageCaption(int index) const override;
    void SavePage() override;
    void CancelPage() override {}

    QCheckBox& RememberRegister() const { return *m_rememberRegister; }
    QComboBox& PreselectedRegister() const { return *m_register; }
    QSpinBox& DefaultIterations() const { return *m_defaultIterations; }
    QSpinBox& MaxIterations() const { return *m_maxIterations; }
    TGraphSettingsPage& GraphPage() const { return *m_graph; }
    // The check box of a Boolean setting by its object name ("chkUseSearch", ...); null for none.
    QCheckBox* CheckBox(const QString& name) const;

private:
    // A check box and the Boolean setting it shows.
    struct TBoolSetting {
        QCheckBox* box;
        bool (TZVPrescSettings::*get)() const;
        void (TZVPrescSettings::*set)(bool);
    };

    QWidget* BuildPrescriptionPage();
    QCheckBox* AddCheckBox(QWidget* parent, const QString& name, const QString& text, bool (TZVPrescSettings::*get)() const,
                           void (TZVPrescSettings::*set)(bool));
    TRegItem& SettingsItem() const;
    void Load() override;
    void MarkChanged() { SetModified(true); }

    QList<TBoolSetting> m_boolSettings;
    QCheckBox* m_rememberRegister = nullptr;
    QComboBox* m_register = nullptr;
    QSpinBox* m_defaultIterations = nullptr;
    QSpinBox* m_maxIterations = nullptr;
    TGraphSettingsPage* m_graph = nullptr;
    int m_registerId = 0;
};

// Installs the page's maker in the international module.
bool RegisterPrescSettingsPageFrames();

} // namespace qor
