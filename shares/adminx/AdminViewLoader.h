#pragma once

#include "AdminViewControl.h"

#include <QLibrary>
#include <QString>
#include <variant>

namespace qor {

// Finds the views plug-in and makes controls from it by class id.
class TAdminViewLoader {
public:
    // The plug-in "libqoradminx.so" beside the program.
    TAdminViewLoader();
    explicit TAdminViewLoader(QString libraryFile);

    const QString& LibraryFile() const { return m_libraryFile; }

    // The control, or the text the result pane shows when the plug-in or the class is missing.
    std::variant<IAdminViewControl*, QString> Create(const QString& classId, QWidget* parent);

private:
    // nullptr when the plug-in cannot be loaded; the reason in m_loadError.
    AdminViewFactory Factory();

    QString m_libraryFile;
    QLibrary m_library;
    AdminViewFactory m_factory = nullptr;
    QString m_loadError;
    bool m_tried = false;
};

} // namespace qor
