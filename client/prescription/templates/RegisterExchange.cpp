/*
 * Writes register entries to an XML file and reads them back through a checklist dialog. Both
 * directions go through QorDataRegisters, which finds or creates the element that holds the
 * entries. On import, Execute parses the chosen file, offers the allowed entries and, after OK,
 * hands the checked ones to the caller's import callback. What an entry means is left to the two
 * callbacks given to the constructor.
 */
#include "RegisterExchange.h"

#include "DialogService.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "XmlError.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kFileFilter = QStringLiteral("Register exchange files (*.xml);;All files (*)");

} // namespace

XmlDocument NewQorData()
{
    return XmlDocument::Create(QStringLiteral("QorData"));
}

// Changes the document when "Data" is absent, so a caller always gets a node it can append to or
// iterate.
XmlNode QorDataRegisters(XmlDocument& document)
{
    XmlNode data = document.Root().FirstChildElement(QStringLiteral("Data"));
    return data.IsNull() ? document.Root().AppendElement(QStringLiteral("Data")) : data;
}

bool SaveQorDataToFile(const XmlDocument& document, const QString& proposedName)
{
    const QStringList chosen = Dialogs().ChooseFiles(
        {FileRequest::Kind::Save, QString(), proposedName, kFileFilter, QStringLiteral("xml")});
    if (chosen.isEmpty())
        return false;
    // Opening truncates, so the earlier content of an existing file is gone even if the write then
    // fails.
    QFile file(chosen.first());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(document.ToBytes({true, true})) < 0)
        throw Exception(QStringLiteral("Cannot write %1: %2").arg(chosen.first(), file.errorString()));
    return true;
}

TZVRegImport::TZVRegImport(QWidget* owner, Describe describe, Import import)
    : QDialog(owner), m_describe(std::move(describe)), m_import(std::move(import)),
      m_document(XmlDocument::Create(QStringLiteral("QorData")))
{
    setObjectName(QStringLiteral("ZVRegImport"));
    setWindowTitle(tr("Import registers"));
    m_entries = new QListWidget(this);
    m_entries->setObjectName(QStringLiteral("lstRegisters"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("btnsImport"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_entries);
    layout->addWidget(buttons);
}

// Cancelling either dialog, a parse error and an empty offer all return false. After OK the result
// is true even when the user has unchecked every entry.
bool TZVRegImport::Execute()
{
    const QStringList chosen =
        Dialogs().ChooseFiles({FileRequest::Kind::Open, QString(), m_resourcePath, kFileFilter, QString()});
    if (chosen.isEmpty())
        return false;
    try {
        m_document = XmlDocument::ParseFile(chosen.first());
    } catch (const Exception& error) {
        ShowMessageDlg(error.Message(), MsgDlgType::mtError, mbOK);
        return false;
    }
    // Both lists are emptied together, because a second Execute on the same dialog would otherwise
    // offer the previous file's entries again.
    m_offered.clear();
    m_entries->clear();
    // A foreign root element, or a file without "Data", yields no entries and so ends in the
    // warning below.
    if (m_document.Root().LocalName() == QLatin1StringView("QorData"))
        for (const XmlNode& entry : QorDataRegisters(m_document).ChildElements())
            if (m_allowed.contains(entry.LocalName())) {
                // Node and list item are added in step, so an item's row is also its index in
                // m_offered; ImportChecked relies on this, and the list must not be sorted.
                m_offered << entry;
                auto* item = new QListWidgetItem(m_describe(entry), m_entries);
                item->setCheckState(Qt::Checked);
            }
    if (m_offered.isEmpty()) {
        ShowMessageDlg(tr("The file holds nothing to import."), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    if (exec() != QDialog::Accepted)
        return false;
    ImportChecked();
    return true;
}

void TZVRegImport::ImportChecked()
{
    for (int row = 0; row < m_offered.size(); ++row)
        if (m_entries->item(row)->checkState() == Qt::Checked)
            m_import(m_offered.at(row));
}

} // namespace qor
