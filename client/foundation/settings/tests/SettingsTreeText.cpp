#include "SettingsTreeText.h"

#include "RegItem.h"

#include <QStringList>

namespace qor::test {

QString TreeText(const TRegItem& item)
{
    QString value = item.Value().typeId() == QMetaType::QByteArray ? QString::fromLatin1(item.Value().toByteArray().toHex())
                                                                   : item.GetValueText();
    QString text = QStringLiteral("%1:%2=%3").arg(item.Name()).arg(int(item.DataType())).arg(value);
    if (item.Changed())
        text += u'*';
    if (item.Count() > 0) {
        QStringList children;
        for (int i = 0; i < item.Count(); ++i)
            children << TreeText(*item.GetChild(i));
        text += u'{' + children.join(u',') + u'}';
    }
    return text;
}

} // namespace qor::test
