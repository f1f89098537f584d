#pragma once

#include "QorData.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor::test {

// Register files in a folder of their own.
class RegisterFiles {
public:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QByteArray Read(const QString& name) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Writes document as a register file and loads it again.
    TXMLQorData SaveAndLoad(TXMLQorData document, const QString& name = QStringLiteral("saved.xml")) const
    {
        WriteQorDataToFile(document, Path(name));
        return LoadQorData(Path(name));
    }

private:
    QTemporaryDir m_dir;
};

// A document whose "Data" holds these elements, given as XML text.
inline QByteArray RegisterFileText(const QByteArray& dataContent)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data>" + dataContent + "</Data></QorData>\n";
}

} // namespace qor::test
