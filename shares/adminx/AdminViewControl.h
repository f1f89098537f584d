#pragma once

#include <QString>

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
};

// The plug-in's one entry: the control of the class id (text form in braces, any letter case)
// with the parent given, or nullptr for a class it does not have.
using AdminViewFactory = IAdminViewControl* (*)(const char* classId, QWidget* parent);
inline constexpr char kAdminViewFactorySymbol[] = "QorAdminXCreateControl";

} // namespace qor
