/*
 * Locates the module's settings folder and builds the acuity input rule.
 */
#include "OptometrySettings.h"

#include "SettingsPaths.h"

#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace qor {

TRegItem* OptometrySettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miOptometry);
}

QValidator* NewAcuityValidator(QObject* parent)
{
    // Escaped, since a plain "." would match any character. The bracketed group is optional, so
    // "1", "1." and "1.25" pass.
    const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d(%1\\d{0,2})?").arg(separator)), parent);
}

} // namespace qor
