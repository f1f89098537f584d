// Pins the demo key in this machine's configuration, so that a demo workstation trusts what the
// embedded demo server keeps: by default as the key that signs report plug-ins, with --programs
// as the key that signs the school programs (casebook printout libraries, pupil-import
// programs), with --bill-validation as the key that signs the bill validation library, with
// --dictation <folder> as the key that signs the dictation plug-ins in that folder. Run by an
// administrator on a demo workstation only; a real installation pins its publisher's key.

#include "DictationPlugins.h"
#include "EDkValidationAbi.h"
#include "Error.h"
#include "Registry.h"
#include "SignedProgramFile.h"
#include "ZVReportLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// The configuration key and value name the key is pinned under.
struct TPinnedKey {
    const char* key;
    const char* value;
};

constexpr TPinnedKey kReportPlugins{qor::kReportPluginKey, qor::kReportPluginPublicKey};
constexpr TPinnedKey kSchoolPrograms{qor::kExternalProgramKey, qor::kExternalProgramPublicKey};
constexpr TPinnedKey kBillValidation{qor::economydk::kBillValidationKey, qor::economydk::kBillValidationPublicKey};
constexpr TPinnedKey kDictation{qor::kDictationPluginKey, qor::kDictationPluginPublicKey};

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool programs = !arguments.isEmpty() && arguments.first() == QLatin1String("--programs");
    const bool billValidation = !arguments.isEmpty() && arguments.first() == QLatin1String("--bill-validation");
    const bool dictation = !arguments.isEmpty() && arguments.first() == QLatin1String("--dictation");
    if (programs || billValidation || dictation)
        arguments.removeFirst();
    if (arguments.size() != (dictation ? 2 : 1)) {
        std::fprintf(stderr,
                     "usage: %s [--programs | --bill-validation] <public key file>\n"
                     "       %s --dictation <public key file> <plug-in folder>\n",
                     argv[0], argv[0]);
        return 2;
    }
    QFile file(arguments.first());
    const QByteArray key = file.open(QIODevice::ReadOnly) ? QByteArray::fromHex(file.readAll().trimmed()) : QByteArray();
    if (key.size() != 32) {
        std::fprintf(stderr, "%s: no public key in %s\n", argv[0], qPrintable(arguments.first()));
        return 1;
    }
    const TPinnedKey& pinned = programs         ? kSchoolPrograms
                               : billValidation ? kBillValidation
                               : dictation      ? kDictation
                                                : kReportPlugins;
    try {
        qor::Registry machine(qor::RegistryRoot::LocalMachine);
        machine.WriteBinary(QString::fromLatin1(pinned.key), QString::fromLatin1(pinned.value), key);
        if (dictation)
            machine.WriteString(QString::fromLatin1(pinned.key), QString::fromLatin1(qor::kDictationPluginFolder),
                                QDir(arguments[1]).absolutePath());
    } catch (const qor::Exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
