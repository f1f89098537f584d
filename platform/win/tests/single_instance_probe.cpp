// Test helper: single_instance_probe <key> <output file> [arguments to hand over...]
// The primary prints "ready", waits for one hand-over, writes the arguments it received to
// the output file (one a line) and exits with 0. A later start exits with 3.
#include "Error.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

constexpr int kHandedOver = 0;
constexpr int kFailed = 2;
constexpr int kAlreadyRunning = 3;

bool WriteLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& line : lines)
        file.write(line.toUtf8() + '\n');
    return file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: single_instance_probe <key> <output file> [arguments...]\n", stderr);
        return kFailed;
    }
    try {
        qor::SingleInstanceGuard guard(arguments.at(1));
        if (!guard.TryBecomePrimary(arguments.mid(3)))
            return kAlreadyRunning;
        QObject::connect(&guard, &qor::SingleInstanceGuard::ActivationRequested, &app, [&](const QStringList& received) {
            app.exit(WriteLines(arguments.at(2), received) ? kHandedOver : kFailed);
        });
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        return app.exec();
    } catch (const qor::Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return kFailed;
    }
}
