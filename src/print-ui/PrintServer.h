#pragma once
// The print system (CUPS) is asked off the window's thread, with a
// time-out: a print server that takes the connection and never answers
// must not freeze the program. While a question is out the windows keep
// painting under a busy cursor; the user's input waits until the answer
// comes or the time is up.

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace harunire::printServer {

// How long a question may take before it counts as unanswered.
inline constexpr int kAnswerMs = 3000;

// Runs `work` on a thread of its own and waits at most `ms` for it to end;
// false when it did not. A thread that does not end is left to end on its
// own: `work` must hold everything it touches (nothing of a window).
bool waitFor(std::function<void()> work, int ms = kAnswerMs);

// `question` answered off the window's thread, or nullopt when no answer
// came in time (an answer that comes later is dropped).
template <typename T>
std::optional<T> ask(std::function<T()> question, int ms = kAnswerMs) {
    auto answer = std::make_shared<std::optional<T>>();
    if (!waitFor([answer, question = std::move(question)] { *answer = question(); }, ms))
        return std::nullopt;
    return std::move(*answer);
}

// The server asked, as the user knows it: its address, or "このコンピュータ"
// for the local scheduler.
QString name();

// "プリントサーバー（…）が3秒待っても応答しません。": what the windows say
// when a question went unanswered.
QString silenceText();

}  // namespace harunire::printServer
