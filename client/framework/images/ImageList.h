#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QVector>

namespace qor {

// Indexed pictures of one square size. An index out of range gives a null
// pixmap and a null icon.
class ImageList {
public:
    ImageList(QString name, int size);

    const QString& Name() const { return m_name; }
    int Size() const { return m_size; }
    int Count() const { return static_cast<int>(m_pixmaps.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }

    // Appends the picture and returns its index.
    int Add(const QPixmap& pixmap);

    QPixmap GetPixmap(int index) const;
    QIcon GetIcon(int index) const;
    // Every picture as an icon, by index (what a module image refers to).
    const QList<QIcon>& Icons() const { return m_icons; }

private:
    QString m_name;
    int m_size;
    QVector<QPixmap> m_pixmaps;
    QList<QIcon> m_icons;
};

} // namespace qor
