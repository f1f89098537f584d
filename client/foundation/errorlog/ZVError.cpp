#include "ZVError.h"

#include "Clock.h"
#include "ErrorLogFile.h"
#include "ErrorReportContext.h"

#include <QStringList>

namespace qor {

namespace {

class ReportWriter {
public:
    void Section(const QString& title) { m_lines.append(title); }

    void Value(const QString& name, const QString& value)
    {
        QString oneLine = value;
        oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
        oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '));
        oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
        m_lines.append(name + QLatin1Char('=') + oneLine);
    }

    void Value(const QString& name, int value) { Value(name, QString::number(value)); }

    QString Text() const { return m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

private:
    QStringList m_lines;
};

} // namespace

void TZVError::WriteLog(const QString& text)
{
    ErrorLogFile::ForCurrentUser().Append(MakeErrorLogEntry(Now(), text));
}

QString TZVError::ReportText(const ErrorReportContext& context)
{
    ReportWriter report;
    report.Section(QStringLiteral("-Customer info-"));
    report.Value(QStringLiteral("Customer"), context.CustomerInfo());
    report.Value(QStringLiteral("ClientVersion"), context.ClientVersion());
    report.Section(QStringLiteral("-Server Info-"));
    report.Value(QStringLiteral("Server"), context.ServerName());
    report.Value(QStringLiteral("FacadeVersion"), context.FacadeVersion());
    report.Value(QStringLiteral("ServerVersion"), context.ServerVersion());
    report.Section(QStringLiteral("-Session info-"));
    report.Value(QStringLiteral("UserDataID"), context.UserDataID());
    report.Value(QStringLiteral("LoginName"), context.LoginName());
    report.Value(QStringLiteral("UnitID"), context.UnitID());
    report.Value(QStringLiteral("PartyIndex"), context.ActivePartyIndex());
    report.Section(QStringLiteral("-Party Info-"));
    for (const PartyIds& party : context.Parties()) {
        const QString prefix = QStringLiteral("Container%1.").arg(party.ContainerIndex);
        report.Value(prefix + QStringLiteral("PatientID"), party.PatientID);
        report.Value(prefix + QStringLiteral("JournalTypeID"), party.JournalTypeID);
    }
    return report.Text();
}

} // namespace qor
