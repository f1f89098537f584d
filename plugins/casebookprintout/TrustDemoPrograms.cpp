// Pins the demo key as the key that signs the school programs kept at the server (casebook
// printout libraries, pupil-import programs) in this machine's configuration, so that a demo
// workstation runs the demo programs of the embedded demo server. Run by an administrator on a
// demo workstation only; a real installation pins its publisher's key.

#include "Error.h"
#include "Registry.h"
#include "SignedProgramFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s <public key file>\n", argv[0]);
        return 2;
    }
    QFile file(arguments.at(1));
    const QByteArray key = file.open(QIODevice::ReadOnly) ? QByteArray::fromHex(file.readAll().trimmed()) : QByteArray();
    if (key.size() != 32) {
        std::fprintf(stderr, "%s: no public key in %s\n", argv[0], argv[1]);
        return 1;
    }
    try {
        qor::Registry machine(qor::RegistryRoot::LocalMachine);
        machine.WriteBinary(QString::fromLatin1(qor::kExternalProgramKey),
                            QString::fromLatin1(qor::kExternalProgramPublicKey), key);
    } catch (const qor::Exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
