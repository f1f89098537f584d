#pragma once

#include "CommandModule.h"
#include "FacadeOp.h"
#include "QorAdminUtils.h"

#include <QByteArray>
#include <memory>
#include <optional>

namespace qor {

struct TAdminCoClass;

// The "Edit" command of a system-setting node.
class TZVSystemSettingModule : public TZVCommandModule {
    Q_OBJECT

public:
    explicit TZVSystemSettingModule(QObject* owner = nullptr);

    QAction* const miEdit;
};

// Where a system setting is kept: its facade and its name.
struct TSystemSettingSource {
    const TAdminCoClass& coClass;
    const FacadeOp<FacadeDataSet(QString)>& get;
    const FacadeOp<void(FacadeRows)>& save;
    QLatin1StringView settingName;
};

// A node showing one system setting of the server as rows and editing it in a dialog.
class TSystemSettingRootItem : public TZVScopeItem {
public:
    TSystemSettingRootItem(TScopeItems& collection, const QString& caption, const TSystemSettingSource& source);
    ~TSystemSettingRootItem() override;

    // The rows of the stored setting (its defaults while none or more than one is stored).
    void Populate() override;
    // The dialog on the stored setting; OK saves it and refreshes the node. Failures are shown.
    void Edit();

protected:
    // The rows of the setting document in the stored blob (empty: the defaults).
    virtual void AddRows(const QByteArray& blob) = 0;
    // The dialog on the document; the document to store after OK, nullopt after Cancel.
    virtual std::optional<QByteArray> EditDocument(const QByteArray& blob) = 0;

    void AddRow(const QString& name, const QString& value);

private:
    void SaveEdited();
    FacadeDataSet ReadRecords() const;

    const TSystemSettingSource& m_source;
    std::unique_ptr<TZVSystemSettingModule> m_module;
};

// "Document settings": the size limits of scanned attachments.
class TSystemSettingDocumentRootItem : public TSystemSettingRootItem {
public:
    explicit TSystemSettingDocumentRootItem(TScopeItems& collection);

protected:
    void AddRows(const QByteArray& blob) override;
    std::optional<QByteArray> EditDocument(const QByteArray& blob) override;
};

// "Frameset settings": the address of the help system.
class TSystemSettingFramesetRootItem : public TSystemSettingRootItem {
public:
    explicit TSystemSettingFramesetRootItem(TScopeItems& collection);

protected:
    void AddRows(const QByteArray& blob) override;
    std::optional<QByteArray> EditDocument(const QByteArray& blob) override;
};

} // namespace qor
