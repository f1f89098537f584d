#pragma once

#include "ReportLayout.h"

#include <QByteArray>

namespace qor {

// The text template format: UTF-8 XML, validated on every load. A blob that is not in this
// format throws ReportError(ForeignFormat), one that does not validate ReportError(InvalidLayout).
Layout LoadLayout(const QByteArray& bytes);

// Canonical form: fixed attribute order, defaults left out, so loading and saving gives the
// same bytes again.
QByteArray SaveLayout(const Layout& layout);

} // namespace qor
