/*
 * Builds the form of the demo report and keeps its host informed through posted messages and a
 * callback. A change of either year runs Changed, which tells a hosting window whether a report
 * can be made and hands the tool button states to the callback, if one is connected. The same
 * class serves two ways of living: as a child of the host's window, or as a window of its own that
 * posts its messages to itself.
 */
#include "DemoReportForm.h"

#include <QEvent>
#include <QFormLayout>

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;
constexpr int kDefaultFrom = 1930;
constexpr int kDefaultTo = 2020;

QSpinBox* YearBox(QWidget* parent, const char* name, int value, int tabIndex)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(kFirstYear, kLastYear);
    box->setValue(value);
    box->setProperty("qorTabIndex", tabIndex);
    return box;
}

} // namespace

// Only a form that lives in its host gets it as parent, and is then deleted with it. Otherwise the
// form has no parent and whoever made it must delete it.
DemoReportForm::DemoReportForm(QWidget* host, bool childOfHost)
    : QWidget(childOfHost ? host : nullptr), m_host(host), m_childOfHost(childOfHost),
      m_fromYear(YearBox(this, "FromYear", kDefaultFrom, 0)), m_toYear(YearBox(this, "ToYear", kDefaultTo, 1)),
      m_sex(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Patients by birth year"));
    m_sex->setObjectName(QStringLiteral("Sex"));
    // The shown text is for the user; the letter stored with it is what Sex returns.
    m_sex->addItem(QStringLiteral("All"), QStringLiteral("A"));
    m_sex->addItem(QStringLiteral("Women"), QStringLiteral("F"));
    m_sex->addItem(QStringLiteral("Men"), QStringLiteral("M"));
    m_sex->setProperty("qorTabIndex", 2);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Born from"), m_fromYear);
    layout->addRow(QStringLiteral("Born up to"), m_toYear);
    layout->addRow(QStringLiteral("Sex"), m_sex);
    for (QWidget* control : {static_cast<QWidget*>(m_fromYear), static_cast<QWidget*>(m_toYear), static_cast<QWidget*>(m_sex)})
        control->installEventFilter(this);
    // Connected after the boxes have their start values, so building the form does not call
    // Changed. The first ready state is therefore posted by hand below. The sex is not connected,
    // as Ready depends on the years alone.
    connect(m_fromYear, &QSpinBox::valueChanged, this, &DemoReportForm::Changed);
    connect(m_toYear, &QSpinBox::valueChanged, this, &DemoReportForm::Changed);
    if (childOfHost) {
        QorPostMessage(host, QorRegisterWindowMessage("ZV_DLL_INIT"), 0, 0);
        QorPostMessage(host, QorRegisterWindowMessage("ZV_DLL_READYTODOREPORT"), Ready() ? 1 : 0, 0);
    } else {
        QorPostMessage(this, QorRegisterWindowMessage("DLL_INIT"), 0, 0);
    }
}

QString DemoReportForm::Sex() const
{
    return m_sex->currentData().toString();
}

void DemoReportForm::ConnectButtonStates(void* context, QorButtonStateCallback callback)
{
    m_buttonContext = context;
    m_buttonCallback = callback;
    // Gives the new callback the current states at once, without waiting for the first change.
    Changed();
}

void DemoReportForm::Reset()
{
    m_fromYear->setValue(kDefaultFrom);
    m_toYear->setValue(kDefaultTo);
    m_sex->setCurrentIndex(0);
}

void DemoReportForm::SwapYears()
{
    // Kept first, because the next line overwrites it: 1990 and 1950 become 1950 and 1950, then
    // 1950 and 1990. Each step that alters a value runs Changed, so the host may see a state in
    // between.
    const int from = FromYear();
    m_fromYear->setValue(ToYear());
    m_toYear->setValue(from);
}

// Version 1 reports where its focus is; the host of versions 2 and 3 follows it itself.
bool DemoReportForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && !m_childOfHost)
        QorPostMessage(this, QorRegisterWindowMessage("DLL_FOCUS"), reinterpret_cast<QorMessageParam>(watched), 0);
    return QWidget::eventFilter(watched, event);
}

bool DemoReportForm::event(QEvent* event)
{
    QorMessageId message = 0;
    QorMessageParam key = 0;
    QorMessageParam modifiers = 0;
    // QorMessageOf fills in the message and its parameters only for a host's message, so it has to
    // be tested first. The letter is compared in lower case, so R and r both count.
    const bool resetKey = QorMessageOf(event, &message, &key, &modifiers) &&
                          ((message == qor::PluginMessages::kKeyDown && key == Qt::Key_F5) ||
                           (message == qor::PluginMessages::kDialogChar && QChar(char16_t(key)).toLower() == QLatin1Char('r')));
    if (resetKey) {
        Reset();
        QorSetMessageResult(event, 1);
        return true;
    }
    return QWidget::event(event);
}

void DemoReportForm::Changed()
{
    if (m_childOfHost)
        QorPostMessage(m_host, QorRegisterWindowMessage("ZV_DLL_READYTODOREPORT"), Ready() ? 1 : 0, 0);
    if (m_buttonCallback) {
        // The text lives in this local string, so the pointer given to the callback is valid only
        // until the callback returns.
        const std::u16string states = QStringLiteral("Reset=1\r\nSwap=%1").arg(Ready() ? 1 : 0).toStdU16String();
        m_buttonCallback(m_buttonContext, states.c_str());
    }
}
