#pragma once
// What the program sets up once its QApplication exists, before any window:
// its name and icon, the font substitutions of the forms' faces, Japanese
// for the platform's own dialogs and the windows' font. The program and the
// start-up benchmark share it.

namespace harunire {

void setUpApplication();

}  // namespace harunire
