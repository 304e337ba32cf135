#include "documents/Documents.h"

// Not drawn yet: the form of this family is still to be laid out.

namespace harunire {

HARUNIRE_DOC(EngJumen) { (void)s; (void)divisor; (void)st; }
HARUNIRE_DOC(EngLisence) { (void)s; (void)divisor; (void)st; }
HARUNIRE_DOC(DouiSho) { (void)s; (void)divisor; (void)st; }
HARUNIRE_DOC(KyoYoSho) { (void)s; (void)divisor; (void)st; }

}  // namespace harunire
