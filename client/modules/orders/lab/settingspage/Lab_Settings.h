#pragma once

#include "ZVSettingsFrame.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace qor {

class TZVLabSettings;

// "Lab" in the settings dialog: the navigator items, the result overview's default view and
// expansion, where the recent mini panel and a new result start, how the register opens, and
// printing and sending a new order on save. Values load at the first activation; OK writes the
// changed ones and tells the lab module (notification 1).
class TZVLabSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 4006;
    static constexpr int kSettingsSaved = 1;

    explicit TZVLabSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

    QComboBox& ResultView() const { return *m_resView; }
    QSpinBox& NodesToExpand() const { return *m_expand; }

private:
    using TFlagGetter = bool (TZVLabSettings::*)() const;
    using TFlagSetter = void (TZVLabSettings::*)(bool);

    TZVLabSettings Settings() const;
    void BindFlag(QCheckBox* box, TFlagGetter get, TFlagSetter set);
    // The pair of radio buttons of one flag: whenTrue is checked when the flag is set.
    void BindChoice(QRadioButton* whenTrue, QRadioButton* whenFalse, TFlagGetter get, TFlagSetter set);
    void BindSettings();
    QWidget* Group(const QString& caption, const QList<QWidget*>& controls);

    QCheckBox* m_navOrder;
    QCheckBox* m_navResult;
    QComboBox* m_resView;
    QSpinBox* m_expand;
    QRadioButton* m_order;
    QRadioButton* m_result;
    QRadioButton* m_simple;
    QRadioButton* m_full;
    QRadioButton* m_analyses;
    QRadioButton* m_groups;
    QCheckBox* m_groupsCollapsed;
    QCheckBox* m_savePrint;
    QCheckBox* m_saveSend;
};

} // namespace qor
