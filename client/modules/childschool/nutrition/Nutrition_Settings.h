#pragma once

#include "NutritionSettings.h"
#include "ZVSettingsFrame.h"

#include <functional>
#include <optional>

class QComboBox;

namespace qor {

// A colour list of the X11 colour names, "No color choosed" (clBtnFace) first and "Custom..."
// last; a stored colour it lacks is added before "Custom..." as an item without a name. Item
// data: the stored colour value (none for "Custom...").
QComboBox* NewNutritionColorBox(QWidget* parent, const QString& name);
// Selects the colour, adding it when the list lacks it.
void SetBoxColor(QComboBox& box, int color);
// The selected colour's stored value.
int BoxColor(const QComboBox& box);

// The "Nutrition" page of the settings dialog: the graph's background and text colours and the
// intervals' focused, editable and non-editable colours; "Reset colors" shows the defaults.
// Saving a modified page stores the five colours and posts 1039 (0) to the module's frames.
class TZVNutritionSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 30006;

    // Asks the user for a colour of their own, starting from the box's colour; none when cancelled.
    using TColorPicker = std::function<std::optional<int>(int color)>;

    explicit TZVNutritionSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The colour dialog unless set.
    void SetColorPicker(TColorPicker picker) { m_pickColor = std::move(picker); }

    // The colours the first time the page is shown.
    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

private:
    // "Custom..." chosen in the box: the picked colour, or the box's colour before.
    void PickCustomColor(QComboBox& box);
    void ShowColors(const TNutritionColors& colors);
    TNutritionColors ChosenColors() const;

    QComboBox* m_background;
    QComboBox* m_textLines;
    QComboBox* m_focused;
    QComboBox* m_editable;
    QComboBox* m_nonEditable;
    TColorPicker m_pickColor;
};

} // namespace qor
