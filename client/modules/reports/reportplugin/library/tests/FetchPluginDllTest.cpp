/*
 * Follows a report plug-in from the server's table to a file, a shown form and a query result, and
 * checks that a failed fetch leaves nothing behind. The first test runs the steps in the order a
 * client needs: fetch, load, show, read parameters, run the query, unload, delete. The second
 * compares the session folder before and after three fetches that must fail.
 */
#include "ZVReportLoader.h"

#include "DataSetField.h"
#include "FacadeProxy.h"
#include "PluginTempFiles.h"
#include "ReportPluginFacade.h"
#include "ReportPluginWorld.h"
#include "SqlQuery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The key file holds hex text, and trimming drops its line end. EXPECT is used because ASSERT
// returns without a value and cannot stand in a function that returns one.
QByteArray DemoPublicKey()
{
    QFile key(QStringLiteral(QOR_REPORTDEMO_TEST_KEY));
    EXPECT_TRUE(key.open(QIODevice::ReadOnly));
    return QByteArray::fromHex(key.readAll().trimmed());
}

QStringList SessionFiles()
{
    return QDir(PluginSessionFolder()).entryList(QDir::Files);
}

using FetchPluginDllTest = test::ReportPluginWorld;

TEST_P(FetchPluginDllTest, TheFetchedDemoPluginLoadsShowsItsFormAndItsParametersRunTheCatalogedQuery)
{
    TDllRunRec record;
    // Later steps depend on the record filled here, so a failure ends the test.
    ASSERT_TRUE(FetchPluginDll(m_nurse, kDemoPlugin, record));
    EXPECT_EQ(record.Name, QStringLiteral("Patients by birth year"));
    EXPECT_EQ(record.RunParam, 1);
    EXPECT_TRUE(IsInPluginSessionFolder(record.FileName));
    EXPECT_TRUE(QFile::exists(record.FileName + QStringLiteral(".sig")));

    QWidget panel;
    panel.show();
    {
        // The inner block destroys the loader, and so unloads the library, before its file is
        // deleted and while the panel still exists.
        TZVReportLoader loader(&panel, DemoPublicKey());
        ASSERT_TRUE(loader.LoadPluginDll(record.FileName));
        loader.ShowForm(record.RunParam);
        QCoreApplication::processEvents();
        ASSERT_TRUE(loader.HasWindow());
        // The parameter text goes from the form to the server unchanged, so this fails if the two
        // sides disagree about its format or about the query's name.
        const FacadeDataSet patients = FacadeProxy::Call(m_nurse, ReportPluginFacade::RunPluginQuery, kDemoPlugin,
                                                         QStringLiteral("Patients"),
                                                         loader.GetParamList(QStringLiteral("Patients")));
        QStringList names;
        for (patients->First(); !patients->Eof(); patients->Next())
            names << patients->FieldByName(QStringLiteral("Name")).AsString();
        // Comparing lists checks the order of the rows as well as their names.
        EXPECT_EQ(names, (QStringList{QStringLiteral("Öberg, Märta Åsa"), QStringLiteral("Kjærgaard, Søren"),
                                      QStringLiteral("Lindqvist, Björn")}));
    }
    DeleteFetchedDll(record.FileName);
    EXPECT_FALSE(QFile::exists(record.FileName));
    EXPECT_FALSE(QFile::exists(record.FileName + QStringLiteral(".sig")));
}

TEST_P(FetchPluginDllTest, NoLibraryGivesFalseAndLeavesNoFile)
{
    // Adds a plug-in the server knows but whose library has no bytes, for the third id below. The
    // first id is empty and the second is not in the table.
    SqlQuery(Db(), QStringLiteral("INSERT INTO report_plugins (plugin_report_id, name, library) VALUES (:id, 'Empty', :library)"))
        .Bind(QStringLiteral("id"), QStringLiteral("{00000000-0000-0000-0000-0000000000E0}"))
        .Bind(QStringLiteral("library"), QByteArray())
        .Exec();
    const QStringList before = SessionFiles();
    for (const QString& id : {QString(), QStringLiteral("{00000000-0000-0000-0000-000000000001}"),
                              QStringLiteral("{00000000-0000-0000-0000-0000000000E0}")}) {
        TDllRunRec record;
        EXPECT_FALSE(FetchPluginDll(m_nurse, id, record)) << id.toStdString();
        // FileName must stay empty as well, so a caller cannot take a leftover path for a fetched
        // library.
        EXPECT_TRUE(record.FileName.isEmpty()) << id.toStdString();
    }
    // Compared with the earlier listing, not with an empty folder, as other files may already lie
    // there.
    EXPECT_EQ(SessionFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(Backends, FetchPluginDllTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
