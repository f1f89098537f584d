#pragma once

#include "Error.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace qor {

// How a settings item's value is stored.
enum class TRegDataType : int {
    dtString = 1,
    dtInteger = 2,
    dtBinary = 3,
    dtKey = 4, // a folder of other items
};

class ERegItemError : public Exception {
public:
    using Exception::Exception;
};

// One node of the settings tree: a name, a value, a data type, owned children in order and a
// changed flag. Paths are backslash separated ("Module\miLab\Width") and name children without
// regard to case; empty parts are skipped, so a leading or trailing backslash changes nothing.
// Invariant: the parent of a changed item is changed too.
class TRegItem {
public:
    // A new item is changed.
    explicit TRegItem(QString name = QString(), TRegDataType dataType = TRegDataType::dtKey, QVariant value = QVariant());
    ~TRegItem();

    TRegItem(const TRegItem&) = delete;
    TRegItem& operator=(const TRegItem&) = delete;

    const QString& Name() const { return m_name; }
    void SetName(const QString& name);

    const QVariant& Value() const { return m_value; }
    // Marks the item changed when the value or its type differs from the stored one.
    void SetValue(const QVariant& value);
    // The value as text; empty when no value is stored.
    QString GetValueText() const;

    TRegDataType DataType() const { return m_dataType; }
    // Marks the item changed when different.
    void SetDataType(TRegDataType dataType);

    bool Changed() const { return m_changed; }
    // true marks the item and all its parents; false clears the item and all below it.
    void SetChanged(bool changed);

    TRegItem* Parent() const { return m_parent; }
    int Count() const { return int(m_children.size()); }
    // Throws ERegItemError when index is out of range.
    TRegItem* GetChild(int index) const;

    // Takes the item as the last child and returns it. A name ending "[]" becomes the name with the
    // lowest number not yet used among the children ("Desktop[]" -> "Desktop[0]"). A changed item
    // marks this one changed.
    TRegItem* Add(std::unique_ptr<TRegItem> item);

    // The item at path below this one (this item for an empty path); nullptr when a part is missing.
    TRegItem* Find(const QString& path);
    const TRegItem* Find(const QString& path) const;
    bool TryFind(const QString& path, TRegItem*& item);
    bool TryFind(const QString& path, const TRegItem*& item) const;

    // The item at path. When a part is missing and create is true, the missing parts are added
    // (folders, the last one a string item) and create stays true; otherwise create becomes false
    // and a missing item gives nullptr.
    TRegItem* FindOrAdd(const QString& path, bool& create);

    // A deep copy of the item at path, every item of it unchanged; nullptr when the path is missing.
    std::unique_ptr<TRegItem> Clone(const QString& path = QString()) const;
    // As Clone, but an unchanged empty folder named after the path's last part when it is missing.
    std::unique_ptr<TRegItem> CloneOrEmpty(const QString& path) const;

    // Frees the item at path: among the children of its parent, the first with exactly the last
    // part's name, else the first matching without regard to case. The parent is marked changed.
    // False when there is no such item.
    bool DeletePath(const QString& path);

    // The string value split at ";"; empty for an empty text or a value that is not a string.
    QStringList ReadArray() const;
    // Stores values joined by ";" as a string value.
    void WriteArray(const QStringList& values);

private:
    TRegItem* ChildNamed(const QString& name, Qt::CaseSensitivity sensitivity) const;
    QString FreeIndexedName(const QString& baseName) const;
    std::unique_ptr<TRegItem> DeepCopy() const;

    QString m_name;
    QVariant m_value;
    TRegDataType m_dataType;
    bool m_changed = true;
    TRegItem* m_parent = nullptr;
    std::vector<std::unique_ptr<TRegItem>> m_children;
};

// The whole number between "[" and the closing "]" that ends an indexed name such as "Desktop[3]";
// -1 when the name carries no such number.
int GetItemNameIndex(const QString& name);

} // namespace qor
