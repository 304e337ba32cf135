#include "documents/Documents.h"

// Not drawn yet: the form of this family is still to be laid out.

namespace harunire {

HARUNIRE_ENVELOPE(FutoSotu_A4) { (void)s; (void)divisor; (void)st; (void)pv; (void)category; }
HARUNIRE_ENVELOPE(FutoHenshinA4) { (void)s; (void)divisor; (void)st; (void)pv; (void)category; }
HARUNIRE_ENVELOPE(FutoSotu) { (void)s; (void)divisor; (void)st; (void)pv; (void)category; }
HARUNIRE_ENVELOPE(FutoJard) { (void)s; (void)divisor; (void)st; (void)pv; (void)category; }
HARUNIRE_ENVELOPE(FutoTss) { (void)s; (void)divisor; (void)st; (void)pv; (void)category; }
HARUNIRE_ENVELOPE(FutoHenshin) { (void)s; (void)divisor; (void)st; (void)pv; (void)category; }

}  // namespace harunire
