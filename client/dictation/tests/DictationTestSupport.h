#pragma once

#include "DictationClient.h"
#include "RecordedSoundServer.h"

#include <QStringList>

#include <memory>

namespace qor {

// Plug-in classes made in the test; every object made is kept (not owned) for the checks.
class TestCategory final : public IDictationServerCategory {
public:
    // One class of the name for each name given.
    explicit TestCategory(QStringList names) : m_names(std::move(names)) {}

    QList<DictationServerClass> Classes() const override
    {
        QList<DictationServerClass> classes;
        for (const QString& name : m_names) {
            classes.append([this, name] {
                auto server = std::make_unique<RecordedSoundServer>(name, calls);
                made->append(server.get());
                return server;
            });
        }
        return classes;
    }

    std::shared_ptr<QStringList> calls = std::make_shared<QStringList>();
    std::shared_ptr<QList<RecordedSoundServer*>> made = std::make_shared<QList<RecordedSoundServer*>>();

private:
    QStringList m_names;
};

class TestSession final : public IDictationSession {
public:
    explicit TestSession(QString storedName) : m_storedName(std::move(storedName)) {}

    QString UserName() const override { return QStringLiteral("Dr Berg"); }
    QString UnitName() const override { return QStringLiteral("Surgery"); }
    QString StoredServerName() const override { return m_storedName; }

private:
    QString m_storedName;
};

} // namespace qor
