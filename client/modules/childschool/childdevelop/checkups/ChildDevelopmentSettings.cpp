/*
 * Stores a user's default result indexes as lists of number texts in the settings tree. The
 * examination type is looked up in the check-up layout, which supplies the settings key, so
 * reading and writing a type use the same item. GetChildDevelopSettingsRoot provides the module
 * item that the settings object is built on.
 */
#include "ChildDevelopmentSettings.h"

#include "CheckupLayout.h"
#include "ModuleIds.h"
#include "SettingsValues.h"

namespace qor {

TRegItem* GetChildDevelopSettingsRoot(TRegItem& settingsTree)
{
    bool create = true;
    TRegItem* root = settingsTree.FindOrAdd(QStringLiteral("dbUser\\Module\\") + ModuleIDToStr(TModuleID::miChildDevelop),
                                            create);
    if (create)
        root->SetDataType(TRegDataType::dtKey);
    return root;
}

TChildDevSettingValuesArray TZVChildDevelopmentSettings::GetValues(int examType) const
{
    const TCheckupExam* exam = FindCheckupExam(examType);
    if (!exam)
        return {};
    TChildDevSettingValuesArray values;
    for (const QString& text : ReadArray(exam->settingsKey)) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        // One bad entry gives up the whole list: with "2;x;1" the 2 is already converted, but the
        // caller gets the exception and no partial list.
        if (!ok)
            throw ESettingsError(QStringLiteral("'%1' is not a valid integer value").arg(text));
        values.append(value);
    }
    return values;
}

void TZVChildDevelopmentSettings::SetValues(int examType, const TChildDevSettingValuesArray& values)
{
    const TCheckupExam* exam = FindCheckupExam(examType);
    if (!exam)
        return;
    QStringList texts;
    for (const qint32 value : values)
        texts.append(QString::number(value));
    WriteArray(exam->settingsKey, texts);
}

} // namespace qor
