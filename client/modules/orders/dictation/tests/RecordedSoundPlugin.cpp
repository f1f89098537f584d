/*
 * Offers the recorded-sound test server as a loadable dictation plug-in.
 */
#include "RecordedSoundServer.h"

QOR_DICTATION_PLUGIN(qor::RecordedSoundServer)
