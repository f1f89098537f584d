/*
 * Turns a folder of signed shared objects into a list of factories for dictation servers.
 * ConfiguredDictationPlugins reads the folder and the key from the registry and builds a
 * SignedDictationPlugins, whose constructor loads the files in name order and keeps those that
 * pass both SignedLibrary::Load and CheckContract. Classes then wraps the create function of each
 * kept library, and ClassesOfCategory cuts such a list to its limit.
 */
#include "DictationPlugins.h"

#include <QDir>
#include <QLoggingCategory>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcDictation, "qor.dictation")

using VersionFunction = int (*)();
using CreateFunction = IQorDictationServer* (*)();

void CheckContract(const SignedLibrary& library)
{
    const auto version = reinterpret_cast<VersionFunction>(library.Symbol(kDictationPluginVersionSymbol));
    if (!version || !library.Symbol(kDictationPluginCreateSymbol))
        throw PluginError(QStringLiteral("The plug-in \"%1\" is no dictation plug-in").arg(library.FileName()));
    // Calls into the plug-in, so both symbols must have been found before.
    if (version() != kDictationPluginVersion)
        throw PluginError(QStringLiteral("The dictation plug-in \"%1\" is of another version").arg(library.FileName()));
}

} // namespace

QList<DictationServerClass> ClassesOfCategory(const IDictationServerCategory& category)
{
    return category.Classes().mid(0, kMaxDictationServerClasses);
}

SignedDictationPlugins::SignedDictationPlugins(const QString& folder, const QByteArray& publicKey)
{
    if (folder.isEmpty())
        return;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // The try block sits inside the loop, so a refused file costs its own entry and the next
        // file is still loaded.
        try {
            SignedLibrary library = SignedLibrary::Load(QDir(folder).filePath(file), publicKey, PluginRole::Dictation);
            CheckContract(library);
            m_libraries.push_back(std::move(library));
        } catch (const PluginError& error) {
            qCWarning(lcDictation).noquote() << error.Message();
            m_refusals.append(error.Message());
        }
    }
}

std::unique_ptr<SignedDictationPlugins> ConfiguredDictationPlugins(const Registry& machine)
{
    const QString key = QString::fromLatin1(kDictationPluginKey);
    const std::optional<QString> folder = machine.ReadString(key, QString::fromLatin1(kDictationPluginFolder));
    const std::optional<QByteArray> publicKey = machine.ReadBinary(key, QString::fromLatin1(kDictationPluginPublicKey));
    if (!folder || !publicKey)
        return std::make_unique<SignedDictationPlugins>(QString(), QByteArray());
    return std::make_unique<SignedDictationPlugins>(*folder, *publicKey);
}

QList<DictationServerClass> SignedDictationPlugins::Classes() const
{
    QList<DictationServerClass> classes;
    for (const SignedLibrary& library : m_libraries) {
        const auto create = reinterpret_cast<CreateFunction>(library.Symbol(kDictationPluginCreateSymbol));
        // The closure holds the bare function pointer and not the library, so calling it is valid
        // as long as m_libraries keeps that library loaded.
        classes.append([create] { return std::unique_ptr<IQorDictationServer>(create()); });
    }
    return classes;
}

} // namespace qor
