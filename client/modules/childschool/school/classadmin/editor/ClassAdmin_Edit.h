#pragma once

#include "ZVToolFrame.h"

class QPushButton;

namespace qor {

class TfrmClassAdmin;
class TZVCustomSlidePanel;
class TZVDropDownMonthCalendar;

// "Class administration": school years, schools and classes kept, pupils placed in classes,
// moved between them (from the picker in the slide panel with ">" and ">>") and removed, and
// contact persons linked, each change stored at once. The container reuses an open editor for
// every command of the module's editor.
class TfrmClassAdminEdit : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 121002;

    explicit TfrmClassAdminEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsSameCommand(const QString& paramCommand) const override;
    void Print() override {}

    // Parameters: school and school year, and a class as the third.
    void ApplyCommand(const QString& parameterText);
    // Announces the editor's changes (DataRowID 0).
    void PostChanged();
    // Moves the selected pupils (or all) of the picker into the class chosen in the work area.
    void MovePupils(bool all);
    // The slide panel's button: the work area and the picker trade their choice.
    void SlideButtonClicked();

    QDate ViewDate() const;
    TfrmClassAdmin* WorkArea() const { return m_work; }
    TfrmClassAdmin* Picker() const { return m_picker; }
    TZVDropDownMonthCalendar* WorkingDate() const { return m_workingDate; }

private:
    void EnablePicker(bool enabled);
    static void TakeChoice(TfrmClassAdmin& to, const TfrmClassAdmin& from);

    TZVDropDownMonthCalendar* m_workingDate;
    QWidget* m_panel = nullptr;
    TZVCustomSlidePanel* m_slidePanel;
    QPushButton* m_moveOne;
    QPushButton* m_moveAll;
    TfrmClassAdmin* m_picker;
    TfrmClassAdmin* m_work;
    bool m_slidIn = false;
};

// Installs the editor as the module's Edit frame; true.
bool RegisterClassAdminEditFrame();

} // namespace qor
