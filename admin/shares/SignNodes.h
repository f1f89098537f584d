#pragma once

#include "QorAdminUtils.h"

#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace qor {

// The "New" command of a signing node.
class TZVSignModule : public QObject {
    Q_OBJECT

public:
    explicit TZVSignModule(std::function<void()> actionNewExecute);
    ~TZVSignModule() override;

    QAction* ActionNew = nullptr;
    std::unique_ptr<QMenu> PopupMenuNew;
};

// "Attestation settings": the users with signing settings, one node each.
class TZVSignRootItem : public TZVScopeItem {
public:
    explicit TZVSignRootItem(TScopeItems& collection);
    ~TZVSignRootItem() override;

    void Populate() override;

private:
    std::unique_ptr<TZVSignModule> m_module;
};

// A user with the users signed for as rows.
class TZVSignUserItem : public TZVScopeItem {
public:
    TZVSignUserItem(TScopeItems& collection, int userId);
    ~TZVSignUserItem() override;

    int UserID() const { return m_userId; }
    void Populate() override;

private:
    void Properties(TResultItem& row);
    void DeleteSetting(TResultItem& row);

    int m_userId;
    std::unique_ptr<TZVSignModule> m_module;
};

// A user signed for.
class TZVSignForUserResultItem : public TZVResultItem {
public:
    TZVSignForUserResultItem(TResultItems& collection, int signForId) : TZVResultItem(collection), m_signForId(signForId) {}

    int SignForID() const { return m_signForId; }

private:
    int m_signForId;
};

} // namespace qor
