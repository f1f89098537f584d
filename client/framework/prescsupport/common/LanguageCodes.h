#pragma once

#include "NameValue.h"

namespace qor {

struct CoLanguageCodes {
    // One line per label language, the Swedish name and the two-letter ISO 639-1 code, sorted.
    static INameValuePtr Create();
};

// Whether the Swedish language name is one of those the language choice marks with an icon
// (exact comparison).
bool IsLabelLanguage(const QString& text);

} // namespace qor
