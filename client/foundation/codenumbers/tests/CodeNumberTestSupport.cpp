#include "CodeNumberTestSupport.h"

#include "CodeNumberDefinition.h"

#include <QFile>
#include <stdexcept>

namespace qor::test {

QString NationalDefinition(const QString& country)
{
    QFile file(QStringLiteral(QOR_CODENUMBER_DEFINITIONS "/%1.xml").arg(country));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the definition of " + country.toStdString());
    return QString::fromUtf8(file.readAll());
}

QString SimpleDefinition(const QString& regCodeNumber, const QString& display)
{
    TCodeNumberDocument document = NewCodeNumber();
    document.Root().SetRegCodeNumber(regCodeNumber);
    document.Root().SetGetCodeNumber(QStringLiteral("atom(0)"));
    if (!display.isEmpty()) {
        document.Root().SetRegDisplay(QStringLiteral(".+"));
        document.Root().SetGetDisplay(display);
    }
    return document.ToString();
}

} // namespace qor::test
