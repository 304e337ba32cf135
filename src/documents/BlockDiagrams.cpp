#include "documents/Documents.h"

// Not drawn yet: the form of this family is still to be laid out.

namespace harunire {

HARUNIRE_DOC(FuzokuKeitozu) { (void)s; (void)divisor; (void)st; }
HARUNIRE_DOC(TxKeitozu) { (void)s; (void)divisor; (void)st; }
HARUNIRE_DOC(TxKeitozu2) { (void)s; (void)divisor; (void)st; }
HARUNIRE_DOC(TxKeitozu3) { (void)s; (void)divisor; (void)st; }
HARUNIRE_DOC(TxKeitozu4) { (void)s; (void)divisor; (void)st; }
HARUNIRE_DOC(TxKeitozu5) { (void)s; (void)divisor; (void)st; }

}  // namespace harunire
