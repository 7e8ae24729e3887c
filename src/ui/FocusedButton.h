#pragma once

class QKeyEvent;
class QWidget;

// Outside dialogs a push button answers Space only; in the program's
// windows Return and Enter activate the button that has the focus too.
// True when the key was Return or Enter and a button was clicked.
bool clickFocusedButton(QWidget *window, QKeyEvent *event);
