#pragma once

#include <QByteArray>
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

} // namespace qor
