// Instantiates the sales list envelopes.
#include "sync/DownloadEnvelopesImpl.h"

#define KOVRA_ENVELOPE KOVRA_INSTANTIATE_ENVELOPE
#include "sync/DownloadEnvelopes_sales.def"
#undef KOVRA_ENVELOPE
