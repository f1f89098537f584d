#pragma once

#include "Error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace qor {

// A registry operation failed: a bad key path, a value of another type, a file that cannot be
// read or written.
class ERegistryError : public Exception {
public:
    using Exception::Exception;
};

// Value types, numbered as the settings tree numbers its item types.
enum class RegValueType : int { String = 1, Integer = 2, Binary = 3 };

// A value's data; the alternative's index is its type's number minus one.
using RegistryData = std::variant<QString, qint32, QByteArray>;

RegValueType TypeOf(const RegistryData& data);

struct RegistryValue {
    QString name;
    RegistryData data;

    bool operator==(const RegistryValue&) const = default;
};

// A key with its values and subkeys in the order they were created. Lookups compare names
// without regard to case; a name keeps the case it was created with.
struct RegistryKeyTree {
    QString name;
    std::vector<RegistryValue> values;
    std::vector<RegistryKeyTree> subkeys;

    // Exact comparison, case of names included.
    bool operator==(const RegistryKeyTree&) const = default;

    // The key at path below this one (this one for an empty path), or nullptr.
    const RegistryKeyTree* Find(const QStringList& path) const;
    RegistryKeyTree* Find(const QStringList& path);
    // The key at path, created with its missing parts.
    RegistryKeyTree& FindOrAdd(const QStringList& path);
    // Removes the direct subkey name with everything below it; false when there is none.
    bool RemoveSubkey(const QString& name);

    const RegistryValue* FindValue(const QString& name) const;
    // Sets the value name, adding it when missing; false when it held this data already.
    bool SetValue(const QString& name, RegistryData data);
    bool RemoveValue(const QString& name);

    QStringList SubkeyNames() const;
    QStringList ValueNames() const;
};

// The parts of a backslash-separated key path such as "\software\Kavlen\Qor\Login"; leading
// and trailing backslashes are ignored. Throws ERegistryError for an empty part inside.
QStringList SplitKeyPath(const QString& path);

} // namespace qor
