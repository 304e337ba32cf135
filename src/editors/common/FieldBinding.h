#pragma once
// Controls bound to the members of a record: an editor lists each control
// beside the member it shows, once, and the list shows a record in the
// controls (on opening, or when another row is chosen) and stores the
// controls back (on "O K", or when leaving a row). The rules by which a check
// box, a drop-down list and a group of check boxes show and store a value
// live here, so that every editor follows the same ones.

#include "station-data/StationRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <utility>
#include <vector>

namespace harunire {

// A flag shows as a ticked box exactly when it is 1, as every reader of the
// station file takes it. Storing keeps the flag while the box still says
// what the flag said, so that a value other than 0 and 1 put there by some
// other hand survives an "O K" without edits; a box the user changed stores
// 1 or 0.
void showFlag(QCheckBox* box, Flag stored);
Flag storedFlag(const QCheckBox* box, Flag before);

// A code shown as the index of a drop-down list: a code the list cannot
// show leaves it without a choice, and a list without a choice stores the
// code as it was rather than "no choice".
void showIndex(QComboBox* list, Int code);
Int storedIndex(const QComboBox* list, Int before);

// A group of check boxes standing for one code, its index in the group:
// showing ticks the box of the code (none for a code outside the group);
// storing takes the ticked box's index, or keeps the code when none is
// ticked.
using ChoiceGroup = std::vector<QCheckBox*>;
void showChoice(const ChoiceGroup& group, Int code);
Int storedChoice(const ChoiceGroup& group, Int before);
// Clicking a box of the group unticks the others; all may stay unticked.
void untickOthersOnClick(const ChoiceGroup& group);

// The bindings of one kind of record (the station record, one transmitter,
// one diagram). `member` reaches the bound member from a record: a pointer
// to member, or a generic lambda such as
// `[k](auto& r) -> auto& { return r.EmeBand[k]; }`.
template <typename Record>
class FieldBindings {
public:
    template <typename Member>
    void text(QLineEdit* box, Member member) {
        add([=](const Record& r) { box->setText(std::invoke(member, r)); },
            [=](Record& r) { std::invoke(member, r) = box->text(); });
    }
    template <typename Member>
    void flag(QCheckBox* box, Member member) {
        add([=](const Record& r) { showFlag(box, std::invoke(member, r)); },
            [=](Record& r) {
                Flag& f = std::invoke(member, r);
                f = storedFlag(box, f);
            });
    }
    template <typename Member>
    void index(QComboBox* list, Member member) {
        add([=](const Record& r) { showIndex(list, std::invoke(member, r)); },
            [=](Record& r) {
                Int& code = std::invoke(member, r);
                code = storedIndex(list, code);
            });
    }
    template <typename Member>
    void choice(ChoiceGroup group, Member member) {
        add([=](const Record& r) { showChoice(group, std::invoke(member, r)); },
            [=](Record& r) {
                Int& code = std::invoke(member, r);
                code = storedChoice(group, code);
            });
    }
    // A binding with rules of its own (a conversion, a range).
    void add(std::function<void(const Record&)> show, std::function<void(Record&)> store) {
        bindings_.push_back({std::move(show), std::move(store)});
    }

    // In the order the bindings were made: a control whose showing changes
    // others (a band row's box enabling its fields) comes before them.
    void show(const Record& r) const {
        for (const Binding& b : bindings_) b.show(r);
    }
    void store(Record& r) const {
        for (const Binding& b : bindings_) b.store(r);
    }

private:
    struct Binding {
        std::function<void(const Record&)> show;
        std::function<void(Record&)> store;
    };
    std::vector<Binding> bindings_;
};

}  // namespace harunire
