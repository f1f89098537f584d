#pragma once

#include <QComboBox>
#include <QList>
#include <QStringList>

namespace qor {

// The scalable font families, the ones chosen last on top (at most five, the latest first, above
// a separator). Choosing a family puts it first among them.
class TDrawFontNameCombo : public QComboBox {
    Q_OBJECT

public:
    static constexpr int kRecentCount = 5;
    // Characters the closed box has room for.
    static constexpr int kShownNameLength = 14;

    explicit TDrawFontNameCombo(QWidget* parent = nullptr);

    const QStringList& Recent() const { return m_recent; }
    // Installed families only, in that order, cut to kRecentCount.
    void SetRecent(const QStringList& families);
    QString CurrentFamily() const { return currentData().toString(); }
    // The entry of that family; the first family when it is not installed.
    void SetCurrentFamily(const QString& family);

private:
    void Rebuild();
    void Chosen(int index);

    QStringList m_families;
    QStringList m_recent;
};

// The standard colours as unnamed swatches, then the user's own colours, then "..." which asks
// for another colour in the colour dialog and adds it to the own ones.
class TDrawColorCombo : public QComboBox {
    Q_OBJECT

public:
    explicit TDrawColorCombo(const QList<QRgb>& standard, QWidget* parent = nullptr);

    // The own colours as "#rrggbb" texts.
    QStringList CustomColors() const;
    void SetCustomColors(const QStringList& colors);
    QRgb Color() const { return QRgb(currentData().toUInt()); }
    // Selects that colour, adding it to the own colours when the list lacks it.
    void SetColor(QRgb color);

private:
    void AddCustom(QRgb color);
    void Chosen(int index);

    int m_standardCount;
    int m_lastIndex = 0;
};

} // namespace qor
