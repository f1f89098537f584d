/*
 * Keeps every picture twice, as pixmap and as icon, in two containers that grow together in Add,
 * so one index and one range check serve both.
 */
#include "ImageList.h"

#include <utility>

namespace qor {

ImageList::ImageList(QString name, int size) : m_name(std::move(name)), m_size(size) {}

int ImageList::Add(const QPixmap& pixmap)
{
    m_pixmaps.append(pixmap);
    m_icons.append(QIcon(pixmap));
    return Count() - 1;
}

QPixmap ImageList::GetPixmap(int index) const
{
    return IsValidIndex(index) ? m_pixmaps[index] : QPixmap();
}

QIcon ImageList::GetIcon(int index) const
{
    return IsValidIndex(index) ? m_icons[index] : QIcon();
}

} // namespace qor
