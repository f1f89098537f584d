#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace qor {

// A list of "name=value" lines in insertion order: unsorted, duplicates allowed, names compared
// without regard to case, values exactly. Code lists of several modules are built on it (name the
// display text, value the code). Shared by reference; the list goes with its last holder.
class INameValue {
public:
    virtual ~INameValue() = default;

    // The first line of name becomes name=value, appended when there is none; an empty value
    // deletes that line instead.
    virtual void SetValue(const QString& name, const QString& value) = 0;
    // Empty when no line has the name.
    virtual QString GetValue(const QString& name) const = 0;
    // The name of the first line whose value equals value (case counts); empty when none.
    virtual QString FindName(const QString& value) const = 0;
    virtual void AddNamesTo(QStringList& strings) const = 0;
    virtual void AddValuesTo(QStringList& strings) const = 0;
    virtual void AddLinesTo(QStringList& strings) const = 0;
    // The list becomes a copy of the lines given.
    virtual void AssignFrom(const QStringList& strings) = 0;
    // By whole line, case ignored, in the user's locale order.
    virtual void Sort() = 0;
};

using INameValuePtr = std::shared_ptr<INameValue>;

struct CoNameValue {
    // A new empty list.
    static INameValuePtr Create();
};

} // namespace qor
