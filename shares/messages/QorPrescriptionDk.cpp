/*
 * Writes a Danish prescription record into its XML body: the head first, then one ItemDk per drug
 * through FillItem. Nodes are passed by value yet refer to the message's own XML, so what FillItem
 * sets ends up in the body. An element is added when first touched, which makes the order of the
 * calls the order of the elements in a new body.
 */
#include "QorPrescriptionDk.h"

namespace qor::QorMessage {

namespace {

void FillItem(TXMLItemDk node, const PrescriptionDkItem& item)
{
    node.SetDosage(item.dosage);
    // An unset code leaves the element out, while a code of 0 is still written.
    if (item.dosageCode)
        node.SetDosageCode(*item.dosageCode);
    node.SetIndication(item.indication);
    if (item.indicationCode)
        node.SetIndicationCode(*item.indicationCode);
    node.SetName(item.name);
    node.SetForm(item.form);
    node.SetStrength(item.strength);
    // Every code but 2 allows substitution: 0 and 1 give true, 2 gives false.
    node.SetSubstitution(item.substitutionCode != 2);
    node.SetImportCompany(item.importCompany);
    node.SetBenefit(item.benefit);
    node.SetDosdispense(item.doseDispensing);
    SetWhenGiven(node, &TXMLItemDk::SetStartDate, item.startDate);
    SetWhenGiven(node, &TXMLItemDk::SetEndDate, item.endDate);
    TXMLPackageDkList packages = node.PackageDk();
    for (const PrescriptionDkPackage& package : item.packages) {
        TXMLPackageDk packageNode = packages.Add();
        packageNode.SetProductID(package.productId);
        packageNode.SetQuantity(package.quantity);
        packageNode.SetDescription(package.description);
    }
    // Reaching the node creates it, so an item without repeats still carries IterationDk with
    // DispensingRepeat 0; the interval is left out when it is not above 0.
    TXMLIterationDk iteration = node.IterationDk();
    iteration.SetDispensingRepeat(item.iterations);
    if (item.iterationInterval > 0)
        iteration.SetTimeInterval(item.iterationInterval);
    SetWhenGiven(iteration, &TXMLIterationDk::SetTimeUnit, item.iterationUnit);
}

} // namespace

void FillQorPrescriptionDk(TXMLQorPrescriptionDk body, const PrescriptionDkMessage& prescription)
{
    // Comes before the references so that PrescriberDk precedes OurRef when there is a record.
    if (prescription.prescriber) {
        TXMLPrescriberDk prescriber = body.PrescriberDk();
        prescriber.SetID(prescription.prescriber->workplaceCode);
        prescriber.SetAuthorizationID(prescription.prescriber->authorizationId);
    }
    body.SetOurRef(QString::number(prescription.dataRowId));
    body.SetOurRefVer(QString::number(prescription.version));
    SetWhenGiven(body, &TXMLQorPrescriptionDk::SetPrescribersComment, prescription.comment);
    body.SetDoseSchemeCopy(prescription.doseSchemeCopy);
    body.SetLmsDbVersion(prescription.lmsDbVersion);
    body.SetDeliveryType(prescription.deliveryType);
    if (prescription.deliveryType != u"C") {
        TXMLDeliveryLocation location = body.DeliveryLocation();
        location.SetType(prescription.deliveryLocationType);
        if (prescription.deliveryLocationType != u"P")
            location.SetAddress(prescription.deliveryAddress);
    }
    // Adds Type to the element made above, or creates PrescriberDk here, after the delivery data,
    // when the sender has no prescriber record.
    body.PrescriberDk().SetType(prescription.prescriberType);
    TXMLItemDkList items = body.ItemDk();
    for (const PrescriptionDkItem& item : prescription.items)
        FillItem(items.Add(), item);
}

} // namespace qor::QorMessage
