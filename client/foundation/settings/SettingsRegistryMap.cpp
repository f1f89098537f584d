#include "SettingsRegistryMap.h"

#include "RegItem.h"
#include "SettingsValues.h"

namespace qor {
namespace {

RegistryData RegistryDataOf(const TRegItem& item)
{
    if (item.Count() > 0)
        throw ESettingsError(QStringLiteral("The registry cannot keep the items below the value \"%1\"").arg(ItemPathOf(item)));
    switch (item.DataType()) {
    case TRegDataType::dtInteger:
        return item.Value().isNull() ? qint32(0) : IntegerValueOf(item);
    case TRegDataType::dtBinary:
        return item.Value().toByteArray();
    case TRegDataType::dtString:
    case TRegDataType::dtKey:
        break;
    }
    return item.GetValueText();
}

TRegDataType ItemTypeOf(const RegistryData& data)
{
    switch (TypeOf(data)) {
    case RegValueType::Integer:
        return TRegDataType::dtInteger;
    case RegValueType::Binary:
        return TRegDataType::dtBinary;
    case RegValueType::String:
        break;
    }
    return TRegDataType::dtString;
}

QVariant ItemValueOf(const RegistryData& data)
{
    return std::visit([](const auto& value) { return QVariant::fromValue(value); }, data);
}

void AddKeyContent(const RegistryKeyTree& key, TRegItem& item)
{
    for (const RegistryValue& value : key.values)
        item.Add(std::make_unique<TRegItem>(value.name, ItemTypeOf(value.data), ItemValueOf(value.data)));
    for (const RegistryKeyTree& subkey : key.subkeys)
        AddKeyContent(subkey, *item.Add(std::make_unique<TRegItem>(subkey.name)));
}

} // namespace

RegistryKeyTree RegistryTreeOf(const TRegItem& branch)
{
    RegistryKeyTree key;
    key.name = branch.Name();
    for (int i = 0; i < branch.Count(); ++i) {
        const TRegItem& item = *branch.GetChild(i);
        if (item.DataType() == TRegDataType::dtKey)
            key.subkeys.push_back(RegistryTreeOf(item));
        else
            key.values.push_back({item.Name(), RegistryDataOf(item)});
    }
    return key;
}

std::unique_ptr<TRegItem> SettingsBranchOf(const RegistryKeyTree& key, const QString& branchName)
{
    auto branch = std::make_unique<TRegItem>(branchName);
    AddKeyContent(key, *branch);
    branch->SetChanged(false);
    return branch;
}

} // namespace qor
