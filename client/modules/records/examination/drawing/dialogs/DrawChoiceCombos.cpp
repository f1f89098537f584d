/*
 * Provides two combo boxes that grow with use: a font list that repeats recently chosen families
 * at its top, and a colour list that takes custom colours between the standard ones and a final
 * "..." row. Both keep the real value in the item data and look rows up by it. Choices by the user
 * arrive through the activated signal, which selecting from code does not emit, so the handlers
 * can set the index without calling themselves.
 */
#include "DrawChoiceCombos.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QPixmap>

namespace qor {

namespace {

constexpr int kSwatchSize = 16;

QIcon Swatch(QRgb color)
{
    QPixmap swatch(kSwatchSize, kSwatchSize);
    swatch.fill(QColor(color));
    return QIcon(swatch);
}

} // namespace

TDrawFontNameCombo::TDrawFontNameCombo(QWidget* parent) : QComboBox(parent)
{
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isScalable(family) && !QFontDatabase::isPrivateFamily(family))
            m_families.append(family);
    // The box stays narrow whatever families are installed; its list opens as wide as they are.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kShownNameLength);
    Rebuild();
    connect(this, &QComboBox::activated, this, &TDrawFontNameCombo::Chosen);
}

void TDrawFontNameCombo::SetRecent(const QStringList& families)
{
    m_recent.clear();
    // Skips families that are not installed, repeats, and anything beyond the limit, keeping the
    // given order.
    for (const QString& family : families)
        if (m_families.contains(family) && !m_recent.contains(family) && m_recent.size() < kRecentCount)
            m_recent.append(family);
    // Read before the rebuild, which clears the list and the selection with it.
    const QString current = CurrentFamily();
    Rebuild();
    SetCurrentFamily(current);
}

void TDrawFontNameCombo::SetCurrentFamily(const QString& family)
{
    const int index = findData(family);
    // An unknown family falls back to the first row of the full list. With 3 recent families in
    // rows 0 to 2 and the separator in row 3, that is row 4.
    setCurrentIndex(index >= 0 ? index : (m_recent.isEmpty() ? 0 : int(m_recent.size()) + 1));
}

void TDrawFontNameCombo::Rebuild()
{
    // Clearing and refilling moves the current index, and listeners should not take that for a
    // choice.
    const QSignalBlocker quiet(this);
    clear();
    for (const QString& family : m_recent)
        addItem(family, family);
    if (!m_recent.isEmpty())
        insertSeparator(count());
    for (const QString& family : m_families)
        addItem(family, family);
}

void TDrawFontNameCombo::Chosen(int index)
{
    const QString family = itemData(index).toString();
    if (family.isEmpty())
        return;
    QStringList recent = m_recent;
    recent.removeAll(family);
    recent.prepend(family);
    SetRecent(recent);
    SetCurrentFamily(family);
}

TDrawColorCombo::TDrawColorCombo(const QList<QRgb>& standard, QWidget* parent)
    : QComboBox(parent), m_standardCount(int(standard.size()))
{
    // Alpha is masked off here and in each lookup, so 0xFF1E4FD8 and 0x801E4FD8 find the same row.
    for (const QRgb color : standard)
        addItem(Swatch(color), QString(), uint(color & 0x00FFFFFFu));
    addItem(QStringLiteral("..."));
    connect(this, &QComboBox::activated, this, &TDrawColorCombo::Chosen);
}

QStringList TDrawColorCombo::CustomColors() const
{
    QStringList colors;
    // Custom rows lie between the standard ones and the last row: with 16 standard and 3 custom
    // colours, 16 to 18.
    for (int i = m_standardCount; i < count() - 1; ++i)
        colors.append(QColor(QRgb(itemData(i).toUInt())).name());
    return colors;
}

void TDrawColorCombo::SetCustomColors(const QStringList& colors)
{
    const QRgb current = Color();
    while (count() - 1 > m_standardCount)
        removeItem(m_standardCount);
    for (const QString& text : colors)
        if (const QColor color(text); color.isValid() && findData(uint(color.rgb() & 0x00FFFFFFu)) < 0)
            AddCustom(color.rgb());
    // Adds the selected colour again if its custom row was just removed.
    SetColor(current);
}

void TDrawColorCombo::SetColor(QRgb color)
{
    const uint rgb = color & 0x00FFFFFFu;
    if (findData(rgb) < 0)
        AddCustom(rgb);
    setCurrentIndex(findData(rgb));
    // Remembered so that a cancelled colour dialog can return to it.
    m_lastIndex = currentIndex();
}

void TDrawColorCombo::AddCustom(QRgb color)
{
    // Inserting before "..." keeps that row last and leaves earlier indexes valid.
    insertItem(count() - 1, Swatch(color), QString(), uint(color & 0x00FFFFFFu));
}

void TDrawColorCombo::Chosen(int index)
{
    if (index != count() - 1) {
        m_lastIndex = index;
        return;
    }
    QColorDialog dialog(QColor(QRgb(itemData(m_lastIndex).toUInt())), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted && dialog.currentColor().isValid())
        SetColor(dialog.currentColor().rgb());
    else
        setCurrentIndex(m_lastIndex);
}

} // namespace qor
