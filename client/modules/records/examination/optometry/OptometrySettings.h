#pragma once

#include "ZVCustomSettings.h"

class QObject;
class QValidator;

namespace qor {

// The optometry module's settings folder of the user, "dbUser\Module\miOptometry" below the
// settings tree's root, made when missing.
TRegItem* OptometrySettingsRoot(TRegItem& settingsTree);

// The optometry module's user settings directly below the item given (kept, not owned).
class TZVOptometrySettings : public TZVCustomSettings {
public:
    explicit TZVOptometrySettings(TRegItem* item) : TZVCustomSettings(item) {}

    // The visual acuity the editor fills into both "without glasses" inputs on request.
    QString GetDefaultValue() const { return ReadString(QStringLiteral("Default Value"), QString()); }
    void SetDefaultValue(const QString& value) { WriteString(QStringLiteral("Default Value"), value); }
    // The method text the editor chooses on request.
    QString GetDefaultMethod() const { return ReadString(QStringLiteral("Default Method"), QString()); }
    void SetDefaultMethod(const QString& method) { WriteString(QStringLiteral("Default Method"), method); }
};

// The input rule of a visual acuity: one digit, the user's decimal separator and at most two
// more digits.
QValidator* NewAcuityValidator(QObject* parent);

} // namespace qor
