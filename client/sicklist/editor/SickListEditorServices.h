#pragma once

#include "SickListCertificateFields.h"

#include <functional>

class QWidget;

namespace qor {

class TRegItem;

// What the editor reads of the module's user settings item.
struct TSickListEditorSettings {
    TSickListFlags mandatory{};
    TSickListFlags copy{};
    bool sendToOutBox = false;
};
TSickListEditorSettings ReadEditorSettings(TRegItem& item);
void WriteSendToOutBox(TRegItem& item, bool value);

// Lets the user adjust which points an extension copies, starting from flags; true on OK, with
// flags replaced. The module installs the dialog; without one nothing is asked and the flags stay.
using TExtendSectionsAsk = std::function<bool(QWidget* owner, TSickListFlags& flags)>;
void SetExtendSectionsAsk(TExtendSectionsAsk ask);
bool AskExtendCopyFlags(QWidget* owner, TSickListFlags& flags);

} // namespace qor
