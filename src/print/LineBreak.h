#pragma once
// Where a value too long for one line of its field breaks into two: the
// page writer sets such a value in two lines when its field's row is tall
// enough for them (PageWriter::value with a RowBand).

#include <QString>
#include <functional>

namespace harunire {

struct TwoLines {
    QString first, second;  // second is empty when the text has nowhere to break
};

// The two lines of `text`, each no wider than `maxWidth` as `width`
// measures it wherever a break allows that. Breaks are sought by kind, and
// a later kind is used only when no break of the earlier kinds fits:
//   1. a blank outside brackets (the blank is dropped);
//   2. after a closing bracket or a punctuation mark, before an opening
//      bracket, or a blank inside brackets;
//   3. between any other two characters, but not inside a model number (a
//      run of ASCII letters, digits, '-' and '.', such as "IC-7300M" or
//      "1.2GHz"), nor where a line would start with a closing bracket, a
//      mark or a small kana, or end with an opening bracket;
//   4. anywhere.
// Of the breaks of one kind the one whose longer line is the shortest
// wins, so that the lines are as even as the text allows. When no break
// fits, the most even of all is given; the lines are then wider than
// `maxWidth`. Blanks at either end of a line are dropped.
TwoLines breakInTwo(const QString& text, const std::function<double(const QString&)>& width,
                    double maxWidth);

}  // namespace harunire
