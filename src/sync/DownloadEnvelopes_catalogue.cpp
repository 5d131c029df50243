// Instantiates the catalogue list envelopes.
#include "sync/DownloadEnvelopesImpl.h"

#define KOVRA_ENVELOPE KOVRA_INSTANTIATE_ENVELOPE
#include "sync/DownloadEnvelopes_catalogue.def"
#undef KOVRA_ENVELOPE
