/*
 * Builds the colour pickers and zoom buttons and converts between QColor and the stored colour
 * numbers. Stored values enter through ShowColors and ShowZoom and are read back through
 * ChosenColor and ChosenZoom; saving them is left to the caller. Pickers and buttons that are not
 * wanted stay null. Changed comes only from signals of user actions, so filling the page does not
 * raise it.
 */
#include "GraphSettingsPage.h"

#include "ControlHelpers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Red goes into the lowest byte, the reverse of #rrggbb: pure blue, #0000ff, becomes 0xFF0000.
// Alpha is dropped.
int WindowsColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QColor ColorOf(int bgr)
{
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

} // namespace

TGraphSettingsPage::TGraphSettingsPage(QWidget* parent, const QList<int>& colorSettings, TZoomChoice zoom) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsGraph"));
    auto* layout = new QFormLayout(this);
    const char* kinds[] = {QT_TR_NOOP("Continuous:"), QT_TR_NOOP("When necessary:"), QT_TR_NOOP("Temporary:")};
    for (int index = 1; index <= 6; ++index) {
        // The headings are added before the check below, so both appear even when a group has no
        // picker.
        if (index == 1 || index == 4)
            layout->addRow(new QLabel(index == 1 ? tr("Current:") : tr("Expired:"), this));
        if (!colorSettings.contains(index))
            continue;
        m_colors[size_t(index - 1)] = ColorCombo(index);
        // Bars 4 to 6 reuse the three captions: index 5 gives (5 - 1) % 3 = 1, "When necessary:".
        layout->addRow(tr(kinds[(index - 1) % 3]), m_colors[size_t(index - 1)]);
    }
    if (zoom == TZoomChoice::None)
        return;
    auto* group = Named(new QGroupBox(tr("Zoom"), this), QStringLiteral("rgZoom"));
    auto* zoomLayout = new QVBoxLayout(group);
    for (int index = 0; index < 3; ++index) {
        m_zoom[size_t(index)] = Named(new QRadioButton(tr("x %1").arg(index + 1), group),
                                      QStringLiteral("rbZoom%1").arg(index + 1));
        zoomLayout->addWidget(m_zoom[size_t(index)]);
        // clicked, unlike toggled, is not emitted by setChecked, so ShowZoom stays silent.
        connect(m_zoom[size_t(index)], &QRadioButton::clicked, this, &TGraphSettingsPage::Changed);
    }
    layout->addRow(group);
}

QComboBox* TGraphSettingsPage::ColorCombo(int index)
{
    auto* combo = Named(new QComboBox(this), QStringLiteral("cxColorCombo%1").arg(index));
    // Besides the listed colours any colour may be typed, by name or as #rrggbb.
    combo->setEditable(true);
    // Otherwise Enter would add the typed text as an item without a colour; TakeTypedColor adds
    // items together with their colour.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItem(tr("No color choosed"), palette().color(QPalette::Button));
    for (const QString& name : QColor::colorNames())
        combo->addItem(name, QColor::fromString(name));
    connect(combo, &QComboBox::activated, this, &TGraphSettingsPage::Changed);
    connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, combo] { TakeTypedColor(*combo); });
    return combo;
}

// Compares colours, not names, and takes the first match: cyan and aqua are the same colour, so a
// stored cyan is shown as "aqua", which is listed earlier.
void TGraphSettingsPage::SelectColor(QComboBox& combo, const QColor& color)
{
    int found = -1;
    for (int item = 0; item < combo.count() && found < 0; ++item)
        if (combo.itemData(item).value<QColor>() == color)
            found = item;
    if (found < 0) {
        combo.addItem(color.name(), color);
        found = combo.count() - 1;
    }
    combo.setCurrentIndex(found);
}

void TGraphSettingsPage::TakeTypedColor(QComboBox& combo)
{
    const QString chosen = combo.itemText(combo.currentIndex());
    const QString typed = combo.currentText().trimmed();
    // Editing also finishes when the field merely loses focus; unchanged text must not count as a
    // change.
    if (typed == chosen)
        return;
    const QColor color = QColor::fromString(typed);
    if (!color.isValid()) {
        combo.setEditText(chosen);
        return;
    }
    // Selected before the signal, so a listener that calls ChosenColor already gets the new
    // colour.
    SelectColor(combo, color);
    emit Changed();
}

void TGraphSettingsPage::ShowColors(const std::array<int, 6>& colors)
{
    for (size_t index = 0; index < m_colors.size(); ++index)
        if (QComboBox* combo = m_colors[index])
            SelectColor(*combo, ColorOf(colors[index]));
}

// Only for an index that was in colorSettings; BarColor is null for the others.
int TGraphSettingsPage::ChosenColor(int index) const
{
    return WindowsColor(BarColor(index)->currentData().value<QColor>());
}

void TGraphSettingsPage::ShowZoom(int zoom)
{
    // The three buttons are made together, so the first stands for all of them.
    if (m_zoom[0] && zoom >= 0 && zoom < 3)
        m_zoom[size_t(zoom)]->setChecked(true);
}

std::optional<int> TGraphSettingsPage::ChosenZoom() const
{
    for (int index = 0; index < 3; ++index)
        if (m_zoom[size_t(index)] && m_zoom[size_t(index)]->isChecked())
            return index;
    return std::nullopt;
}

} // namespace qor
