#include "documents/Documents.h"

// Not drawn yet: the form of this family is still to be laid out.

namespace harunire {

HARUNIRE_DOC(SpuriousNintei) { (void)s; (void)divisor; (void)st; }
HARUNIRE_DOC(SpuriousTodoke) { (void)s; (void)divisor; (void)st; }

}  // namespace harunire
