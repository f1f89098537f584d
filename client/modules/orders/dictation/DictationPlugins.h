#pragma once

#include "QorDictation.h"
#include "Registry.h"
#include "SignedLibrary.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qor {

// Makes a new object of one plug-in class.
using DictationServerClass = std::function<std::unique_ptr<IQorDictationServer>()>;

// The installed dictation-server plug-in classes, in a fixed order.
class IDictationServerCategory {
public:
    virtual ~IDictationServerCategory() = default;
    virtual QList<DictationServerClass> Classes() const = 0;
};

// At most this many classes are seen.
inline constexpr int kMaxDictationServerClasses = 50;

// The first kMaxDictationServerClasses classes of category.
QList<DictationServerClass> ClassesOfCategory(const IDictationServerCategory& category);

// The plug-in libraries ("*.so", by file name) in a configured folder whose signatures verify
// against the configured public key; a library that does not verify or does not export the
// contract is left out with a warning. No folder: no plug-ins. The libraries stay loaded as
// long as the category lives, so it must outlive every object it made.
class SignedDictationPlugins final : public IDictationServerCategory {
public:
    SignedDictationPlugins(const QString& folder, const QByteArray& publicKey);

    QList<DictationServerClass> Classes() const override;
    // Why each left-out library was left out.
    const QStringList& Refusals() const { return m_refusals; }

private:
    std::vector<SignedLibrary> m_libraries;
    QStringList m_refusals;
};

// Where the machine's configuration names the plug-in folder (string "PluginFolder") and the
// public key that signs the plug-ins (binary "PluginPublicKey", 32 bytes). It lives in the
// machine's registry, which only an administrator may change.
inline constexpr char kDictationPluginKey[] = "\\software\\Kavlen\\Qor\\Dictation";
inline constexpr char kDictationPluginFolder[] = "PluginFolder";
inline constexpr char kDictationPluginPublicKey[] = "PluginPublicKey";

// The signed plug-ins the machine's configuration names; none while either value is missing.
std::unique_ptr<SignedDictationPlugins> ConfiguredDictationPlugins(const Registry& machine);

} // namespace qor
