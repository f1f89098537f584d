#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace qor {

class DataSet;

// A dataset as the report engine sees it. The engine reads the dataset's filter and sort when
// a report is generated and walks its rows with a cursor of its own; the dataset's cursor never
// moves. A pipeline that no band walks gives the dataset's current record.
class Pipeline {
public:
    Pipeline(QString name, QString userName, DataSet& data);

    const QString& Name() const { return m_name; }
    const QString& UserName() const { return m_userName; }
    DataSet& Data() const { return *m_data; }

    // An alias names a field for layouts; the first alias given for a name wins.
    void AddFieldAlias(const QString& alias, const QString& fieldName);
    // The field name for an alias or a field name; empty when the dataset has neither.
    QString ResolveField(const QString& aliasOrName) const;
    // An alias of the field as written (the alphabetically first of several); empty when none.
    QString AliasOf(const QString& fieldName) const;

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    // With skipWhenEmpty, a detail pipeline that has no rows for a master record makes the
    // master record be left out of the report.
    bool SkipWhenEmpty() const { return m_skipWhenEmpty; }
    void SetSkipWhenEmpty(bool skip) { m_skipWhenEmpty = skip; }

    // Links this pipeline as a detail of master: its rows are those whose relation fields
    // (";"-separated, the same names on both sides) equal the master's current record.
    // Turns skipWhenEmpty off.
    void LinkToMaster(const Pipeline& master, const QString& relationFields);
    const Pipeline* Master() const { return m_master; }
    const QStringList& RelationFields() const { return m_relationFields; }

private:
    QString m_name;
    QString m_userName;
    DataSet* m_data;
    struct Alias {
        QString alias;
        QString fieldName;
    };
    QMap<QString, Alias> m_aliases; // by the alias in lower case
    bool m_visible = true;
    bool m_skipWhenEmpty = true;
    const Pipeline* m_master = nullptr;
    QStringList m_relationFields;
};

// The pipelines a report is generated from. Names compare case-insensitively.
class DataContext {
public:
    DataContext() = default;
    DataContext(const DataContext&) = delete;
    DataContext& operator=(const DataContext&) = delete;

    // The dataset must outlive the context.
    Pipeline& AddPipeline(const QString& name, const QString& userName, DataSet& data);

    // By pipeline name first, then by a unique user name. Throws ReportError: UnknownPipeline,
    // or AmbiguousPipeline when the user name is shared.
    const Pipeline& Resolve(const QString& nameOrUserName) const;
    const std::vector<std::unique_ptr<Pipeline>>& Pipelines() const { return m_pipelines; }

private:
    std::vector<std::unique_ptr<Pipeline>> m_pipelines;
};

} // namespace qor
