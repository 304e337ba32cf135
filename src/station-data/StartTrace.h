#pragma once
// The steps of the program's start, named where they run, so that the
// start-up benchmark can say what each costs. Nothing listens in the
// program itself: a step is then a test of one pointer.

namespace harunire::startTrace {

// Told of each step's beginning (true) and end (false); steps nest.
using Listener = void (*)(const char* step, bool begins);
void listen(Listener listener);

// A step of the start, from construction to destruction.
class Step {
public:
    explicit Step(const char* name);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    const char* name_;
};

}  // namespace harunire::startTrace
