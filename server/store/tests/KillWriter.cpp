// Writes entries into the SQLite file given as the only argument until it is killed: each in a
// transaction of its own, an entry row with four part rows, and after each commit the entry's
// id on a line of its own on stdout.
#include "Database.h"
#include "KillWriterRows.h"
#include "SqlQuery.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.db>\n", argv[0]);
        return 2;
    }
    try {
        qor::Database database(QStringLiteral("sqlite:") + QString::fromLocal8Bit(argv[1]));
        qor::SqlQuery entry(database, "INSERT INTO entries (id, payload) VALUES (:id, :payload)");
        qor::SqlQuery part(database, "INSERT INTO parts (entry, part, payload) VALUES (:entry, :part, :payload)");
        for (int id = 1;; ++id) {
            qor::Transaction transaction(database);
            entry.Bind("id", id).Bind("payload", qor::test::EntryPayload(id)).Exec();
            for (int index = 0; index < qor::test::kPartsPerEntry; ++index)
                part.Bind("entry", id).Bind("part", index).Bind("payload", qor::test::PartPayload(id, index)).Exec();
            transaction.Commit();
            std::printf("%d\n", id);
            std::fflush(stdout);
        }
    } catch (const qor::Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
