#pragma once

#include <QByteArray>
#include <QStringList>

namespace qor {

// The system setting "Document": name=value lines (zlib-compressed in the stored blob) that
// limit the stored size of images. Setting one limit keeps the recommendation at or below a
// set maximum.
class TSystemSettingDocument {
public:
    static constexpr qint64 kDefaultWarningThreshold = 3145728;

    // Throws DataError for a blob that is not one zlib stream; an empty blob holds nothing.
    void LoadFromBlob(const QByteArray& blob);
    QByteArray SaveToBlob() const;

    // Bytes; 3145728 when missing or no whole number; 0: no recommendation.
    qint64 GetSizeWarningThreshold() const;
    // Raises a set maximum below the value to it.
    void SetSizeWarningThreshold(qint64 value);
    // Bytes; 0 (no limit) when missing or no whole number.
    qint64 GetSizeMaxLimit() const;
    // Lowers a recommendation above a positive value to it.
    void SetSizeMaxLimit(qint64 value);

private:
    qint64 Number(const QString& name, qint64 missing) const;
    void SetValue(const QString& name, qint64 value);

    QStringList m_lines;
};

} // namespace qor
