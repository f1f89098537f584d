#include "ZVSettings.h"

#include "RegItem.h"
#include "SettingsValues.h"

#include <QLoggingCategory>
#include <QStringList>
#include <utility>
#include <vector>

namespace qor {
namespace {

Q_LOGGING_CATEGORY(lcSettings, "qor.settings")

const QString kRootName = QStringLiteral("settings");
const QLatin1StringView kLoadAllBranches[] = {
    QLatin1StringView("dbUser"), QLatin1StringView("dbCommon"), QLatin1StringView("User"),
    QLatin1StringView("Common"), QLatin1StringView("IniUser"),  QLatin1StringView("IniCommon"),
};

QStringList PathParts(const QString& path)
{
    return path.split(u'\\', Qt::SkipEmptyParts);
}

bool IsDatabaseStore(SettingsStoreKind kind)
{
    return kind == SettingsStoreKind::UserDatabase || kind == SettingsStoreKind::CommonDatabase;
}

SettingsStoreKind RequireStoreKind(const QString& branchName)
{
    const std::optional<SettingsStoreKind> kind = StoreKindOf(branchName);
    if (!kind)
        throw ESettingsError(QStringLiteral("No settings store keeps the branch \"%1\"").arg(branchName));
    return *kind;
}

std::unique_ptr<TRegItem> NewRoot()
{
    auto root = std::make_unique<TRegItem>(kRootName);
    root->SetChanged(false);
    return root;
}

// The key at path below branch, created with its missing parts.
TRegItem& KeyAt(TRegItem& branch, const QStringList& path)
{
    TRegItem* key = &branch;
    for (const QString& part : path) {
        TRegItem* child = key->Find(part);
        key = child ? child : key->Add(std::make_unique<TRegItem>(part));
    }
    return *key;
}

} // namespace

TZVSettings::TZVSettings(SettingsStoreFactory storeFactory) : m_storeFactory(std::move(storeFactory)) {}

std::unique_ptr<TZVSettings> TZVSettings::Create(SettingsStoreFactory storeFactory)
{
    return std::make_unique<TZVSettings>(std::move(storeFactory));
}

void TZVSettings::SetUserRec(const TUserRec& userRec)
{
    m_userRec = userRec;
}

std::unique_ptr<TRegItem> TZVSettings::LoadAll()
{
    auto root = NewRoot();
    for (QLatin1StringView branchName : kLoadAllBranches)
        root->Add(LoadBranch(branchName));
    return root;
}

std::unique_ptr<TRegItem> TZVSettings::LoadLogin()
{
    return LoadBranch(QStringLiteral("Login"));
}

std::unique_ptr<TRegItem> TZVSettings::LoadOrThrow(const QString& path, bool wrapInRoot)
{
    const QStringList parts = PathParts(path);
    if (parts.isEmpty())
        throw ESettingsError(QStringLiteral("A settings path names its branch first"));
    std::unique_ptr<TRegItem> item = LoadBranch(parts.first());
    if (parts.size() > 1)
        item = item->Clone(parts.mid(1).join(u'\\'));
    if (!item || !wrapInRoot)
        return item;
    auto root = NewRoot();
    root->Add(std::move(item));
    return root;
}

std::unique_ptr<TRegItem> TZVSettings::Load(const QString& path, bool wrapInRoot)
{
    try {
        return LoadOrThrow(path, wrapInRoot);
    } catch (const Exception& error) {
        qCWarning(lcSettings).noquote() << "Cannot load the settings" << path << ":" << error.Message();
        return nullptr;
    }
}

void TZVSettings::SaveChanged(TRegItem& tree)
{
    std::vector<std::pair<TRegItem*, std::unique_ptr<ISettingsStore>>> writes;
    for (int i = 0; i < tree.Count(); ++i) {
        TRegItem* branch = tree.GetChild(i);
        if (branch->Changed())
            writes.emplace_back(branch, StoreOf(branch->Name()));
    }
    for (auto& [branch, store] : writes) {
        store->SaveBranch(*branch);
        branch->SetChanged(false);
    }
    tree.SetChanged(false);
}

void TZVSettings::SaveItemToDb(TRegItem& item)
{
    const QStringList path = PathParts(ItemPathOf(item));
    if (path.size() < 2 || path.first().compare(kRootName, Qt::CaseInsensitive) != 0 ||
        !IsDatabaseStore(RequireStoreKind(path.at(1))))
        throw ESettingsError(
            QStringLiteral("The settings item \"%1\" is not in a database branch of the settings").arg(ItemPathOf(item)));
    const QString& branchName = path.at(1);
    std::unique_ptr<ISettingsStore> store = StoreOf(branchName);
    if (path.size() == 2) {
        store->SaveBranch(item);
    } else {
        std::unique_ptr<TRegItem> stored = store->LoadBranch(branchName);
        if (!stored)
            stored = std::make_unique<TRegItem>(branchName);
        TRegItem& parent = KeyAt(*stored, path.mid(2, path.size() - 3));
        parent.DeletePath(item.Name());
        parent.Add(item.Clone());
        store->SaveBranch(*stored);
    }
    item.SetChanged(false);
}

std::unique_ptr<ISettingsStore> TZVSettings::StoreOf(const QString& branchName) const
{
    return m_storeFactory(RequireStoreKind(branchName), m_userRec);
}

std::unique_ptr<TRegItem> TZVSettings::LoadBranch(const QString& branchName) const
{
    std::unique_ptr<TRegItem> branch = StoreOf(branchName)->LoadBranch(branchName);
    if (!branch) {
        branch = std::make_unique<TRegItem>(branchName);
        branch->SetChanged(false);
    }
    return branch;
}

std::unique_ptr<TRegItem> LoadSettings(const TUserRec& userRec, const QString& path, bool withRoot,
                                       const SettingsStoreFactory& storeFactory)
{
    const QStringList parts = PathParts(path);
    if (parts.isEmpty() || !IsDatabaseStore(RequireStoreKind(parts.first())))
        throw ESettingsError(QStringLiteral("\"%1\" is not a path of the database settings").arg(path));
    TZVSettings settings(storeFactory);
    settings.SetUserRec(userRec);
    return settings.LoadOrThrow(path, withRoot);
}

} // namespace qor
