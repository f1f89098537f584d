#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace qor {

// Objects owned in the order added, each under a text key (not unique; the first match is found).
template <typename T>
class KeyedObjectList {
public:
    int Count() const { return int(m_objects.size()); }
    // Nullptr out of range.
    T* At(int index) const { return index >= 0 && index < Count() ? m_objects[size_t(index)].get() : nullptr; }
    // Nullptr for a key not held.
    T* Find(const QString& key) const { return At(int(m_keys.indexOf(key))); }
    T* Append(const QString& key, std::unique_ptr<T> object)
    {
        m_keys.append(key);
        m_objects.push_back(std::move(object));
        return m_objects.back().get();
    }
    void Rekey(const T* object, const QString& key)
    {
        for (size_t i = 0; i < m_objects.size(); ++i)
            if (m_objects[i].get() == object)
                m_keys[qsizetype(i)] = key;
    }

private:
    QStringList m_keys;
    std::vector<std::unique_ptr<T>> m_objects;
};

} // namespace qor
