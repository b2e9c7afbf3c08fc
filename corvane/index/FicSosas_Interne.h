#pragma once
// What the units of the Sosa file share besides their class.

// The application is closing: the walks stop.
bool ApplicationSeTermine();
// Lets the user interface handle what is pending, where there is an application.
void TraiteMessagesEnAttente();
