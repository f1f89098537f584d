/*
 * Packs a user's settings at the given paths into pairs of branch name and compressed XML. Paths
 * below dbUser are gathered into one branch, placed first; the others get a pair each, in the
 * order given. Branches without entries are left out.
 */
#include "CopiedSettings.h"

#include "RegItem.h"
#include "SettingsFileFormat.h"
#include "ZVSettings.h"
#include "Zlib.h"

#include <memory>

namespace qor {

namespace {

const QString kUserBranch = QStringLiteral("dbUser");

bool HasEntries(const TRegItem* item)
{
    return item && item->Count() > 0;
}

QCborArray BranchEntry(const TRegItem& branch)
{
    return QCborArray{branch.Name(), ZlibCompress(SettingsBranchToXml(branch))};
}

} // namespace

QCborArray CopiedSettingsBranches(const TUserRec& source, const QStringList& paths)
{
    const QString prefix = kUserBranch + QLatin1Char('\\');
    std::unique_ptr<TRegItem> sourceUserBranch;
    auto gathered = std::make_unique<TRegItem>(kUserBranch);
    QCborArray branches;
    for (const QString& path : paths) {
        // The prefix ends in a backslash, so the path dbUser itself counts as a branch of its own
        // and is loaded whole.
        if (!path.startsWith(prefix)) {
            const std::unique_ptr<TRegItem> branch = LoadSettings(source, path);
            if (HasEntries(branch.get()))
                branches.append(BranchEntry(*branch));
            continue;
        }
        // Loaded at the first path that needs it and reused for later ones.
        if (!sourceUserBranch)
            sourceUserBranch = LoadSettings(source, kUserBranch);
        QString inner = path.mid(prefix.size());
        if (inner.endsWith(QLatin1Char('\\')))
            inner.chop(1);
        std::unique_ptr<TRegItem> item = sourceUserBranch ? sourceUserBranch->Clone(inner) : nullptr;
        if (HasEntries(item.get()))
            gathered->Add(std::move(item));
    }
    if (gathered->Count() > 0)
        branches.prepend(BranchEntry(*gathered));
    return branches;
}

} // namespace qor
