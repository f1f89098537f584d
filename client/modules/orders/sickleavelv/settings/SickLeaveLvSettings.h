#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The Latvian sick-leave module's user settings below "dbUser\Module\miSickLeaveLv" of a
// settings tree; each defaults to true while it is not stored.
class TZVSickLeaveLvSettings : public TZVCustomSettings {
public:
    // settingsRoot is the root of the whole settings tree; Exception when it is null.
    explicit TZVSickLeaveLvSettings(TRegItem* settingsRoot);
    // The settings kept in the module's own item, as a frame's user settings get it.
    static TZVSickLeaveLvSettings InModuleItem(TRegItem& moduleItem);

    // A new certificate starts with "Print" checked.
    bool GetSavePrint() const;
    void SetSavePrint(bool value);
    // The editor asks before saving without a final diagnosis code.
    bool GetWarnNoDiagnosis() const;
    void SetWarnNoDiagnosis(bool value);
    // The editor asks before saving without an employer.
    bool GetWarnNoEmployer() const;
    void SetWarnNoEmployer(bool value);

private:
    TZVSickLeaveLvSettings(TRegItem* root, QString basePath);
};

} // namespace qor
