#include "Registry.h"

#include "AppFolders.h"
#include "XmlDocument.h"
#include "XmlError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// The file format: UTF-8 XML, indented, with the XML declaration.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <registry version="1">
//     <key name="software">
//       <key name="Kavlen">
//         <value name="Server" type="string">host:8080</value>
//         <value name="Silent" type="integer">1</value>
//         <value name="Layout" type="binary">AAEC/w==</value>
//       </key>
//     </key>
//   </registry>
//
// The root element "registry" is the root key; "key" elements nest; "value" elements hold
// their data as text: a string as it is, an integer in decimal, binary data in Base64. A
// string with characters XML cannot carry is written as Base64 of its UTF-8 with the
// attribute encoding="base64". Keys and values appear in the order they were created; names
// keep their case.

namespace qor {

namespace {

constexpr int kLockTimeoutMSecs = 10000;
const QString kFileName = QStringLiteral("registry.xml");

ERegistryError FileError(const QString& fileName, const char* what, const QString& reason)
{
    return ERegistryError(QStringLiteral("The registry file %1 cannot be %2: %3").arg(fileName, QLatin1String(what), reason));
}

QString LockFailure(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::LockFailedError:
        return QStringLiteral("another program keeps it locked");
    case QLockFile::PermissionError:
        return QStringLiteral("this user may not change it");
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return QStringLiteral("its lock file cannot be created");
}

// A tree to store: subkeys named without backslashes, no name twice within one key.
void CheckNames(const RegistryKeyTree& key, const QString& path)
{
    QSet<QString> valueNames;
    for (const RegistryValue& value : key.values) {
        const QString folded = value.name.toCaseFolded();
        if (valueNames.contains(folded))
            throw ERegistryError(QStringLiteral("The registry key \"%1\" holds the value \"%2\" twice.").arg(path, value.name));
        valueNames.insert(folded);
    }
    QSet<QString> keyNames;
    for (const RegistryKeyTree& subkey : key.subkeys) {
        const QString folded = subkey.name.toCaseFolded();
        if (subkey.name.isEmpty() || subkey.name.contains(QLatin1Char('\\')))
            throw ERegistryError(QStringLiteral("The registry key \"%1\" has a subkey named \"%2\".").arg(path, subkey.name));
        if (keyNames.contains(folded))
            throw ERegistryError(QStringLiteral("The registry key \"%1\" holds the subkey \"%2\" twice.").arg(path, subkey.name));
        keyNames.insert(folded);
        CheckNames(subkey, path + QLatin1Char('\\') + subkey.name);
    }
}

const QString kRootElement = QStringLiteral("registry");
const QString kKeyElement = QStringLiteral("key");
const QString kValueElement = QStringLiteral("value");
const QString kName = QStringLiteral("name");
const QString kType = QStringLiteral("type");
const QString kEncoding = QStringLiteral("encoding");
const QString kBase64 = QStringLiteral("base64");
const QString kVersion = QStringLiteral("version");
const QString kFormatVersion = QStringLiteral("1");

// By the index of the data's alternative.
const QString kTypeNames[] = {QStringLiteral("string"), QStringLiteral("integer"), QStringLiteral("binary")};

// Whether XML 1.0 can carry text as it is.
bool IsXmlText(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0xD800) || (c > 0xDFFF && c < 0xFFFE);
        if (!allowed)
            return false;
    }
    return true;
}

void CheckStorableName(const QString& name)
{
    if (!IsXmlText(name))
        throw ERegistryError(QStringLiteral("The registry cannot store the name \"%1\": it holds control characters.").arg(name));
}

std::optional<QByteArray> FromBase64(const QString& text)
{
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional(*decoded) : std::nullopt;
}

void WriteValueElement(XmlNode parent, const RegistryValue& value)
{
    CheckStorableName(value.name);
    XmlNode element = parent.AppendElement(kValueElement);
    element.SetAttribute(kName, value.name);
    element.SetAttribute(kType, kTypeNames[value.data.index()]);
    if (const auto* text = std::get_if<QString>(&value.data)) {
        if (IsXmlText(*text)) {
            element.SetText(*text);
        } else {
            element.SetAttribute(kEncoding, kBase64);
            element.SetText(QString::fromLatin1(text->toUtf8().toBase64()));
        }
    } else if (const auto* number = std::get_if<qint32>(&value.data)) {
        element.SetText(QString::number(*number));
    } else {
        element.SetText(QString::fromLatin1(std::get<QByteArray>(value.data).toBase64()));
    }
}

void WriteKeyContent(XmlNode element, const RegistryKeyTree& key)
{
    for (const RegistryValue& value : key.values)
        WriteValueElement(element, value);
    for (const RegistryKeyTree& subkey : key.subkeys) {
        CheckStorableName(subkey.name);
        XmlNode child = element.AppendElement(kKeyElement);
        child.SetAttribute(kName, subkey.name);
        WriteKeyContent(child, subkey);
    }
}

// Throws ERegistryError for a name XML cannot carry.
QByteArray ToXml(const RegistryKeyTree& root)
{
    XmlDocument document = XmlDocument::Create(kRootElement);
    document.Root().SetAttribute(kVersion, kFormatVersion);
    WriteKeyContent(document.Root(), root);
    XmlWriteOptions options;
    options.declaration = true;
    options.indent = true;
    return document.ToBytes(options);
}

QString RequiredAttribute(const XmlNode& element, const QString& name)
{
    if (!element.HasAttribute(name))
        throw ERegistryError(QStringLiteral("a <%1> element has no %2").arg(element.Name(), name));
    return element.Attribute(name);
}

std::optional<RegistryData> ParseString(const XmlNode& element)
{
    if (!element.HasAttribute(kEncoding))
        return RegistryData(element.Text());
    if (element.Attribute(kEncoding) != kBase64)
        return std::nullopt;
    const std::optional<QByteArray> bytes = FromBase64(element.Text());
    return bytes ? std::optional(RegistryData(QString::fromUtf8(*bytes))) : std::nullopt;
}

std::optional<RegistryData> ParseInteger(const QString& text)
{
    bool ok = false;
    const qint32 number = text.toInt(&ok);
    return ok ? std::optional(RegistryData(number)) : std::nullopt;
}

std::optional<RegistryData> ParseBinary(const QString& text)
{
    const std::optional<QByteArray> bytes = FromBase64(text);
    return bytes ? std::optional(RegistryData(*bytes)) : std::nullopt;
}

RegistryData ReadData(const XmlNode& element, const QString& name)
{
    const QString type = RequiredAttribute(element, kType);
    std::optional<RegistryData> data;
    if (type == kTypeNames[0])
        data = ParseString(element);
    else if (type == kTypeNames[1])
        data = ParseInteger(element.Text());
    else if (type == kTypeNames[2])
        data = ParseBinary(element.Text());
    else
        throw ERegistryError(QStringLiteral("the value \"%1\" has the unknown type \"%2\"").arg(name, type));
    if (!data)
        throw ERegistryError(QStringLiteral("the value \"%1\" does not read as %2").arg(name, type));
    return *std::move(data);
}

void ReadKeyContent(const XmlNode& element, RegistryKeyTree& key)
{
    for (const XmlNode& child : element.ChildElements()) {
        const QString name = RequiredAttribute(child, kName);
        if (child.Name() == kValueElement)
            key.values.push_back(RegistryValue{name, ReadData(child, name)});
        else if (child.Name() == kKeyElement)
            ReadKeyContent(child, key.subkeys.emplace_back(RegistryKeyTree{name, {}, {}}));
        else
            throw ERegistryError(QStringLiteral("an unknown element <%1>").arg(child.Name()));
    }
}

RegistryKeyTree FromXml(const QByteArray& content, const QString& fileName)
{
    try {
        const XmlDocument document = XmlDocument::Parse(content);
        const XmlNode root = document.Root();
        if (root.Name() != kRootElement || root.Attribute(kVersion) != kFormatVersion)
            throw ERegistryError(QStringLiteral("it is not a registry file of version %1").arg(kFormatVersion));
        RegistryKeyTree tree;
        ReadKeyContent(root, tree);
        CheckNames(tree, QString());
        return tree;
    } catch (const Exception& error) {
        throw FileError(fileName, "read", error.Message());
    }
}

} // namespace

Registry::Registry(RegistryRoot root)
    : Registry(root == RegistryRoot::CurrentUser ? GetUserAppDataDir() + kFileName : GetMachineConfigDir() + kFileName,
               root == RegistryRoot::CurrentUser ? RegistryFileAccess::Private : RegistryFileAccess::ReadableByAll)
{
}

Registry::Registry(QString fileName, RegistryFileAccess access) : m_fileName(std::move(fileName)), m_access(access) {}

bool Registry::KeyExists(const QString& key) const
{
    return Current().Find(SplitKeyPath(key)) != nullptr;
}

void Registry::CreateKey(const QString& key)
{
    const QStringList path = SplitKeyPath(key);
    Modify([&](RegistryKeyTree& tree) {
        const bool existed = tree.Find(path) != nullptr;
        tree.FindOrAdd(path);
        return !existed;
    });
}

bool Registry::DeleteKey(const QString& key)
{
    QStringList path = SplitKeyPath(key);
    if (path.isEmpty())
        throw ERegistryError(QStringLiteral("The root key of the registry cannot be deleted."));
    const QString name = path.takeLast();
    bool deleted = false;
    Modify([&](RegistryKeyTree& tree) {
        RegistryKeyTree* parent = tree.Find(path);
        deleted = parent != nullptr && parent->RemoveSubkey(name);
        return deleted;
    });
    return deleted;
}

QStringList Registry::GetKeyNames(const QString& key) const
{
    const RegistryKeyTree* found = Current().Find(SplitKeyPath(key));
    return found ? found->SubkeyNames() : QStringList();
}

QStringList Registry::GetValueNames(const QString& key) const
{
    const RegistryKeyTree* found = Current().Find(SplitKeyPath(key));
    return found ? found->ValueNames() : QStringList();
}

bool Registry::ValueExists(const QString& key, const QString& name) const
{
    return FindValue(key, name) != nullptr;
}

std::optional<RegValueType> Registry::ValueType(const QString& key, const QString& name) const
{
    const RegistryValue* value = FindValue(key, name);
    return value ? std::optional(TypeOf(value->data)) : std::nullopt;
}

std::optional<QString> Registry::ReadString(const QString& key, const QString& name) const
{
    return Read<QString>(key, name);
}

std::optional<qint32> Registry::ReadInteger(const QString& key, const QString& name) const
{
    return Read<qint32>(key, name);
}

std::optional<QByteArray> Registry::ReadBinary(const QString& key, const QString& name) const
{
    return Read<QByteArray>(key, name);
}

std::optional<bool> Registry::ReadBool(const QString& key, const QString& name) const
{
    const std::optional<qint32> value = Read<qint32>(key, name);
    return value ? std::optional(*value != 0) : std::nullopt;
}

void Registry::WriteString(const QString& key, const QString& name, const QString& value)
{
    WriteValue(key, name, value);
}

void Registry::WriteInteger(const QString& key, const QString& name, qint32 value)
{
    WriteValue(key, name, value);
}

void Registry::WriteBinary(const QString& key, const QString& name, const QByteArray& value)
{
    WriteValue(key, name, value);
}

void Registry::WriteBool(const QString& key, const QString& name, bool value)
{
    WriteValue(key, name, qint32(value ? 1 : 0));
}

bool Registry::DeleteValue(const QString& key, const QString& name)
{
    const QStringList path = SplitKeyPath(key);
    bool deleted = false;
    Modify([&](RegistryKeyTree& tree) {
        RegistryKeyTree* found = tree.Find(path);
        deleted = found != nullptr && found->RemoveValue(name);
        return deleted;
    });
    return deleted;
}

std::optional<RegistryKeyTree> Registry::ReadTree(const QString& key) const
{
    const RegistryKeyTree* found = Current().Find(SplitKeyPath(key));
    return found ? std::optional(*found) : std::nullopt;
}

void Registry::WriteTree(const QString& key, const RegistryKeyTree& content)
{
    const QStringList path = SplitKeyPath(key);
    CheckNames(content, key);
    Modify([&](RegistryKeyTree& tree) {
        RegistryKeyTree& target = tree.FindOrAdd(path);
        if (target.values == content.values && target.subkeys == content.subkeys)
            return false;
        target.values = content.values;
        target.subkeys = content.subkeys;
        return true;
    });
}

const RegistryValue* Registry::FindValue(const QString& key, const QString& name) const
{
    const RegistryKeyTree* found = Current().Find(SplitKeyPath(key));
    return found ? found->FindValue(name) : nullptr;
}

template <typename T>
std::optional<T> Registry::Read(const QString& key, const QString& name) const
{
    const RegistryValue* value = FindValue(key, name);
    if (value == nullptr)
        return std::nullopt;
    if (const T* data = std::get_if<T>(&value->data))
        return *data;
    throw ERegistryError(QStringLiteral("The registry value \"%1\" of key \"%2\" has another type.").arg(name, key));
}

void Registry::WriteValue(const QString& key, const QString& name, RegistryData data)
{
    const QStringList path = SplitKeyPath(key);
    Modify([&](RegistryKeyTree& tree) { return tree.FindOrAdd(path).SetValue(name, data); });
}

const RegistryKeyTree& Registry::Current() const
{
    if (!m_loaded || *m_loaded != StampOnDisk())
        Load();
    return m_tree;
}

void Registry::Load() const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists())
            throw FileError(m_fileName, "read", file.errorString());
        m_tree = RegistryKeyTree();
        m_loaded = FileStamp();
        return;
    }
    struct stat info {};
    if (::fstat(file.handle(), &info) != 0)
        throw FileError(m_fileName, "read", QString::fromLocal8Bit(std::strerror(errno)));
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(m_fileName, "read", file.errorString());
    m_tree = FromXml(content, m_fileName);
    m_loaded = StampOf(info);
}

Registry::FileStamp Registry::StampOnDisk() const
{
    struct stat info {};
    if (::stat(QFile::encodeName(m_fileName).constData(), &info) != 0) {
        if (errno == ENOENT)
            return FileStamp();
        throw FileError(m_fileName, "read", QString::fromLocal8Bit(std::strerror(errno)));
    }
    return StampOf(info);
}

Registry::FileStamp Registry::StampOf(const struct stat& info)
{
    const auto nsecs = [](const timespec& time) { return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec; };
    return FileStamp{
        true, quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size), nsecs(info.st_mtim), nsecs(info.st_ctim)};
}

void Registry::Modify(const std::function<bool(RegistryKeyTree&)>& change)
{
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QLockFile lock(m_fileName + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMSecs))
        throw FileError(m_fileName, "written", LockFailure(lock.error()));
    // Always reloaded under the lock: a stamp could miss another process's change made
    // within the file system's time resolution.
    Load();
    RegistryKeyTree tree = m_tree;
    if (!change(tree))
        return;
    Save(tree);
    m_tree = std::move(tree);
    m_loaded = StampOnDisk();
}

void Registry::Save(const RegistryKeyTree& tree) const
{
    QSaveFile file(m_fileName);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(m_fileName, "written", file.errorString());
    if (m_access == RegistryFileAccess::Private)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray content = ToXml(tree);
    if (file.write(content) != content.size() || !file.commit())
        throw FileError(m_fileName, "written", file.errorString());
}

} // namespace qor
