#pragma once

namespace qor {

class XmlSchema;

// The compiled schema every layout is validated against.
const XmlSchema& LayoutSchema();

} // namespace qor
