// A views plug-in for the loader's tests: one view, of the class id below.

#include "AdminViewControl.h"

#include <QLabel>

namespace {

constexpr auto kTestViewClassId = "{216AADD0-D492-4ABC-86E6-A351B92519D0}";

class TestView final : public QLabel, public qor::IAdminViewControl {
public:
    explicit TestView(QWidget* parent) : QLabel(parent) { setObjectName(QStringLiteral("TestView")); }
    QWidget* Widget() override { return this; }
    void SetAxBorderStyle(int style) override { setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::Box); }
    void InitForm(const QString& ticket, const QString& facadeServer) override { setText(ticket + '@' + facadeServer); }
    void DoRefresh() override {}
};

} // namespace

extern "C" Q_DECL_EXPORT qor::IAdminViewControl* QorAdminXCreateControl(const char* classId, QWidget* parent)
{
    if (QString::fromLatin1(classId).compare(QLatin1String(kTestViewClassId), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new TestView(parent);
}
