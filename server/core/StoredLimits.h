#pragma once

#include <QString>
#include <QVariant>

namespace qor {

class DataSet;

// The most the server stores of one kind of value, in bytes of a file or characters of a text,
// and the refusal of a larger one.
struct StoredSizeLimit {
    qsizetype maxSize;
    int code;         // FacadeError code
    const char* what; // what is refused, for its message: "The image"
};

inline constexpr qsizetype kMebibyte = qsizetype(1024) * 1024;

// Body images and symbols of the drawing area and the symbol catalogue; their image data.
inline constexpr StoredSizeLimit kDrawPictureLimit{10 * kMebibyte, 1850, "The image"};
// The document (item XML) of a drawing's or a drawing template's item.
inline constexpr StoredSizeLimit kDrawItemLimit{kMebibyte, 1851, "The drawing item"};
// Report definitions, document forms and report templates; report plug-in settings.
inline constexpr StoredSizeLimit kReportDefinitionLimit{5 * kMebibyte, 1852, "The report definition"};
// The texts of casebook notes and yellow notes.
inline constexpr StoredSizeLimit kMemoTextLimit{kMebibyte, 1853, "The text"};

// FacadeError limit.code unless the value, a byte array's bytes or a text's characters, is
// within the limit; other values pass.
void RequireWithinLimit(const QVariant& value, const StoredSizeLimit& limit);
// The same for the field of every row the delta stores: a new row's value, a changed row's
// when it changed (a value stored before stays editable around).
void RequireDeltaWithinLimit(const DataSet& delta, const QString& fieldName, const StoredSizeLimit& limit);

} // namespace qor
