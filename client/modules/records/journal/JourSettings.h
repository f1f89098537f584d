#pragma once

#include "ZVCustomSettings.h"

#include <QStringList>

namespace qor {

// The journal's user settings below "dbUser\Module\miJournal" of a settings tree. Reads give the
// defaults while the item is missing; the first write creates it.
class TZVJourSettings : public TZVCustomSettings {
public:
    // settingsRoot: the root of the whole settings tree; Exception when it is null.
    explicit TZVJourSettings(TRegItem* settingsRoot);
    // On the module's own item ("miJournal"), as frames get it.
    explicit TZVJourSettings(TRegItem& moduleItem);

    // Show deleted records; default false.
    bool GetShowDeleted() const;
    void SetShowDeleted(bool value);
    // Only rows of the party's casebook; default false.
    bool GetShowSelectedCasebook() const;
    void SetShowSelectedCasebook(bool value);
    // Oldest first; default false.
    bool GetDateAsc() const;
    void SetDateAsc(bool value);
    // Only the last so many months; 0 (the default) shows everything.
    int GetMonthFilter() const;
    void SetMonthFilter(int months);
    bool GetShowAge() const;
    void SetShowAge(bool value);
    // 1 the time view; any other value the date view. Default 0.
    int GetCBView() const;
    void SetCBView(int view);
    // Ids of the modules whose content is hidden, as stored ("3,12"); default empty.
    QString GetCompressedView() const;
    void SetCompressedView(const QString& moduleIds);
    // The same, split at the commas.
    QStringList GetCompressedModules() const;
};

} // namespace qor
