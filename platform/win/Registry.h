#pragma once

#include "RegistryTree.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct stat;

namespace qor {

enum class RegistryRoot { CurrentUser, LocalMachine };

// Who may read a registry file the registry creates: only its owner, or everybody.
enum class RegistryFileAccess { Private, ReadableByAll };

// The registry of one root, kept in one XML file: the user's GetUserAppDataDir() +
// "registry.xml" (mode 0600), the machine's GetMachineConfigDir() + "registry.xml" (writing it
// needs the rights an administrator has). Key paths are backslash-separated, leading and
// trailing backslashes ignored; key and value names are compared without regard to case.
//
// Every change is saved at once, atomically, under a lock file that other processes respect;
// a read sees what another process saved. A file that cannot be read is never replaced: reads
// and writes throw ERegistryError naming it. Reading a value missing gives nullopt; reading a
// value of another type throws ERegistryError. One object serves one thread.
class Registry {
public:
    explicit Registry(RegistryRoot root);
    explicit Registry(QString fileName, RegistryFileAccess access = RegistryFileAccess::Private);

    const QString& FileName() const { return m_fileName; }

    bool KeyExists(const QString& key) const;
    void CreateKey(const QString& key);
    // Deletes the key with its values and subkeys; false when there was none.
    bool DeleteKey(const QString& key);
    // Names of the subkeys or values of key, in the order they were created; empty when the
    // key is missing.
    QStringList GetKeyNames(const QString& key) const;
    QStringList GetValueNames(const QString& key) const;

    bool ValueExists(const QString& key, const QString& name) const;
    std::optional<RegValueType> ValueType(const QString& key, const QString& name) const;

    std::optional<QString> ReadString(const QString& key, const QString& name) const;
    std::optional<qint32> ReadInteger(const QString& key, const QString& name) const;
    std::optional<QByteArray> ReadBinary(const QString& key, const QString& name) const;
    // An integer value; true when it is not 0.
    std::optional<bool> ReadBool(const QString& key, const QString& name) const;

    // Writes the value, creating key when missing.
    void WriteString(const QString& key, const QString& name, const QString& value);
    void WriteInteger(const QString& key, const QString& name, qint32 value);
    void WriteBinary(const QString& key, const QString& name, const QByteArray& value);
    // Written as the integer 1 or 0.
    void WriteBool(const QString& key, const QString& name, bool value);
    // False when there was no such value.
    bool DeleteValue(const QString& key, const QString& name);

    // The key with all its values and subkeys; nullopt when it is missing.
    std::optional<RegistryKeyTree> ReadTree(const QString& key) const;
    // Makes key (created when missing) hold exactly the values and subkeys of content; the
    // key keeps its own name, content's name is not used.
    void WriteTree(const QString& key, const RegistryKeyTree& content);

private:
    // Identifies one version of the file on disk.
    struct FileStamp {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNSecs = 0;
        qint64 changedNSecs = 0;

        bool operator==(const FileStamp&) const = default;
    };

    const RegistryValue* FindValue(const QString& key, const QString& name) const;
    template <typename T>
    std::optional<T> Read(const QString& key, const QString& name) const;
    void WriteValue(const QString& key, const QString& name, RegistryData data);

    // The tree as the file holds it now.
    const RegistryKeyTree& Current() const;
    void Load() const;
    // Under the file's lock: reloads, applies change and saves when it reports a change.
    void Modify(const std::function<bool(RegistryKeyTree&)>& change);
    void Save(const RegistryKeyTree& tree) const;
    FileStamp StampOnDisk() const;
    static FileStamp StampOf(const struct stat& info);

    QString m_fileName;
    RegistryFileAccess m_access;
    mutable RegistryKeyTree m_tree;
    mutable std::optional<FileStamp> m_loaded;
};

} // namespace qor
