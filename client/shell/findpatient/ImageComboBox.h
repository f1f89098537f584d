#pragma once

#include <QComboBox>
#include <QIcon>
#include <QList>
#include <QVariant>

namespace qor {

// A combo box whose items carry a value, an image index and a tag beside their description.
//
// Marks: an item shows its image only while the list is dropped down. Hiding the marks (on
// close-up, and by the owner after loading) subtracts 100 from every image index of 0 or more;
// dropping down adds 100 to every index below -1. Code looking for a marked item therefore takes
// either form (FindLastMarked).
class TZVImageComboBox : public QComboBox {
    Q_OBJECT

public:
    static constexpr int kHiddenMarkOffset = 100;

    explicit TZVImageComboBox(QWidget* parent = nullptr);

    void SetImages(const QList<QIcon>& images);

    // Returns the item's index.
    int AddItem(const QVariant& value, const QString& description, int imageIndex = -1, int tag = 0);
    QVariant ItemValue(int index) const;
    int ItemImageIndex(int index) const;
    void SetItemImageIndex(int index, int imageIndex);
    int ItemTag(int index) const;
    // The first item with that value; -1 when none.
    int IndexOfValue(const QVariant& value) const;
    // The last item marked with the image, shown or hidden; -1 when none.
    int FindLastMarked(int imageIndex) const;

    void ShowMarks();
    void HideMarks();

    void showPopup() override;
    void hidePopup() override;

private:
    QList<QIcon> m_images;
};

} // namespace qor
