#include "ZVFrameData.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace qor {

namespace {

const QMimeData* ClipboardData()
{
    return QGuiApplication::clipboard()->mimeData();
}

// Every format of the clipboard in a new object the clipboard can take over.
QMimeData* CopyOfClipboardData()
{
    auto* copy = new QMimeData;
    if (const QMimeData* current = ClipboardData()) {
        for (const QString& format : current->formats())
            copy->setData(format, current->data(format));
    }
    return copy;
}

} // namespace

QString TZVFrameData::GetExchangeClipboardFormat()
{
    return QStringLiteral("application/x-qor-cf-zv-xml-exchange");
}

bool TZVFrameData::ClipboardHasExchangeData()
{
    const QMimeData* data = ClipboardData();
    return data && data->hasFormat(GetExchangeClipboardFormat());
}

void TZVFrameData::CopyExchangeDataToClipboard(const QByteArray& utf8)
{
    if (utf8.isEmpty())
        return;
    QMimeData* data = CopyOfClipboardData();
    data->setData(GetExchangeClipboardFormat(), utf8);
    QGuiApplication::clipboard()->setMimeData(data);
}

void TZVFrameData::CopyExchangeDataToClipboard(const ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    CopyExchangeDataToClipboard(document.OwnerDocument().ToBytes());
}

std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> TZVFrameData::GetExchangeDataFromClipboard()
{
    if (!ClipboardHasExchangeData())
        return std::nullopt;
    // Another program may hand over a block larger than its text, padded with zero bytes.
    QByteArray bytes = ClipboardData()->data(GetExchangeClipboardFormat());
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    return ModuleDataExchange::GetQorModuleDataExchange(XmlDocument::Parse(bytes));
}

} // namespace qor
