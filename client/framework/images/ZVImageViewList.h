#pragma once

#include "ModuleIds.h"

#include <QHash>
#include <QToolBar>

class QAction;

namespace qor {

class ImageList;

// A party's strip of module buttons, one per module id (the button's tag).
class TZVImageViewList : public QToolBar {
    Q_OBJECT

public:
    // Button pictures come from moduleImages by the actions' image indexes.
    explicit TZVImageViewList(const ImageList& moduleImages, QWidget* parent = nullptr);
    // Uses the shared 24-pixel module images.
    explicit TZVImageViewList(QWidget* parent = nullptr);

    // Adds a button running a copy of action, unless the module has one.
    void AddModuleButton(TModuleID moduleId, bool visible, QAction& action);
    // False when the module has no button.
    bool IsModuleButtonVisible(TModuleID moduleId) const;
    void SetModuleButtonVisible(TModuleID moduleId, bool visible);

private:
    QIcon ButtonIcon(const QAction& action) const;

    const ImageList& m_moduleImages;
    QHash<int, QAction*> m_buttons;
};

} // namespace qor
