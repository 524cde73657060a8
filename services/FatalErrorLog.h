#pragma once
// The ends of the program that no window sees leave the error log too: std::terminate (an error
// leaving a thread such as the engine's, or a noexcept function) logs "Programmabbruch: " and the
// error's text; the fatal signals SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT log "Schwerer
// Programmfehler (Signal N)". Either way the program then ends as it would have without the log:
// by SIGABRT or by the signal itself, so exit status and core dumps stay.

// Installs both for the whole program; main calls it once, in its own thread, after the
// application's names are set. The signals' log texts and path are fixed at this call.
void InstallFatalErrorLog();
