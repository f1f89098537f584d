#pragma once

#include "DataSetTypes.h"

#include <QList>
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
// The memo fields (and texts without a size) of the clinical modules' data rows.
inline constexpr StoredSizeLimit kDataRowMemoLimit{kMebibyte, 1854, "The memo"};
// The picture fields of the clinical modules' data rows.
inline constexpr StoredSizeLimit kDataRowPictureLimit{10 * kMebibyte, 1855, "The picture"};
// Any other memo column a delta stores; not below the limits above a save checks first.
inline constexpr StoredSizeLimit kStoredTextLimit{10 * kMebibyte, 1856, "The text"};
// Any other file (blob) column a delta stores; not below the limits above a save checks first.
inline constexpr StoredSizeLimit kStoredFileLimit{16 * kMebibyte, 1857, "The file"};

// The description of an appointment, a waiting entry or a group appointment (a column of 200).
inline constexpr StoredSizeLimit kAppointmentDescriptionLimit{200, 1858, "The description"};

// FacadeError limit.code unless the value, a byte array's bytes or a text's characters, is
// within the limit; other values pass.
void RequireWithinLimit(const QVariant& value, const StoredSizeLimit& limit);
// The general limits for what an operation writes by its own SQL: kStoredTextLimit for each
// text, kStoredFileLimit for each byte array; checked before the write.
void RequireStoredWithinLimits(const QVariantList& values);
// The same for the field of every row the delta stores: a new row's value, a changed row's
// when it changed (a value stored before stays editable around).
void RequireDeltaWithinLimit(const DataSet& delta, const QString& fieldName, const StoredSizeLimit& limit);
// The limit of a field by its type: textLimit for a Memo and a String without a size, fileLimit
// for a Blob; none for other fields.
const StoredSizeLimit* LimitOfField(const FieldDef& field, const StoredSizeLimit& textLimit, const StoredSizeLimit& fileLimit);
// RequireDeltaWithinLimit for each of the fields by its LimitOfField.
void RequireDeltaFieldsWithinLimits(const DataSet& delta, const QList<FieldDef>& fields, const StoredSizeLimit& textLimit,
                                    const StoredSizeLimit& fileLimit);

} // namespace qor
