#pragma once

#include <QObject>
#include <memory>

class QAction;
class QMenu;

namespace qor {

// The commands of a node: actions in the popup menu the console shows as its context menu.
class TZVCommandModule : public QObject {
    Q_OBJECT

public:
    explicit TZVCommandModule(const QString& menuName, QObject* owner = nullptr);
    ~TZVCommandModule() override;

    QMenu* PopupMenu() const { return m_popupMenu.get(); }

protected:
    // A command of the menu; the caption is its hint too. The image indexes the console's image
    // list (none below 0).
    QAction* AddCommand(const QString& name, const QString& caption, int image = -1);

private:
    std::unique_ptr<QMenu> m_popupMenu;
};

} // namespace qor
