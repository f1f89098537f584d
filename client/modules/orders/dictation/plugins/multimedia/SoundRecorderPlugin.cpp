/*
 * Hands SoundRecorderServer to the plug-in macro as this library's dictation server.
 */
#include "SoundRecorderServer.h"

QOR_DICTATION_PLUGIN(qor::SoundRecorderServer)
