#pragma once

#include "ReportLayout.h"

#include <QString>

#include <optional>

class QMimeData;

namespace qor {

// A data field dragged from the field list onto the design page.
QString FieldMimeType();
QMimeData* NewFieldMimeData(const DataSource& source);
// nullopt for data that carries no field.
std::optional<DataSource> FieldFromMimeData(const QMimeData* data);

} // namespace qor
