#pragma once

#include "QorData.h"
#include "RegisterCodes.h"

#include <QList>
#include <QString>

namespace qor {

struct TRegisterItem;

inline constexpr TRegisterCode kAutoCorrectionRegister = 51;

// One auto-correction: the typed key sequence and the text that replaces it.
struct TAutoCorrection {
    QString keySequence;
    QString substitute;
    bool operator==(const TAutoCorrection&) const = default;
};

// A new document holding one "RegAutoCorrection" named `name` with the corrections in order.
TXMLQorData NewAutoCorrectionRegister(const QString& name, const QList<TAutoCorrection>& corrections);
// The corrections of an auto-correction register found in a file, in document order.
QList<TAutoCorrection> AutoCorrectionsOf(const TRegisterItem& item);
// "Auto correction register: " and the register's name; empty for any other register, which
// the import dialog then offers as not importable.
QString AutoCorrectionRegisterCaption(const TRegisterItem& item);

} // namespace qor
