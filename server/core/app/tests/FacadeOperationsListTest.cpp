/*
 * Compares three views of the server's operations: the descriptors, the dispatcher's registrations
 * and the tables in the protocol documents. Each is reduced to pairs of co-class and operation
 * name, and the sets are compared in both directions, so that a missing entry and a surplus one
 * both fail. A further test checks that the operations carrying message texts have a preparing
 * step.
 */
#include "Dispatcher.h"
#include "FacadeOperations.h"
#include "ServerAssembly.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

namespace qor {
namespace {

using OperationKey = std::pair<QString, QString>; // co-class, operation

// The form used in the failure messages, co-class and operation joined by a dot.
QString Named(const OperationKey& key)
{
    return key.first + QLatin1Char('.') + key.second;
}

// Every descriptor, the data-row modules' operations on each module's co-class.
QList<FacadeOperationInfo> Descriptors()
{
    // The generated list leaves out the data-row modules, so their shared operations are added
    // here once per module, each time under that module's co-class.
    QList<FacadeOperationInfo> descriptors = AllFacadeOperations();
    for (const DataRowModule& module : ServerDataRowModules())
        descriptors += DataRowOperations(module.coClass).All() + DRMsgOutOperations(module.coClass).All();
    return descriptors;
}

// The operations one co-class file lists: the backquoted names in the first cell of the table rows
// under each "### <co-class>" heading; the data row section's rows count for every data-row module.
void AddDocumentedOperations(const QString& path, QSet<OperationKey>& documented)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    QTextStream in(&file);
    static const QRegularExpression name(QStringLiteral("`(\\w+)`"));
    // The co-classes the current heading stands for. It is empty until the first heading, so table
    // rows above that add nothing.
    QStringList coClasses;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Tested before the general heading, which would match this line too and take its text for
        // the name of a co-class.
        if (line.startsWith(QStringLiteral("### Data row facades"))) {
            coClasses.clear();
            for (const DataRowModule& module : ServerDataRowModules())
                coClasses << QString::fromLatin1(module.coClass.name);
        } else if (line.startsWith(QStringLiteral("### "))) {
            // Drops the four characters of "### ", so that "### IntSrv" gives IntSrv.
            coClasses = {line.mid(4).trimmed()};
        } else if (line.startsWith(QStringLiteral("| `"))) {
            // The line starts with a bar, so field 0 is the empty text before it and field 1 the
            // first cell. For "| `A`, `B` | `C` |" that is " `A`, `B` ", which yields A and B;
            // names quoted in later cells are not taken for operations.
            const QString firstCell = line.section(QLatin1Char('|'), 1, 1);
            for (auto match = name.globalMatch(firstCell); match.hasNext();) {
                const QString operation = match.next().captured(1);
                for (const QString& coClass : coClasses)
                    documented.insert({coClass, operation});
            }
        }
    }
}

// The operations of every <Header>.protocol.md of the folder's groups, each beside the descriptor
// header it documents.
QSet<OperationKey> DocumentedOperations()
{
    QDirIterator files(QStringLiteral(QOR_PROTOCOL_FOLDER), {QStringLiteral("*.protocol.md")}, QDir::Files,
                       QDirIterator::Subdirectories);
    QSet<OperationKey> documented;
    int count = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        const QFileInfo file(path);
        // Replaces the double ending: DataRowFacade.protocol.md must lie beside DataRowFacade.h.
        const QString header = file.fileName().chopped(int(qstrlen(".protocol.md"))) + QStringLiteral(".h");
        EXPECT_TRUE(file.dir().exists(header)) << path.toStdString() << " documents no header";
        AddDocumentedOperations(path, documented);
        ++count;
    }
    // A wrong folder would give an empty set; this names the folder as the cause, ahead of a
    // failure for each operation.
    EXPECT_GT(count, 0) << QOR_PROTOCOL_FOLDER;
    return documented;
}

TEST(FacadeOperationsListTest, EveryDescriptorIsRegisteredAsItDescribesAndNothingElseIs)
{
    const Dispatcher dispatcher = ServerDispatcher();
    QSet<OperationKey> described;
    for (const FacadeOperationInfo& descriptor : Descriptors()) {
        const OperationKey key{descriptor.CoClass(), descriptor.Name()};
        // The set would silently swallow a second descriptor of the same name, so the duplicate is
        // looked for before the insert.
        EXPECT_FALSE(described.contains(key)) << Named(key).toStdString() << " is described twice";
        described.insert(key);
        const FacadeOperation* registered = dispatcher.Find(key.first, key.second);
        if (!registered) {
            ADD_FAILURE() << Named(key).toStdString() << " is not registered";
            // There is nothing to compare for an operation that is not registered; going on lets
            // one run report all of them.
            continue;
        }
        EXPECT_EQ(registered->access, descriptor.access) << Named(key).toStdString();
        // Compares only whether a ticket is needed at all, since the two sides use enumerations of
        // their own.
        EXPECT_EQ(registered->ticket == TicketCheck::None, descriptor.ticket == FacadeTicket::None) << Named(key).toStdString();
    }
    // The other direction: finds registrations that no descriptor accounts for.
    for (const OperationKey& key : dispatcher.Operations())
        EXPECT_TRUE(described.contains(key)) << Named(key).toStdString() << " is registered without a descriptor";
}

// Every operation that takes a message text, or sends one staged before, parses it before the
// call's transaction.
TEST(FacadeOperationsListTest, EveryOperationOfAMessageTextParsesItBeforeItsTransaction)
{
    // Listed by hand: a new operation that takes a message text outside the data-row modules has
    // to be added here to be checked.
    QList<OperationKey> messageOperations = {{QStringLiteral("IntSrv"), QStringLiteral("SendMessage")},
                                             {QStringLiteral("TalonLv"), QStringLiteral("SendTalonReport")},
                                             {QStringLiteral("EDkClient"), QStringLiteral("SendMessage")}};
    for (const DataRowModule& module : ServerDataRowModules()) {
        const QString coClass = QString::fromLatin1(module.coClass.name);
        messageOperations << OperationKey{coClass, QStringLiteral("CreateOutMessage")}
                          << OperationKey{coClass, QStringLiteral("SendOutMessage")};
    }
    const Dispatcher dispatcher = ServerDispatcher();
    for (const OperationKey& key : messageOperations) {
        const FacadeOperation* operation = dispatcher.Find(key.first, key.second);
        ASSERT_NE(operation, nullptr) << Named(key).toStdString();
        // A set prepare function is what counts here; the test does not call it.
        EXPECT_TRUE(operation->prepare) << Named(key).toStdString() << " parses its text in the transaction";
    }
}

TEST(FacadeOperationsListTest, TheProtocolDocumentListsExactlyTheDescribedOperations)
{
    QSet<OperationKey> described;
    for (const FacadeOperationInfo& descriptor : Descriptors())
        described.insert({descriptor.CoClass(), descriptor.Name()});
    const QSet<OperationKey> documented = DocumentedOperations();
    for (const OperationKey& key : described)
        EXPECT_TRUE(documented.contains(key)) << Named(key).toStdString() << " is not in a .protocol.md file";
    // Catches names left in the documents after an operation was renamed or removed.
    for (const OperationKey& key : documented)
        EXPECT_TRUE(described.contains(key)) << Named(key).toStdString() << " is documented but has no descriptor";
}

} // namespace
} // namespace qor
