/*
 * Keeps an item's value in Qt's default user data and its image index and tag in two further
 * roles, and derives the icon from the index. Index changes go through SetItemImageIndex, so role
 * and icon stay in step. showPopup and hidePopup shift the indices by kHiddenMarkOffset around the
 * base class's own calls.
 */
#include "ImageComboBox.h"

namespace qor {

namespace {

constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;

} // namespace

TZVImageComboBox::TZVImageComboBox(QWidget* parent) : QComboBox(parent) {}

void TZVImageComboBox::SetImages(const QList<QIcon>& images)
{
    m_images = images;
    // The items hold icons, not references into the list, so each stored index is applied again to
    // fetch its icon from the new images.
    for (int index = 0; index < count(); ++index)
        SetItemImageIndex(index, ItemImageIndex(index));
}

int TZVImageComboBox::AddItem(const QVariant& value, const QString& description, int imageIndex, int tag)
{
    addItem(description, value);
    const int index = count() - 1;
    setItemData(index, tag, kTagRole);
    SetItemImageIndex(index, imageIndex);
    return index;
}

QVariant TZVImageComboBox::ItemValue(int index) const
{
    return itemData(index);
}

int TZVImageComboBox::ItemImageIndex(int index) const
{
    return itemData(index, kImageRole).toInt();
}

void TZVImageComboBox::SetItemImageIndex(int index, int imageIndex)
{
    setItemData(index, imageIndex, kImageRole);
    // An index outside the list, such as a hidden mark's -100, gives an empty icon, while the
    // index itself stays stored.
    const bool shown = imageIndex >= 0 && imageIndex < m_images.size();
    setItemIcon(index, shown ? m_images.at(imageIndex) : QIcon());
}

int TZVImageComboBox::ItemTag(int index) const
{
    return itemData(index, kTagRole).toInt();
}

int TZVImageComboBox::IndexOfValue(const QVariant& value) const
{
    return findData(value);
}

int TZVImageComboBox::FindLastMarked(int imageIndex) const
{
    for (int index = count() - 1; index >= 0; --index) {
        const int image = ItemImageIndex(index);
        if (image == imageIndex || image == imageIndex - kHiddenMarkOffset)
            return index;
    }
    return -1;
}

void TZVImageComboBox::ShowMarks()
{
    for (int index = 0; index < count(); ++index) {
        if (ItemImageIndex(index) < -1)
            SetItemImageIndex(index, ItemImageIndex(index) + kHiddenMarkOffset);
    }
}

void TZVImageComboBox::HideMarks()
{
    for (int index = 0; index < count(); ++index) {
        // Image 34 becomes -66, and ShowMarks turns it back into 34. A second call skips -66, as
        // it is already negative.
        if (ItemImageIndex(index) >= 0)
            SetItemImageIndex(index, ItemImageIndex(index) - kHiddenMarkOffset);
    }
}

void TZVImageComboBox::showPopup()
{
    ShowMarks();
    QComboBox::showPopup();
}

void TZVImageComboBox::hidePopup()
{
    QComboBox::hidePopup();
    HideMarks();
}

} // namespace qor
