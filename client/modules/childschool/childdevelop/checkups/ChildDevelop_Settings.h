#pragma once

#include "ChildDevelopmentSettings.h"
#include "SettingsFrameChildDevelop.h"
#include "ZVSettingsFrame.h"

#include <QPointer>
#include <map>

class QComboBox;
class QPushButton;
class QScrollArea;

namespace qor {

// "Child development" in the settings dialog: the user's default values of the check-up chosen
// in "Choose examination". Values move into the page's cache whenever another examination is
// chosen; OK writes the lists of the examinations shown on the page, and only when something
// changed. Cancel writes nothing. A stored list that cannot be read is reported and shows the
// built-in defaults.
class TZVChildDevelopSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 25006;

    explicit TZVChildDevelopSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

    QComboBox& Examination() const { return *m_examination; }
    QPushButton& ResetButton() const { return *m_reset; }
    // The sub-frame of the chosen examination; none for no choice.
    TZVSettingsChildDevelopFrame* Values() const { return m_values; }

private:
    void ExaminationChanged();
    void ShowExamination();
    void LoadValues();
    void StoreCurrentValues();
    void ValuesChanged();
    static TZVChildDevelopmentSettings Settings();

    QComboBox* m_examination;
    QScrollArea* m_scrollBox;
    QPushButton* m_reset;
    QPointer<TZVSettingsChildDevelopFrame> m_values;
    int m_examType = 0;
    bool m_loading = false;
    // The lists taken from the sub-frames, by examination type.
    std::map<int, TChildDevSettingValuesArray> m_captured;
};

} // namespace qor
