#pragma once

#include <QString>
#include <QVariantList>
#include <QtGlobal>

class QWidget;

namespace qor {

// A view of the console's result pane, made by class id by the views plug-in. The control is
// its widget: whoever holds the widget owns the control.
class IAdminViewControl {
public:
    virtual ~IAdminViewControl() = default;

    virtual QWidget* Widget() = 0;
    // 0: no border.
    virtual void SetAxBorderStyle(int style) = 0;
    // Binds the view to the session and the server and loads it.
    virtual void InitForm(const QString& ticket, const QString& facadeServer) = 0;
    virtual void DoRefresh() = 0;
    // The console's main window, for views that open windows of their own; others ignore it.
    virtual void SetSnapinHandle(QWidget* mainWindow) { Q_UNUSED(mainWindow); }
};

// A view started with its node's further arguments (unit, flags, module type) whose node runs
// its commands by name (the Add commands of the node's menu).
class IAdminViewCommands : public virtual IAdminViewControl {
public:
    using IAdminViewControl::InitForm;
    virtual void InitForm(const QString& ticket, const QString& facadeServer, const QVariantList& arguments) = 0;
    // Runs the view's command of that name; false when it failed or the view has none of that name.
    virtual bool Invoke(const QString& method) = 0;
};

// The drawing picture list: true shows the backgrounds, false the drawing symbols.
class IAdminDrawImageView : public virtual IAdminViewControl {
public:
    virtual void SetEditImages(bool editImages) = 0;
};

// The plug-in's one entry: the control of the class id (text form in braces, any letter case)
// with the parent given, or nullptr for a class it does not have.
using AdminViewFactory = IAdminViewControl* (*)(const char* classId, QWidget* parent);
inline constexpr char kAdminViewFactorySymbol[] = "QorAdminXCreateControl";

} // namespace qor
