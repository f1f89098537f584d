/*
 * Builds the About dialog in its constructor: program name, version from GetExeVersion and an OK
 * button, stacked in one column.
 */
#include "AboutBox.h"

#include "SystemInfo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qor {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    auto* layout = new QVBoxLayout(this);
    auto* product = new QLabel(QStringLiteral("Qor"), this);
    product->setObjectName(QStringLiteral("ProductName"));
    QFont large = product->font();
    // The size is relative to the label's own font, so 10 points become 15.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    // font() was copied into large, so the changes show only once they are set back.
    product->setFont(large);
    layout->addWidget(product);
    auto* version = new QLabel(tr("Version %1").arg(GetExeVersion()), this);
    version->setObjectName(QStringLiteral("Version"));
    layout->addWidget(version);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("OKButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    setModal(true);
}

} // namespace qor
