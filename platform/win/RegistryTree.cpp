#include "RegistryTree.h"

#include <algorithm>
#include <utility>

namespace qor {

namespace {

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

template <typename Items>
auto FindNamed(Items& items, const QString& name)
{
    return std::find_if(items.begin(), items.end(), [&](const auto& item) { return SameName(item.name, name); });
}

template <typename Items>
QStringList NamesOf(const Items& items)
{
    QStringList names;
    names.reserve(qsizetype(items.size()));
    for (const auto& item : items)
        names.append(item.name);
    return names;
}

} // namespace

RegValueType TypeOf(const RegistryData& data)
{
    return static_cast<RegValueType>(int(data.index()) + 1);
}

const RegistryKeyTree* RegistryKeyTree::Find(const QStringList& path) const
{
    const RegistryKeyTree* key = this;
    for (const QString& part : path) {
        const auto found = FindNamed(key->subkeys, part);
        if (found == key->subkeys.end())
            return nullptr;
        key = &*found;
    }
    return key;
}

RegistryKeyTree* RegistryKeyTree::Find(const QStringList& path)
{
    return const_cast<RegistryKeyTree*>(std::as_const(*this).Find(path));
}

RegistryKeyTree& RegistryKeyTree::FindOrAdd(const QStringList& path)
{
    RegistryKeyTree* key = this;
    for (const QString& part : path) {
        auto found = FindNamed(key->subkeys, part);
        if (found == key->subkeys.end()) {
            key->subkeys.push_back(RegistryKeyTree{part, {}, {}});
            key = &key->subkeys.back();
        } else {
            key = &*found;
        }
    }
    return *key;
}

bool RegistryKeyTree::RemoveSubkey(const QString& name)
{
    const auto found = FindNamed(subkeys, name);
    if (found == subkeys.end())
        return false;
    subkeys.erase(found);
    return true;
}

const RegistryValue* RegistryKeyTree::FindValue(const QString& name) const
{
    const auto found = FindNamed(values, name);
    return found == values.end() ? nullptr : &*found;
}

bool RegistryKeyTree::SetValue(const QString& name, RegistryData data)
{
    const auto found = FindNamed(values, name);
    if (found == values.end()) {
        values.push_back(RegistryValue{name, std::move(data)});
        return true;
    }
    if (found->data == data)
        return false;
    found->data = std::move(data);
    return true;
}

bool RegistryKeyTree::RemoveValue(const QString& name)
{
    const auto found = FindNamed(values, name);
    if (found == values.end())
        return false;
    values.erase(found);
    return true;
}

QStringList RegistryKeyTree::SubkeyNames() const
{
    return NamesOf(subkeys);
}

QStringList RegistryKeyTree::ValueNames() const
{
    return NamesOf(values);
}

QStringList SplitKeyPath(const QString& path)
{
    qsizetype first = 0;
    qsizetype last = path.size();
    while (first < last && path.at(first) == QLatin1Char('\\'))
        ++first;
    while (last > first && path.at(last - 1) == QLatin1Char('\\'))
        --last;
    if (first == last)
        return {};
    const QStringList parts = path.mid(first, last - first).split(QLatin1Char('\\'));
    if (parts.contains(QString()))
        throw ERegistryError(QStringLiteral("The registry key path \"%1\" has an empty part.").arg(path));
    return parts;
}

} // namespace qor
