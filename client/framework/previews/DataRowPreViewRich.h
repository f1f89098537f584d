#pragma once

#include "PreViewRich.h"

#include <QDateTime>
#include <QIcon>

namespace qor {

class DataSet;

// The preview of one data row, with a five-column header: date, private mark, caption, owner
// and the signing-state image.
class TfrmDataRowPreViewRich : public TfrmPreViewRich {
    Q_OBJECT

public:
    enum HeadColumn { DateColumn = 0, PrivateColumn, CaptionColumn, OwnerColumn, SignStateColumn, HeadColumnCount };
    // The signing state that shows no image.
    static constexpr int kUnsignedImage = 3;

    explicit TfrmDataRowPreViewRich(QWidget* owner = nullptr);

    void SetImages(const QList<QIcon>& images);
    void SetImageIndex(int index);
    // The image of that index among the modules' 16-pixel images.
    void SetModuleImage(int index);
    void SetCaption(const QString& caption);
    void SetDataDate(const QDateTime& dataDate);
    // The date shows its time too.
    void SetUseTime(bool useTime);
    void SetOwnerText(const QString& owner);
    void SetPrivate(bool isPrivate);
    // An index into the sign images the column holds; kUnsignedImage shows none.
    void SetSignStateImage(int index);
    int SignStateImage() const { return m_signStateImage; }

    // The header from the current record: DataDate, UseTime, Private, Deleted, Draft, the
    // owner's name (OwnedBy, a user data id, through the frame data) and the signing state
    // (Version, FirstSignedVersion, SignedBy, Draft). A field the dataset lacks counts as null.
    void LoadHeaderFromDataSet(const DataSet& dataSet);

private:
    void ShowDate();

    QDateTime m_dataDate;
    bool m_useTime = false;
    int m_signStateImage = kUnsignedImage;
};

} // namespace qor
