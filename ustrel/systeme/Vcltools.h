#pragma once
// Small window utilities: the outermost parent of a control and the application's main window.

class QWidget;

namespace VORZ::VCLTools {
// The widget at the top of the chain of parents; null when the widget has no parent.
QWidget* ElderAncestor(const QWidget* control);
}  // namespace VORZ::VCLTools

// The application's main window, as the windowed program declares it at start (null before,
// in console programs, and once it is destroyed). Main thread only.
QWidget* ApplicationMainForm();
void SetApplicationMainForm(QWidget* form);
