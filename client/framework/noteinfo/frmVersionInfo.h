#pragma once

#include <QFrame>
#include <QString>

#include <functional>

class QLabel;
class QToolButton;

namespace qor {

class DataSet;
class TZVParty;

// The version strip of a row: "No: " and the version shown, when and by whom it was created, and
// the drop button btnVersions that lists every version (asked from the owner through the
// need-record handler) to pick another one.
class TfrmVersionInfo : public QFrame {
    Q_OBJECT

public:
    // The recordset of all versions of the row, kept by the owner; nullptr when there is none.
    using TNeedRecordHandler = std::function<const DataSet*()>;
    // The version the user picked.
    using TVersionHandler = std::function<void(int version)>;

    explicit TfrmVersionInfo(QWidget* parent = nullptr);

    // Kept, not owned.
    void SetParty(TZVParty* party) { m_party = party; }
    TZVParty* Party() const { return m_party; }

    // The field names of the recordsets; "Version", "CreatedBy" and "Created" at first.
    void SetFieldNames(const QString& version, const QString& createdBy, const QString& created);
    const QString& VersionField() const { return m_versionField; }

    void SetOnNeedRecord(TNeedRecordHandler handler) { m_onNeedRecord = std::move(handler); }
    void SetonVerChange(TVersionHandler handler) { m_onVerChange = std::move(handler); }
    void SetDropButtonVisible(bool visible);

    // Shows the current record's version; the first call's version, or a later higher one, is the
    // newest. A "Deleted" field, when the record has one, marks the row deleted.
    void LoadFromRow(const DataSet& row);

    int Version() const { return m_version; }
    bool IsNewestVersion() const { return m_version == m_newestVersion; }
    bool IsDeleted() const { return m_deleted; }
    // The newest version is shown and the row is not deleted.
    bool CanEdit() const { return IsNewestVersion() && !m_deleted; }

private:
    void FillVersionMenu();
    QString VersionCaption(int version, const QDateTime& created, int createdBy) const;

    TZVParty* m_party = nullptr;
    QString m_versionField = QStringLiteral("Version");
    QString m_createdByField = QStringLiteral("CreatedBy");
    QString m_createdField = QStringLiteral("Created");
    TNeedRecordHandler m_onNeedRecord;
    TVersionHandler m_onVerChange;
    bool m_loaded = false;
    int m_version = 0;
    int m_newestVersion = 0;
    bool m_deleted = false;

    QLabel* m_caption;
    QToolButton* m_dropButton;
};

} // namespace qor
