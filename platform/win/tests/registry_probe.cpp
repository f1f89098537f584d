// Test helper, another process using a registry file:
//   registry_probe <file> write <key> <name> <string>   writes a string value
//   registry_probe <file> read <key> <name>             prints a string value
//   registry_probe <file> fill <key> <prefix> <count>   writes <prefix>0 .. <prefix><count-1>
// Exits with 0 when done, 1 when the value to read is missing, 2 on a failure.
#include "Registry.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int kDone = 0;
constexpr int kMissing = 1;
constexpr int kFailed = 2;

int Usage()
{
    std::fputs("usage: registry_probe <file> write|read|fill ...\n", stderr);
    return kFailed;
}

int Run(const QStringList& arguments)
{
    qor::Registry registry(arguments.at(1));
    const QString& command = arguments.at(2);
    if (command == QLatin1String("write") && arguments.size() == 6) {
        registry.WriteString(arguments.at(3), arguments.at(4), arguments.at(5));
        return kDone;
    }
    if (command == QLatin1String("read") && arguments.size() == 5) {
        const std::optional<QString> value = registry.ReadString(arguments.at(3), arguments.at(4));
        if (!value)
            return kMissing;
        std::fputs(value->toUtf8().constData(), stdout);
        return kDone;
    }
    if (command == QLatin1String("fill") && arguments.size() == 6) {
        const int count = arguments.at(5).toInt();
        for (int i = 0; i < count; ++i)
            registry.WriteInteger(arguments.at(3), arguments.at(4) + QString::number(i), i);
        return kDone;
    }
    return Usage();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        return Usage();
    try {
        return Run(arguments);
    } catch (const qor::Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return kFailed;
    }
}
