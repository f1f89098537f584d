#include "StoredFunctions.h"

#include "StringPars.h"

#include <QRegularExpression>
#include <QTreeWidget>

namespace qor {

TZVStoredFunctions::TZVStoredFunctions(TZVVirtualFunction::CommandHandler handler) : m_handler(std::move(handler)) {}

QString TZVStoredFunctions::RunText(const QString& text, QTreeWidget* inspection)
{
    m_exitRequested = false;
    QString result = text;
    if (result.contains(QLatin1String("{*")))
        result = ParseTags(result, QStringLiteral("{*"), QStringLiteral("*}"), QChar(),
                           [](const QString&, const QString&, QString& replace, bool&) { replace.clear(); });
    if (!result.contains(QLatin1String("/*")))
        return result;
    bool stopped = false;
    result = ParseTags(
        result, QStringLiteral("/*"), QStringLiteral("*/"), QChar(),
        [this, inspection](const QString& content, const QString&, QString& replace, bool& stop) {
            replace = RunBlock(content, stop, inspection);
        },
        QString(), &stopped);
    if (stopped) {
        m_exitRequested = true;
        return QString();
    }
    return result;
}

QString TZVStoredFunctions::RunBlock(const QString& content, bool& exit, QTreeWidget* inspection)
{
    QString joined;
    for (const QString& line : content.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        joined += line.trimmed();
    m_tree.Clear();
    TZVVirtualFunction function(m_tree, m_handler);
    function.SetFunctionText(joined);
    QString result;
    exit = !function.ExecuteFunctionText(result);
    if (inspection) {
        QList<QTreeWidgetItem*> items;
        for (int i = 0; i < m_tree.Count(); ++i) {
            const TZVVirtualFunctionItem& call = m_tree.At(i);
            auto* item = call.parent < 0 ? new QTreeWidgetItem(inspection) : new QTreeWidgetItem(items[call.parent]);
            item->setText(0, call.text);
            items.append(item);
        }
    }
    return result;
}

} // namespace qor
