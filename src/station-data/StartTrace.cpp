/*
 * A Step calls the listener set by listen when it is made and again when it is destroyed.
 */
#include "station-data/StartTrace.h"

namespace harunire::startTrace {

namespace {
Listener listener = nullptr;
}

void listen(Listener l) { listener = l; }

Step::Step(const char* name) : name_(name) {
    if (listener) listener(name_, true);
}

Step::~Step() {
    if (listener) listener(name_, false);
}

}  // namespace harunire::startTrace
