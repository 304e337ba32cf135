#pragma once
// What every data editor is: a modal window that works on its own copy of
// the station record, taken when it opens. "O K" writes the controls into
// the copy and closes the window accepted; the window that opened it then
// takes the copy (StationDocument::edit), which also marks the data
// changed. 「キャンセル」 and the close box leave the copy unused, so an editor
// has nothing to undo and never changes the program's state itself.

#include "station-data/StationRecord.h"

#include <QDialog>

namespace harunire {

class RecordEditor : public QDialog {
    Q_OBJECT
public:
    // The record as it came in, with the editor's part as "O K" stored it.
    const StationRecord& edited() const { return record_; }

protected:
    RecordEditor(const StationRecord& record, QWidget* parent) : QDialog(parent), record_(record) {}
    // Writes every control of the editor into record_.
    virtual void store() = 0;
    // "O K": store, then close accepted.
    void confirm() {
        store();
        QDialog::accept();
    }

    StationRecord record_;
};

}  // namespace harunire
