#include "documents/Documents.h"

// Not drawn yet: the form of this family is still to be laid out.

namespace harunire {

HARUNIRE_DOC(KaikyokuNintei) { (void)s; (void)divisor; (void)st; }
HARUNIRE_DOC(HenkoNintei) { (void)s; (void)divisor; (void)st; }
HARUNIRE_DOC(KaikyokuNintei2) { (void)s; (void)divisor; (void)st; }
HARUNIRE_DOC(HenkoNintei2) { (void)s; (void)divisor; (void)st; }

}  // namespace harunire
