#pragma once
// The program's run from its game window's show to its end.

// Shows the game window and runs the event loop until the window closes, by whatever path;
// answers the program's exit status.
int RunGameWindow();
