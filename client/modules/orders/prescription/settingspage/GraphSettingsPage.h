#pragma once

#include <QList>
#include <QWidget>

#include <array>
#include <optional>

class QColor;
class QComboBox;
class QRadioButton;

namespace qor {

// The "Graph" sub-page of a prescription edition's settings page: colour pickers for the
// "GrafBarColor" settings the edition shows ("Current:" 1 to 3, "Expired:" 4 to 6) and, where
// the edition keeps it, the zoom x 1 to x 3. Colours are Windows RGB values 0x00BBGGRR.
class TGraphSettingsPage : public QWidget {
    Q_OBJECT

public:
    enum class TZoomChoice { None, Shown };

    TGraphSettingsPage(QWidget* parent, const QList<int>& colorSettings, TZoomChoice zoom);

    // The picker of setting 1 to 6; null for one the edition does not show.
    QComboBox* BarColor(int index) const { return m_colors[size_t(index - 1)]; }
    // Zoom 0 to 2; null without the zoom.
    QRadioButton* ZoomButton(int index) const { return m_zoom[size_t(index)]; }

    // Shows the stored colours; one no picker lists yet is added to it.
    void ShowColors(const std::array<int, 6>& colors);
    // The chosen colour of a shown setting.
    int ChosenColor(int index) const;
    // Checks the zoom 0 to 2; another value checks none.
    void ShowZoom(int zoom);
    // The checked zoom; none when no button is checked.
    std::optional<int> ChosenZoom() const;

signals:
    // The user changed a colour or the zoom.
    void Changed();

private:
    QComboBox* ColorCombo(int index);
    // Selects the colour's item, adding one for a colour not listed.
    static void SelectColor(QComboBox& combo, const QColor& color);
    // A typed colour is chosen; text that names no colour gives way to the chosen item again.
    void TakeTypedColor(QComboBox& combo);

    std::array<QComboBox*, 6> m_colors{};
    std::array<QRadioButton*, 3> m_zoom{};
};

} // namespace qor
