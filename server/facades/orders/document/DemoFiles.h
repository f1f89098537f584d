#pragma once

#include <QByteArray>
#include <QDate>
#include <QStringList>

namespace qor {

// A one-page PDF file of these lines in Helvetica, for demo attachments.
QByteArray DemoPdf(const QStringList& lines);

// An uncompressed 24-bit BMP picture of an ECG strip (a grid and a trace of beats), for demo
// attachments.
QByteArray DemoEcgBitmap();

// The electronic documents of the demo's radiology and referral exchange: an order for a chest
// X-ray ("~R1") and its result ("~R2"), a referral to physiotherapy ("~G1") and its answer ("~G2").
QByteArray DemoRadiologyOrder();
QByteArray DemoRadiologyResult();
QByteArray DemoReferral();
QByteArray DemoReferralAnswer();

// The demo's document form "Blood pressure follow-up" and one filling-in of it.
struct DemoForm {
    QString name;
    QByteArray layout; // the form as stored, its fields empty
    QString values;    // the "AttachmentData" document of the filled-in fields
    // The stored printout: the screen and the print archive of the filled-in form, packed as a
    // multi-stream (a count, each part's length, then the parts; 32-bit little-endian).
    QByteArray printout;
};
// The assessment is of the day measured.
DemoForm DemoBloodPressureForm(const QDate& measured);

} // namespace qor
