#pragma once

#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "RegExport.h"
#include "RegImport.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QFile>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qor::test {

// Shows the export form on the server with its Cancel pressed as soon as events run, that is at
// the first progress line.
inline void ShowWithCancelPending(TFormRegExport& form, TZVComputerItem& server)
{
    form.SetServerName(server.GetServerName());
    form.SetSessionTicket(server.GetSessionTicket());
    form.show();
    QMetaObject::invokeMethod(form.findChild<QPushButton*>(QStringLiteral("ButtonCancel")), &QPushButton::click,
                              Qt::QueuedConnection);
}

// The console on an embedded demo server with a folder for register files: registers exported,
// written by the test, imported without a window, and the database read back.
class ExchangeTest : public ::testing::Test {
protected:
    TZVComputerItem& Server() { return m_world->LoggedInServer(); }

    void Exec(const QString& sql) { SqlQuery(m_world->Db(), sql).Exec(); }
    QVariant Scalar(const QString& sql) { return SqlQuery(m_world->Db(), sql).ExecScalar(); }
    QStringList Column(const QString& sql)
    {
        SqlQuery query(m_world->Db(), sql);
        query.Exec();
        QStringList values;
        while (query.Next())
            values.append(query.Value(0).toString());
        return values;
    }

    // The export run into its own file, the save dialog answered with it; it ends without a message.
    QString Export(const std::function<void(TFormRegExport&)>& run, const char* name)
    {
        const QString file = m_folder.filePath(QLatin1String(name));
        m_dialogs.AnswerFiles({file});
        const std::size_t before = m_dialogs.Calls().size();
        TFormRegExport form;
        form.SetServerName(Server().GetServerName());
        form.SetSessionTicket(Server().GetSessionTicket());
        form.show();
        run(form);
        EXPECT_TRUE(QFile::exists(file)) << name;
        EXPECT_EQ(m_dialogs.Calls().size(), before + 1) << "only the save dialog is shown";
        return file;
    }

    // A register file holding the registers given as XML.
    QString File(const char* name, const QString& registers)
    {
        const QString file = m_folder.filePath(QLatin1String(name));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data>");
        out.write(registers.toUtf8());
        out.write("</Data></QorData>\n");
        return file;
    }

    static QByteArray Read(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    static void Write(const QString& file, const QByteArray& content)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    bool Import(const QString& file, int journalTypeId = 0)
    {
        return ImportRegisterFile(Server().GetSessionTicket(), Server().GetServerName(), journalTypeId, imHidden, file);
    }

    // The caption of the file's first register as the dialog lists it, with " [off]" when it cannot be chosen.
    QString Listed(const QString& file, int journalTypeId = 0)
    {
        TFormRegImport dialog;
        dialog.SetServer(Server().GetServerName());
        dialog.SetSession(Server().GetSessionTicket());
        dialog.SetJournalTypeID(journalTypeId);
        dialog.LoadFile(file);
        dialog.ListRegisters();
        const QListWidgetItem* line = dialog.findChild<QListWidget*>(QStringLiteral("lbRegister"))->item(0);
        return line->text() + (line->checkState() == Qt::Checked && (line->flags() & Qt::ItemIsEnabled) ? "" : " [off]");
    }

    void FreshServer()
    {
        m_world.reset();
        m_world.emplace();
    }

    QTemporaryDir m_folder;
    std::optional<TAdminServerWorld> m_world{std::in_place};
    ScriptedDialogs m_dialogs;
};

} // namespace qor::test
