/*
 * Validates a received lab report, shows the reasons when it is refused, and files an accepted one
 * through the lab result store. Prepare runs first and decides Valid; from then on each choice of
 * patient, responsible user or casebook comes back through UpdateView, which recomputes CanImport.
 * FindReferencedRow looks up the order being answered and keeps its ids, so it has to run before
 * Import for the new result to be linked to that order.
 */
#include "ZVLabResultInputMessage.h"

#include "Clock.h"
#include "CommunicationCalls.h"
#include "DataSet.h"
#include "ImageModules.h"
#include "LabResultInput.h"
#include "QorMessageBody.h"
#include "SenderAddress.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kLabPicture = 30;

} // namespace

TZVLabResultInputMessage::TZVLabResultInputMessage(QWidget* owner)
    : TZVMessageFrame(owner), m_picture(new QLabel(this)), m_errors(new QListWidget(this))
{
    auto* caption = new QLabel(tr("Lab report"), this);
    caption->setObjectName(QStringLiteral("Bevel1"));
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_errors->setObjectName(QStringLiteral("lbxError"));
    auto* revalidate = new QPushButton(QStringLiteral("Button1"), this);
    revalidate->setObjectName(QStringLiteral("Button1"));
    revalidate->hide();
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(m_picture);
    head->addWidget(caption, 1);
    layout->addLayout(head);
    layout->addWidget(new QLabel(tr("Errors:"), this));
    layout->addWidget(m_errors);
    // Valid has to be set before UpdateView runs, since UpdateView derives CanImport from it.
    connect(revalidate, &QPushButton::clicked, this, [this] {
        SetValid(Validate());
        UpdateView();
    });
}

bool TZVLabResultInputMessage::Validate()
{
    const QStringList errors = LabResultErrors(Message().Body().QorLabResult());
    if (errors.isEmpty())
        return true;
    // Clearing first keeps the reasons of repeated checks from piling up.
    m_errors->clear();
    m_errors->addItems(errors);
    return false;
}

void TZVLabResultInputMessage::Prepare()
{
    // The base sets Valid to true, so it has to run before SetValid; called afterwards it would
    // overwrite the verdict of Validate.
    TZVMessageFrame::Prepare();
    m_orderDataRowId = -1;
    SetValid(Validate());
    m_picture->setPixmap(ImageModule2().cxModules_16().GetPixmap(kLabPicture));
    UpdateView();
}

void TZVLabResultInputMessage::UpdateView()
{
    // The ids start at -1 in the base, so the tests above zero mean that the user has made all
    // three choices.
    SetCanImport(Valid() && LabResultStore() && PatientID() > 0 && OwnedBy() > 0 && JournalTypeID() > 0);
}

bool TZVLabResultInputMessage::FindReferencedRow()
{
    QorMessage::TXMLQorLabResult body = Message().Body().QorLabResult();
    bool isNumber = false;
    // A reference like " 4711 " gives order 4711, while "A12", "0" or an empty text finds nothing.
    const int orderId = body.YourRef().trimmed().toInt(&isNumber);
    ILabResultStore* store = LabResultStore();
    if (!isNumber || orderId <= 0 || !store)
        return false;
    const std::optional<TLabOrder> order = store->GetOrder(orderId);
    // An order of another patient counts as not found, so a result is not linked across patients.
    if (!order || order->deleted || order->patientId != PatientID())
        return false;
    m_orderDataRowId = orderId;
    m_refReferredBy = order->referredBy;
    SetReferencedRow(order->journalTypeId, order->replyTo);
    return true;
}

int TZVLabResultInputMessage::Import()
{
    ILabResultStore* store = LabResultStore();
    if (!Valid() || !store)
        return -1;
    TLabResultRecordsets recordsets = store->NewResult();
    // The address id is 0 until one is set. Only an id of 1 or more has its register address
    // appended, and that must happen before SaveResult writes the recordsets.
    const bool registeredSender = FromAddressID() >= 1;
    FillLabResult(recordsets, Message(),
                  {.patientId = PatientID(),
                   .isPrivate = Private(),
                   .journalTypeId = JournalTypeID(),
                   .ownedBy = OwnedBy(),
                   .unitId = SessionFrameData().UnitID(),
                   .dataDate = Now(),
                   .orderDataRowId = m_orderDataRowId,
                   .orderJournalTypeId = RefJournalTypeID(),
                   .orderReferredBy = m_refReferredBy},
                  !registeredSender);
    if (registeredSender)
        AppendRegisteredSenderAddress(*recordsets.address, FromAddressID());
    return store->SaveResult(recordsets);
}

} // namespace qor
